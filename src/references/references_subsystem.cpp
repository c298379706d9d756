// The references' plug-in record and its dispatch rows (see references_subsystem.h).
#include "references/references_subsystem.h"

#include "frame/control_dispatch.h"
#include "frame/menu_dispatch.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/splitters.h"
#include "plants/plants_numbers.h"
#include "references/plant_chooser_window.h"
#include "references/reference_editor_window.h"
#include "references/reference_targets.h"
#include "references/references_numbers.h"
#include "references/references_panel.h"
#include "runtime/controls.h"
#include "runtime/events.h"

namespace {

// The references of the plant just shown (`shown` 1): the indicators, and the panel's list while
// it is open. When the display was emptied (`shown` 0: no record, or a plant being added) the
// indicators show that there are no references, and the open panel lists those of the plant
// named (none when no plant is named).
void ShowPlantReferences(int shown)
{
    if (shown)
        UpdateReferenceIndicator();
    else
        ShowReferenceCount(0);
    if (SessionState.ReferencesPanelShown)
        FillReferenceList();
}

// 1 while the options window has closed the panel for a change of screen mode and opens it
// again once the new layout stands.
int reopenAfterOptions = 0;

// The options window's stages: a change of small-screen mode closes the panel before the new
// layout (saving its column widths) and opens it again in its new place afterwards; a new data
// background colour repaints its list.
void ApplyReferencesOptions(int stage, const OptionChanges& changes)
{
    switch (stage) {
    case OptionStageClose:
        reopenAfterOptions = changes.smallScreen && SessionState.ReferencesPanelShown ? 1 : 0;
        if (reopenAfterOptions)
            CloseReferencesPanel();
        break;
    case OptionStageApply:
        if (changes.backColour && runtime::IsControl(ControlReferencesList))
            runtime::SetControlColour(ControlReferencesList, runtime::ColourBack,
                                      static_cast<int>(ConfigSettings.DataBackColour));
        break;
    case OptionStageReload:
        if (reopenAfterOptions)
            ShowReferencesPanel();
        reopenAfterOptions = 0;
        break;
    default:
        break;
    }
}

// The panel follows every layout of the main window while it is open.
void LayoutReferencesPane(int)
{
    LayoutReferencesPanel();
}

// After an import wrote references: an open panel lists them again. Returns 0 (the Selected set
// is not touched).
int RefillReferencesAfterImport(const ImportChanges& changes)
{
    if (changes.referenceRows)
        FillReferenceList();
    return 0;
}

const MenuDispatchRow kReferencesMenuRows[] = {
    {MenuShowRefs, ShowReferencesPanel, 0},
    {MenuRefAdd, OpenReferenceWindow, 1},
    {MenuRefEdit, OpenReferenceWindow, 0},
    {MenuRefDelete, DeleteSelectedReference, 0},
    {MenuCopyTarget, CopyReferenceTarget, 0},
    {MenuOpenTarget, OpenReferenceTarget, 0},
};

const ControlDispatchRow kReferencesControlRows[] = {
    {WindowMain, ControlButtonReferences, DispatchAnyType, ShowReferencesPanel, 0},
    {WindowMain, ControlPageReferencesMark, runtime::EventTypeLeftClick, OpenReferencesFromIndicator, 0},
    {WindowMain, ControlDataReferencesMark, runtime::EventTypeLeftClick, OpenReferencesFromIndicator, 0},
    {WindowMain, ControlReferencesList, DispatchAnyType, HandleReferencesListEvent, 0},
};

}  // namespace

void AddReferencesDispatchRows()
{
    AddMenuDispatchRows(kReferencesMenuRows);
    AddControlDispatchRows(kReferencesControlRows);
    AddReferenceEditorRows();
    AddPlantChooserRows();
    SetPanelCloseOperation(ControlReferencesClose, CloseReferencesPanel);
}

const Subsystem ReferencesSubsystem = {
    .name = "references",
    .addDispatchRows = AddReferencesDispatchRows,
    .layoutPanes = LayoutReferencesPane,
    .beforeExit = CloseReferencesPanel,
    .applyOptions = ApplyReferencesOptions,
    .onPlantShown = ShowPlantReferences,
    .refreshAfterImport = RefillReferencesAfterImport,
};
