// The references' plug-in record and its dispatch rows (see references_subsystem.h).
#include "references/references_subsystem.h"

#include "exchange/import_refresh.h"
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
#include "references/references_panel.h"
#include "runtime/events.h"

namespace {

// The references of the plant just shown (`shown` 1): the indicators, and the panel's list while
// it is open. When the display was emptied (`shown` 0: no record, or a plant being added) the
// indicators show that there are no references and the panel keeps its list.
void ShowPlantReferences(int shown)
{
    if (!shown) {
        ShowReferenceCount(0);
        return;
    }
    UpdateReferenceIndicator();
    if (SessionState.ReferencesPanelShown)
        FillReferenceList();
}

// The panel follows every layout of the main window while it is open.
void LayoutReferencesPane(int)
{
    LayoutReferencesPanel();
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
    ImportRefresh.refillReferencesWhenOpen = FillReferenceList;
}

const Subsystem ReferencesSubsystem = {
    .name = "references",
    .addDispatchRows = AddReferencesDispatchRows,
    .layoutPanes = LayoutReferencesPane,
    .beforeExit = CloseReferencesPanel,
    .onPlantShown = ShowPlantReferences,
};
