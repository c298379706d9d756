// Window 25, the reference editor (see reference_editor_window.h).
#include "references/reference_editor_window.h"

#include "frame/control_dispatch.h"
#include "frame/control_helpers.h"
#include "frame/event_loop.h"
#include "frame/frame_numbers.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "lookup/lookup_services.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/plants_numbers.h"
#include "references/plant_chooser_window.h"
#include "references/reference_rows.h"
#include "references/references_numbers.h"
#include "references/references_panel.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/fonts.h"
#include "runtime/keys.h"
#include "runtime/numbers.h"
#include "runtime/requesters.h"
#include "runtime/shortcuts.h"
#include "runtime/windows.h"

#include <algorithm>

namespace {

// Opens a small window to add or change one reference and writes it with InsertReference or
// UpdateReference. Opening copies the selected list row into the controls and keeps its counter as
// window data; the later handlers take what was entered from the window and its controls. The
// chosen type decides whether the "..." button shows and whether it leads to a file requester or
// the plant chooser. The main window is disabled while the editor is open, and a successful save,
// Cancel, the close box and Alt+C all go through CloseReferenceWindow, which enables it again.
constexpr int EditorWidth = 450;
constexpr int EditorHeight = 150;
constexpr int RowsX = 115;
constexpr int PlacedListWidth = 400;
constexpr int MouseRise = 180;
constexpr int BelowPlantPage = 145;
constexpr int ColumnType = 0;
constexpr int ColumnTarget = 1;
constexpr int ColumnComment = 2;

// 1 when the type name `name` takes the "..." button (a plant or a file target).
bool TypeTakesBrowse(const std::string& name)
{
    // Types are compared by their shown names, because the callers have only the text of a list
    // row or of the combo box, not the code.
    return name == ReferenceTypeNames[RefTypePlant] || name == ReferenceTypeNames[RefTypeFile];
}

// Where the editor opens: centred under the references list, and no higher than the mouse less
// 180 or the bottom of the plant page.
void EditorPlace(int& x, int& y)
{
    // A references list 600 wide shifts the editor 100 to the right of the work area's left edge;
    // a list narrower than 400 gives a negative shift, to the left.
    x = runtime::WindowX(WindowMain) + runtime::ControlX(ControlWorkArea) +
        (runtime::ControlWidth(ControlReferencesList) - PlacedListWidth) / 2;
    // y grows downwards, so the larger value is the lower place: with the mouse at 700 the first
    // value is 520, and a plant page limit of 600 would win.
    y = std::max(runtime::DesktopMouseY() - MouseRise,
                 runtime::WindowY(WindowMain) + static_cast<int>(MainWindowLayout.ToolBarHeight) +
                     runtime::ControlHeight(ControlPlantPage) + BelowPlantPage);
}

// The editor's controls with the type name, target and comment to start from.
void BuildEditorControls(const std::string& typeName, const std::string& target, const std::string& comment)
{
    // This is only a caption; SaveReference takes the plant's name from SessionState.
    runtime::CreateText(ControlRefPlantName, 10, 8, 430, 16, runtime::GetControlText(ControlDataName));
    runtime::SetControlFont(ControlRefPlantName, FontArial8Bold);
    runtime::CreateText(runtime::FreeNumber, 10, 36, 100, 16, LookupText("Ref", "ReferenceType"));
    runtime::CreateComboBox(ControlRefType, RowsX, 32, 200, 22);
    // The loop runs through codes 1 to 7, so 5 and 6, which have no constant of their own, are
    // offered too, and ReferenceTypeNames must have entries up to index 7.
    for (int code = RefTypePlant; code <= RefTypeOther; ++code) {
        const int item = runtime::AddControlItem(ControlRefType, -1, ReferenceTypeNames[static_cast<size_t>(code)]);
        // The code is stored with the item because positions and codes differ: the first item,
        // position 0, is code 1. SaveReference reads the code back from here.
        runtime::SetControlItemData(ControlRefType, item, code);
    }
    // An empty type name means a new reference: no type is preselected, and SaveReference asks for
    // one if the user chooses none.
    if (!typeName.empty())
        SelectComboItemByText(ControlRefType, typeName);
    runtime::CreateText(runtime::FreeNumber, 10, 64, 100, 16, LookupText("Ref", "Target"));
    runtime::CreateTextField(ControlRefTarget, RowsX, 60, 290, 22, target);
    runtime::CreateButton(ControlRefBrowse, RowsX + 295, 60, 30, 22, "...");
    runtime::SetControlFont(ControlRefBrowse, FontTahoma10Bold);
    // The first state of the button is set here, since UpdateReferenceBrowseButton runs only on an
    // event of the type box. HideControl takes 1 to hide, hence the reversed values.
    runtime::HideControl(ControlRefBrowse, TypeTakesBrowse(typeName) ? 0 : 1);
    runtime::CreateText(runtime::FreeNumber, 10, 92, 100, 16, LookupText("Ref", "Comment"));
    runtime::CreateTextField(ControlRefComment, RowsX, 88, 325, 22, comment);
    runtime::CreateButton(ControlRefCancel, 230, 118, 100, 24, LookupText("Btn", "Cancel"));
    runtime::CreateButton(ControlRefSave, 340, 118, 100, 24, LookupText("Menu", "Save"));
}

// Shows the error message of the editor with the text `key` of group Msg.
void ShowEditorError(const char* key)
{
    runtime::MessageRequester(LookupText("Ref", "PlantReference"), LookupText("Msg", key),
                              runtime::MessageButtonsOk | runtime::MessageIconError);
}

}  // namespace

void OpenReferenceWindow(int add)
{
    std::string typeName;
    std::string target;
    std::string comment;
    std::int64_t counter = 0;
    if (!add) {
        const int row = SelectedReferenceRow();
        // This return comes before an open editor is closed, so a call without a usable row
        // changes nothing.
        if (!IsReferenceRow(row))
            return;
        typeName = runtime::GetControlItemText(ControlReferencesList, row, ColumnType);
        target = runtime::GetControlItemText(ControlReferencesList, row, ColumnTarget);
        comment = runtime::GetControlItemText(ControlReferencesList, row, ColumnComment);
        counter = ReferenceRowCounter(row);
    }
    // The old editor must be closed before the main window is disabled further down, because
    // closing it enables the main window.
    if (runtime::IsWindow(WindowEditReference))
        CloseReferenceWindow();
    int x = 0;
    int y = 0;
    EditorPlace(x, y);
    // The title also carries the mode: SaveReference compares it with the "AddRef" text to tell
    // adding from editing, so both places must use the same key.
    const std::string title = LookupText("Ref", add ? "AddRef" : "EditRef");
    // On failure the main window has not been disabled yet and stays usable.
    if (!runtime::OpenWindow(WindowEditReference, x, y, EditorWidth, EditorHeight, title,
                             runtime::WindowToolWindow | runtime::WindowSystemMenu, WindowMain))
        return;
    // The counter is the key of the row that UpdateReference changes; it is 0 when adding, where
    // it is not used.
    runtime::SetWindowData(WindowEditReference, counter);
    const runtime::ControlList list = runtime::GetControlList();
    runtime::UseWindowControls(WindowEditReference);
    BuildEditorControls(typeName, target, comment);
    runtime::SetControlList(list);
    runtime::DisableWindow(WindowMain, 1);
    // The key is KeyA + 2, the C key, which relies on the letter keys being numbered in alphabet
    // order.
    runtime::AddKeyboardShortcut(WindowEditReference, runtime::ModifierAlt | (runtime::KeyA + 'C' - 'A'),
                                 MenuCloseDialog);
    runtime::ActivateWindow(WindowEditReference);
}

void UpdateReferenceBrowseButton()
{
    runtime::HideControl(ControlRefBrowse, TypeTakesBrowse(runtime::GetControlText(ControlRefType)) ? 0 : 1);
}

void ChooseReferenceTarget()
{
    const std::string typeName = runtime::GetControlText(ControlRefType);
    if (typeName == ReferenceTypeNames[RefTypeFile]) {
        const std::string chosen =
            runtime::OpenFileRequester(LookupText("Ref", "SelectFileName"), runtime::GetControlText(ControlRefTarget),
                                       LookupText("Msg", "AllFiles") + " (*.*)|*.*");
        // An empty result means that no file was chosen, and the target already typed is kept.
        if (!chosen.empty())
            runtime::SetControlText(ControlRefTarget, chosen);
    } else if (typeName == ReferenceTypeNames[RefTypePlant]) {
        // This only opens the chooser and returns; the target field is filled later, by
        // AcceptRefTargetPlant.
        OpenPlantChooser(runtime::GetControlText(ControlRefTarget));
    }
}

void SaveReference()
{
    // The type is checked before the target, so with both missing the user sees only the message
    // about the type.
    const int chosen = runtime::GetControlState(ControlRefType);
    if (chosen < 0) {
        ShowEditorError("NoRefType");
        return;
    }
    const std::string target = runtime::GetControlText(ControlRefTarget);
    if (target.empty()) {
        ShowEditorError("NoRefTarget");
        return;
    }
    const int type = static_cast<int>(runtime::GetControlItemData(ControlRefType, chosen));
    const std::string comment = runtime::GetControlText(ControlRefComment);
    // A new reference goes to the plant shown now, an edited one to the counter stored at opening.
    // The comparison needs LookupText to return the same text as when the window was opened.
    const int saved = runtime::GetWindowTitle(WindowEditReference) == LookupText("Ref", "AddRef")
                          ? InsertReference(SessionState.CurrentPlantName, type, target, comment)
                          : UpdateReference(runtime::GetWindowData(WindowEditReference), type, target, comment);
    // The list is refilled whether or not the statement succeeded; only the closing depends on the
    // result.
    FillReferenceList();
    if (saved)
        CloseReferenceWindow();
}

void CloseReferenceWindow()
{
    // The chooser goes first, since it writes its pick into this window's target field and must
    // not outlive it.
    ClosePlantChooser();
    // The main window is enabled before the editor disappears, so that it can take the input back.
    runtime::DisableWindow(WindowMain, 0);
    runtime::RemoveAllKeyboardShortcuts(WindowEditReference);
    runtime::CloseWindow(WindowEditReference);
}

void AddReferenceEditorRows()
{
    static const ControlDispatchRow controlRows[] = {
        {WindowEditReference, ControlRefType, DispatchAnyType, UpdateReferenceBrowseButton, 0},
        {WindowEditReference, ControlRefBrowse, DispatchAnyType, ChooseReferenceTarget, 0},
        {WindowEditReference, ControlRefSave, DispatchAnyType, SaveReference, 0},
        {WindowEditReference, ControlRefCancel, DispatchAnyType, CloseReferenceWindow, 0},
    };
    // Both ways of closing share the handler of Cancel, so what was typed is dropped without a
    // question.
    static const WindowDispatchRow windowRows[] = {
        {runtime::EventKindCloseWindow, WindowEditReference, CloseReferenceWindow},
        {DispatchCloseDialog, WindowEditReference, CloseReferenceWindow},
    };
    AddControlDispatchRows(controlRows);
    AddWindowDispatchRows(windowRows);
}
