// The plant records' plug-in record and the hooks it names.
#include "plants/plants_subsystem.h"

#include "frame/language_table.h"
#include "frame/program_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/plants_numbers.h"
#include "plants/plant_view_builders.h"
#include "mainwindow/record_edit_mode.h"
#include "plants/notes_tabs.h"
#include "plants/plant_dispatch_rows.h"
#include "plants/plant_files_options.h"
#include "plants/plant_views_layout.h"
#include "plants/record_browsing.h"
#include "plants/plant_state.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/requesters.h"
#include "runtime/windows.h"

namespace {

constexpr int SwatchSize = 20;

// The plant page and the data view with their tabs, the notes tabs drawn and the first chosen.
void BuildPlantViews()
{
    AddFixedViewTab(ViewPlantPage, "plant page", ImageTabPlantPage);
    BuildPlantPage(RecordSetFaceImages);
    AddFixedViewTab(ViewDataView, "Data view", ImageTabDataView);
    BuildDataView(RecordSetFaceImages);
    PlantViewState.CurrentNotesTab = ControlNoteTab1;
    DrawAllNotesTabImages();
    SelectNotesTab(ControlNoteTab1);
}

// The colour swatches the record display draws into, then record browsing starts (the last plant
// is shown).
void StartPlantViews()
{
    for (int image : {ImageSwatchLeaf, ImageSwatchFlower, ImageSwatchFruit, ImageSwatchStem})
        runtime::CreateImage(image, SwatchSize, SwatchSize);
    StartRecordBrowsing();
}

// A main-window event closes the note pop-up unless it leaves it open.
void CloseNotePopupOnControlEvent(int window, int control, int eventType)
{
    if (window == WindowMain && runtime::IsWindow(WindowNotePopup) && !KeepsNotePopupOpen(control, eventType))
        runtime::CloseWindow(WindowNotePopup);
}

// A menu event with the note pop-up open gives the focus back to the plant type field and closes
// the pop-up.
void CloseNotePopupOnMenuEvent(int)
{
    if (!runtime::IsWindow(WindowNotePopup))
        return;
    runtime::SetControlFocus(ControlDataPlantType);
    runtime::CloseWindow(WindowNotePopup);
}

// Another view of the main window closes the imperial and Fahrenheit entry windows.
void CloseUnitEntryOnViewSwitch()
{
    for (int window : {WindowImperialSize, WindowFahrenheit})
        if (runtime::IsWindow(window))
            runtime::CloseWindow(window);
}

}  // namespace

int ConfirmQuitWhileEditing()
{
    if (!IsEditLockHeld())
        return 1;
    const std::string title = LookupText("Menu", "Exit") + " Florivane";
    const std::string text = LookupText("Msg", "QuitWarn") + "\r\n\r\n" + LookupText("Msg", "RecAmendWarn");
    return runtime::MessageRequester(title, text, runtime::MessageButtonsYesNo | runtime::MessageIconQuestion) ==
           runtime::MessageResultYes;
}

int KeepsNotePopupOpen(int control, int eventType)
{
    if (eventType == runtime::EventTypeMouseEnter || eventType == runtime::EventTypeMouseLeave ||
        eventType == runtime::EventTypeMouseMove)
        return 1;
    if (control == PlantViewState.PopupOwnerControl || control == ControlMainTabBar)
        return 1;
    return control >= ControlNoteTab1 && control <= ControlNoteTab5;
}

const Subsystem PlantsSubsystem = {
    .name = "plants",
    .addDispatchRows = AddPlantDispatchRows,
    .buildOnMainWindow = BuildPlantViews,
    .startOnMainWindow = StartPlantViews,
    .layoutPanes = LayoutPlantViews,
    .beforeViewSwitch = CloseUnitEntryOnViewSwitch,
    .beforeControlEvent = CloseNotePopupOnControlEvent,
    .beforeMenuEvent = CloseNotePopupOnMenuEvent,
    .mayExit = ConfirmQuitWhileEditing,
    .mayCloseFiles = RefuseFilesCloseWhileEditing,
    .beforeFilesClose = LeavePlantSetsBeforeFilesClose,
    .afterFilesOpen = RestartBrowsingAfterFilesOpen,
    .applyOptions = ApplyPlantOptions,
};
