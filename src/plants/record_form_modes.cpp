// The view and edit forms of the data view's record form and the command states of adding and
// editing; run by the add, edit, save and paste commands.
#include "plants/record_form_modes.h"

#include <cmath>
#include <string>

#include "frame/control_helpers.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "mainwindow/main_menu.h"
#include "lookup/lookup_services.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/notes_tabs.h"
#include "plants/plant_state.h"
#include "plants/plant_units.h"
#include "plants/plants_numbers.h"
#include "runtime/controls.h"
#include "runtime/control_items.h"
#include "runtime/menus.h"
#include "runtime/toolbar.h"
#include "runtime/tooltips.h"

namespace {

// The two controls of one form field: `display` shows the value in the view form and `edit` takes
// its place while a record is edited.
struct Twin {
    int display;
    int edit;
};

// The text and combo twins in the order they are swapped.
const Twin kComboTwins[] = {
    {ControlDataFamily, ControlDataFamilyCombo},         {ControlDataPlantType, ControlDataPlantTypeCombo},
    {ControlDataGrowthRate, ControlDataGrowthRateCombo}, {ControlDataGrowthHabit, ControlDataGrowthHabitCombo},
    {ControlDataLeafShape, ControlDataLeafShapeCombo},   {ControlDataLeafColour, ControlDataLeafColourCombo},
    {ControlDataFlowerColour, ControlDataFlowerColourCombo}, {ControlDataFruitColour, ControlDataFruitColourCombo},
    {ControlDataStemColour, ControlDataStemColourCombo}, {ControlDataSeason, ControlDataSeasonCombo},
    {ControlDataOrigin, ControlDataOriginCombo},         {ControlDataPhPreference, ControlDataPhPreferenceCombo},
    {ControlDataPhTolerance, ControlDataPhToleranceCombo},
};

// Only the minimum temperature has a further entry field, ControlDataMinTempEdit, which
// SwapSpinField shows, hides and fills along with its spin control.
const Twin kSpinTwins[] = {
    {ControlDataMinTemp, ControlDataMinTempSpin},
    {ControlDataZoneFrom, ControlDataZoneFromSpin},
    {ControlDataZoneTo, ControlDataZoneToSpin},
};

// These have no twin: one control serves both forms and only its editable state changes, so no
// value has to be carried over.
const int kFieldsEditableInPlace[] = {ControlDataName, ControlDataCommonName, ControlDataSynonyms, ControlDataHeight,
                                      ControlDataWidth};

const int kNoteEditors[] = {ControlDataDescription, ControlDataCultivation, ControlDataPropagation,
                            ControlDataDesignUse, ControlDataOtherNotes};

// Paired by index with kColourPicks: combo k decides whether pick k is shown, so both arrays need
// the same order and ColourRowCount entries.
const int kColourCombos[] = {ControlDataLeafColourCombo, ControlDataFlowerColourCombo, ControlDataFruitColourCombo,
                             ControlDataStemColourCombo};
const int kColourPicks[] = {ControlDataLeafColourPick, ControlDataFlowerColourPick, ControlDataFruitColourPick,
                            ControlDataStemColourPick};

constexpr int ColourRowCount = 4;
// Relies on the tick numbers running without gaps from the first to the last, and on the check
// boxes following in the same order from ControlDataEvergreenCheck, because one index is added to
// both bases.
constexpr int TickPairCount = ControlDataVeryTolerantTick - ControlDataEvergreenTick + 1;

// Shows `control` when `shown` is 1 and hides it when 0.
void ShowControl(int control, int shown)
{
    runtime::HideControl(control, shown ? 0 : 1);
}

// Gives menu item `item` of the main menu the text `text`, keeping the shortcut shown after it.
void SetMainMenuText(int item, const std::string& text)
{
    // The shortcut is what follows the first tab, and the tab is kept with it: "Add\tCtrl+N" given
    // "Cancel" becomes "Cancel\tCtrl+N". An item without a tab gets the bare text.
    const std::string shown = runtime::GetMenuItemText(MenuMain, item);
    const std::size_t tab = shown.find('\t');
    runtime::SetMenuItemText(MenuMain, item, tab == std::string::npos ? text : text + shown.substr(tab));
}

}  // namespace

// Carries the state from the control being hidden to the one being shown, so an edited tick
// survives the return to the view form.
void SwapCheckDisplay(int tickControl, int checkBoxControl, int editing)
{
    ShowControl(tickControl, editing ? 0 : 1);
    ShowControl(checkBoxControl, editing);
    if (editing)
        SetCheckFromImage(checkBoxControl, runtime::GetControlState(tickControl));
    else
        runtime::SetControlState(tickControl, IsControlChecked(checkBoxControl) ? ImageTickOn : ImageTickOff);
}

// Entering edit mode fills the spin control from the text field; leaving copies the spin control's
// text back, so a decimal or an empty entry is kept as typed.
void SwapSpinField(int textControl, int spinControl, int editing)
{
    const int withEntry = spinControl == ControlDataMinTempSpin;
    ShowControl(textControl, editing ? 0 : 1);
    ShowControl(spinControl, editing);
    if (withEntry)
        ShowControl(ControlDataMinTempEdit, editing);
    if (!editing) {
        runtime::SetControlText(textControl, runtime::GetControlText(spinControl));
        return;
    }
    const std::string text = runtime::GetControlText(textControl);
    const double value = ReadShownNumber(text, SessionState.DecimalSeparator);
    if (text.empty()) {
        // An empty field stays empty instead of turning into a number.
        runtime::SetControlText(spinControl, "");
    } else {
        // The state takes only whole numbers, so the exact text is set after it. With "7.5" the
        // state becomes 8 under the default rounding (halves go to the even number), while the
        // text stays "7.5".
        runtime::SetControlState(spinControl, static_cast<int>(std::nearbyint(static_cast<float>(value))));
        runtime::SetControlText(spinControl, text);
    }
    if (!withEntry)
        return;
    // Read back from the spin control, so it must come after that control was filled above.
    runtime::SetControlText(ControlDataMinTempEdit, runtime::GetControlText(spinControl));
    if (ConfigSettings.ConvTips) {
        const std::string tip = FormatFahrenheit(value);
        runtime::SetControlToolTip(spinControl, tip);
        runtime::SetControlToolTip(ControlDataMinTempEdit, tip);
    }
}

void SetCheckFromImage(int checkBoxControl, int image)
{
    // Any image other than ImageTickOn, including none, leaves the box unchecked.
    runtime::SetControlState(checkBoxControl, image == ImageTickOn ? 1 : 0);
}

// Switches the whole record form between its view and edit forms. The values travel through the
// controls themselves; nothing is read from or written to the database here.
void SetPlantRecordEditMode(int editing)
{
    if (editing) {
        // Taken from the display fields before any swap, so they hold the values from before the
        // user's changes.
        PlantEditState.EditOriginalFamily = runtime::GetControlText(ControlDataFamily);
        PlantEditState.EditOriginalOrigin = runtime::GetControlText(ControlDataOrigin);
    }
    for (int field : kFieldsEditableInPlace)
        SetStringControlEditable(field, editing);
    for (const Twin& twin : kComboTwins)
        SwapComboDisplay(twin.display, twin.edit, editing);
    for (int i = 0; i < TickPairCount; ++i)
        SwapCheckDisplay(ControlDataEvergreenTick + i, ControlDataEvergreenCheck + i, editing);
    for (const Twin& twin : kSpinTwins)
        SwapSpinField(twin.display, twin.edit, editing);
    for (int editor : kNoteEditors)
        SetStringControlEditable(editor, editing);
    // All editors are hidden first, then the tab that was current is selected again, so the mode
    // change keeps the user's place in the notes.
    for (int editor : kNoteEditors)
        runtime::HideControl(editor, 1);
    DrawAllNotesTabImages();
    SelectNotesTab(static_cast<int>(PlantViewState.CurrentNotesTab));
    // Runs after the combo swap because it reads the combos' selection. A pick appears only in
    // edit mode beside a combo with no item selected (state below 0); in view mode all four are
    // hidden.
    for (int k = 0; k < ColourRowCount; ++k)
        ShowControl(kColourPicks[k], editing && runtime::GetControlState(kColourCombos[k]) < 0 ? 1 : 0);
    if (editing)
        runtime::SetControlFocus(ControlDataName);
    DisableMainCommand(MenuCut, editing ? 0 : 1);
    DisableMainCommand(MenuPaste, editing ? 0 : 1);
}

// Call with `on` 0 using the same `kind` as with 1: the commands locked depend on it, so ending an
// edit as an add would leave the add command disabled.
void SetRecordEditUiState(int kind, int on)
{
    runtime::DisableControl(ControlMainTabBar, on);
    // Save runs opposite to the other commands: it is available only while a record is added or
    // edited.
    DisableMainCommand(MenuSave, on ? 0 : 1);
    for (int event : {MenuDelete, MenuBack, MenuNext, MenuFind, MenuAddPicture, MenuMaintainPictures, MenuSelectPlants})
        DisableMainCommand(event, on);
    if (kind < RecordEditEditing)
        DisableMainCommand(MenuEdit, on);
    // While adding, the add command stays enabled because it then serves as the cancel command;
    // the edit command does the same while editing.
    if (kind != RecordEditAdding)
        DisableMainCommand(MenuAdd, on);
    // Both commands get their normal texts back whatever `kind` is, so no cancel text can remain.
    if (!on) {
        runtime::SetToolBarButtonToolTip(ToolBarMain, MenuAdd, LookupText("TT", "AddNewRecord"));
        runtime::SetToolBarButtonToolTip(ToolBarMain, MenuEdit, LookupText("TT", "EditRecord"));
        SetMainMenuText(MenuAdd, LookupText("Menu", "Add"));
        SetMainMenuText(MenuEdit, LookupText("Menu", "Edit"));
    } else if (kind == RecordEditAdding) {
        runtime::SetToolBarButtonToolTip(ToolBarMain, MenuAdd, LookupText("TT", "CancelAdd"));
        SetMainMenuText(MenuAdd, LookupText("Menu", "CancelAdd"));
    } else if (kind == RecordEditEditing) {
        runtime::SetToolBarButtonToolTip(ToolBarMain, MenuEdit, LookupText("TT", "CancelEdit"));
        SetMainMenuText(MenuEdit, LookupText("Menu", "CancelEdit"));
    }
}
