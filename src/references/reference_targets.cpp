// Opening reference targets (see reference_targets.h).
#include "references/reference_targets.h"

#include "frame/context_help.h"
#include "frame/language_table.h"
#include "lookup/lookup_services.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/record_edit_mode.h"
#include "plants/plant_history.h"
#include "plants/plant_state.h"
#include "plants/plants_numbers.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "platform/system_open.h"
#include "platform/text_utf8.h"
#include "references/reference_rows.h"
#include "references/references_numbers.h"
#include "references/references_panel.h"
#include "runtime/control_items.h"
#include "runtime/requesters.h"

namespace {

// Follows the reference selected in the references list to what it points at. OpenReferenceTarget
// reads type and target from the row and branches on the type name: to a plant record in the main
// window, to the desktop's file opener or to the browser. Only the plant jump changes shared
// state, the current record set and its position, and so it is refused under the edit lock.
constexpr int ColumnType = 0;
constexpr int ColumnTarget = 1;

// Shows the plant called `name` from the all-records set and pushes it onto the history; under
// the edit lock the user is told that no other plant can be shown now.
void JumpToPlant(const std::string& name)
{
    if (IsEditLockHeld()) {
        runtime::MessageRequester(LookupText("Msg", "FindRecord"), LookupText("Msg", "FindLock"),
                                  runtime::MessageButtonsOk | runtime::MessageIconWarning);
        return;
    }
    const std::int64_t rowid = PlantRowIdByName(name);
    if (rowid <= 0)
        return;
    // Records are shown by their position in a set, so the rowid is turned into an index. Index 0
    // is a valid position, while a rowid of 0 means no plant.
    const std::int64_t index = FindRecordInSet(RecordSetAll, rowid);
    if (index < 0)
        return;
    if (PlantViewState.CurrentRecordSet != RecordSetAll)
        SwitchRecordSet(ControlDataSetAll);
    // The position is stored after the switch, so it replaces whatever position the switch left,
    // and before ShowPlantRecord, which shows the current one.
    RecordSetPositions[RecordSetAll] = index;
    ShowPlantRecord(RecordSetAll, StepCurrent);
    PushPlantHistory();
}

}  // namespace

std::string WebAddressOfTarget(const std::string& target)
{
    // A target starting with "HTTPS" passes unchanged, one starting with "www" gets the prefix,
    // and one shorter than four characters cannot match.
    if (platform::LowerCase(platform::LeftCodePoints(target, 4)) == "http")
        return target;
    return "http://" + target;
}

int OpenFileTarget(const std::string& target)
{
    // The first call goes without consent and may answer OpenAsksFirst; only after a Yes is the
    // call repeated with 1.
    int result = platform::OpenFileWithSystem(target);
    if (result == platform::OpenAsksFirst) {
        const std::string question = LookupText("Ref", "LaunchableFile") + "\r\n\r\n" + target;
        // Any answer other than Yes counts as a refusal and skips the error message below.
        if (runtime::MessageRequester(LookupText("Ref", "PlantReference"), question,
                                      runtime::MessageButtonsYesNo | runtime::MessageIconWarning) !=
            runtime::MessageResultYes)
            return 0;
        result = platform::OpenFileWithSystem(target, 1);
    }
    if (result == platform::OpenStarted)
        return 1;
    runtime::MessageRequester(LookupText("Ref", "PlantReference"), LookupText("Msg", "FileOpenErr") + "\r\n\r\n" + target,
                              runtime::MessageButtonsOk | runtime::MessageIconWarning);
    return 0;
}

int OpenReferenceTarget()
{
    const int row = SelectedReferenceRow();
    if (!IsReferenceRow(row))
        return 1;
    const std::string typeName = runtime::GetControlItemText(ControlReferencesList, row, ColumnType);
    // PlantRowIdByName looks for an exact match, so a stray blank around the name would make the
    // jump find nothing.
    const std::string target =
        platform::TrimBlanks(runtime::GetControlItemText(ControlReferencesList, row, ColumnTarget));
    if (typeName == ReferenceTypeNames[RefTypePlant])
        JumpToPlant(target);
    else if (typeName == ReferenceTypeNames[RefTypeFile])
        OpenFileTarget(target);
    else if (typeName == ReferenceTypeNames[RefTypeWeb])
        OpenWebAddress(WebAddressOfTarget(target));
    // 0 says only that a reference row was selected; the result of OpenFileTarget is not passed
    // on.
    return 0;
}
