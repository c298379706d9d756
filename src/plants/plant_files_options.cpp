// The plant records' part of a switch or compaction of the files and of the options window.
#include "plants/plant_files_options.h"

#include "frame/control_helpers.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "mainwindow/record_edit_mode.h"
#include "frame/number_fields.h"
#include "plants/plant_record_display.h"
#include "plants/plant_state.h"
#include "plants/plant_units.h"
#include "plants/plants_numbers.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "plants/unit_entry.h"
#include "runtime/controls.h"
#include "runtime/requesters.h"
#include "runtime/tooltips.h"

// Guards the closing of the files with the edit lock, resets the browsing state that belongs to
// the old files, and starts browsing again once files are open. Applying the options rewrites the
// height and width tooltips from the text now in those fields.
int RefuseFilesCloseWhileEditing()
{
    if (!IsEditLockHeld())
        return 1;
    runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "FindLock"),
                              runtime::MessageButtonsOk | runtime::MessageIconWarning);
    return 0;
}

void LeavePlantSetsBeforeFilesClose(int reason)
{
    // All is made current first, so that browsing does not stand on a set that is emptied below.
    if (PlantViewState.CurrentRecordSet != RecordSetAll)
        SwitchRecordSet(ControlPageSetAll);
    for (int set : {RecordSetSelected, RecordSetListed}) {
        // One zero element stays in the list although the count is 0; position -1 means no current
        // record.
        RecordSetIds(set).assign(1, 0);
        RecordSetCounts[static_cast<size_t>(set)] = 0;
        RecordSetPositions[static_cast<size_t>(set)] = -1;
    }
    if (reason == FilesCompact)
        ClearRecordForm();
}

void RestartBrowsingAfterFilesOpen(int)
{
    StartRecordBrowsing();
}

void ApplyPlantOptions(int stage, const OptionChanges& changes)
{
    if (stage != OptionStageApply)
        return;
    for (int field : {ControlDataHeight, ControlDataWidth}) {
        const std::string text = runtime::GetControlText(field);
        // With ConvTips on, an empty field is skipped and keeps its tip; with it off, both fields
        // get an empty tip.
        if (ConfigSettings.ConvTips && text.empty())
            continue;
        const std::string tip = ConfigSettings.ConvTips
                                    ? FormatLengthImperial(static_cast<float>(TypedNumberOrZero(text, UserLocaleSeparators())))
                                    : std::string();
        ControlTips[std::to_string(field)] = tip;
        runtime::SetControlToolTip(field, tip);
    }
    if (changes.backColour)
        ApplyDataBackColour();
}
