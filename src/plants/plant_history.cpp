// Pushing plants onto the history and stepping back and forward through it.
#include "plants/plant_history.h"

#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/plants_numbers.h"
#include "mainwindow/record_edit_mode.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "plants/plant_state.h"
#include "runtime/menus.h"
#include "runtime/toolbar.h"

#include <cstdint>

namespace {

// Keeps visited plants as rowids in PlantHistory, newest at index 0, with PlantHistoryPosition
// telling how far back the user stands. A push shifts the entries and returns to index 0, while
// back and forward only move the position and show the entry found there. An entry of -1 is empty
// and ends the history.
constexpr std::int64_t LastHistoryEntry = 200;

// History entry `index`; -1 outside the history.
std::int64_t HistoryEntry(std::int64_t index)
{
    if (index < 0 || index >= PlantHistorySize)
        return -1;
    return PlantHistory[static_cast<size_t>(index)];
}

// Makes All current and shows entry `rowid` there. Returns 1 when All holds it.
int ShowHistoryPlant(std::int64_t rowid)
{
    if (PlantViewState.CurrentRecordSet != RecordSetAll)
        SwitchRecordSet(ControlDataSetAll);
    const std::int64_t index = FindRecordInSet(RecordSetAll, rowid);
    // All is already current by now, even when the plant turns out to be missing.
    if (index < 0)
        return 0;
    // The position must be set first, since ShowPlantRecord with step 0 shows the record at it.
    RecordSetPositions[RecordSetAll] = index;
    ShowPlantRecord(RecordSetAll, 0);
    return 1;
}

}  // namespace

void SetHistoryCommandEnabled(int menuEvent, int enabled)
{
    const int disable = enabled ? 0 : 1;
    runtime::DisableMenuItem(MenuMain, menuEvent, disable);
    runtime::DisableToolBarButton(ToolBarMain, menuEvent, disable);
}

void PushPlantHistory()
{
    const std::int64_t rowid = RecordSetCurrentRowId(static_cast<int>(PlantViewState.CurrentRecordSet));
    if (rowid != PlantHistory[0]) {
        // Runs from the old end down so that each entry is copied before it is overwritten: 7, 5,
        // 3 becomes 9, 7, 5, 3 when 9 is pushed, and a full history loses entry 200.
        for (std::int64_t i = LastHistoryEntry; i >= 1; --i)
            PlantHistory[static_cast<size_t>(i)] = PlantHistory[static_cast<size_t>(i - 1)];
        PlantHistory[0] = rowid;
        SessionState.PlantHistoryPosition = 0;
    }
    if (PlantHistory[1] >= 0)
        SetHistoryCommandEnabled(MenuHistoryBack, 1);
    SetHistoryCommandEnabled(MenuHistoryForward, 0);
}

void GoHistoryBack()
{
    if (IsEditLockHeld())
        return;
    if (SessionState.PlantHistoryPosition >= LastHistoryEntry)
        return;
    // An empty entry ends the history: the position never moves onto one.
    if (HistoryEntry(SessionState.PlantHistoryPosition + 1) == -1) {
        SetHistoryCommandEnabled(MenuHistoryBack, 0);
        return;
    }
    const std::int64_t entry = HistoryEntry(++SessionState.PlantHistoryPosition);
    if (entry > 0) {
        // A plant missing from All is skipped by calling again from the position already moved.
        // With 9, 7, 5 and 7 deleted, going back from 0 tries 1, then shows 5 at 2.
        if (ShowHistoryPlant(entry))
            SetHistoryCommandEnabled(MenuHistoryForward, 1);
        else
            GoHistoryBack();
    }
    // HistoryEntry also gives -1 past the end of the array, so the oldest possible entry disables
    // the command too.
    if (HistoryEntry(SessionState.PlantHistoryPosition + 1) == -1)
        SetHistoryCommandEnabled(MenuHistoryBack, 0);
}

void GoHistoryForward()
{
    if (IsEditLockHeld())
        return;
    if (SessionState.PlantHistoryPosition <= 0)
        return;
    const std::int64_t entry = HistoryEntry(--SessionState.PlantHistoryPosition);
    if (entry > 0) {
        if (ShowHistoryPlant(entry))
            SetHistoryCommandEnabled(MenuHistoryBack, 1);
        else
            GoHistoryForward();
    }
    if (SessionState.PlantHistoryPosition == 0)
        SetHistoryCommandEnabled(MenuHistoryForward, 0);
}
