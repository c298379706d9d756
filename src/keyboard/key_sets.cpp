// Turning key tables into buttons: the twelve key sets and the symbol panel.
#include "keyboard/key_sets.h"

#include "keyboard/keyboard_numbers.h"
#include "keyboard/keyboard_state.h"
#include "keyboard/keyboard_tray.h"
#include "keyboard/keyboard_window.h"
#include "runtime/runtime.h"

namespace {

constexpr int SymbolPanelCreatedY = 102;
constexpr int SymbolPanelHeightInside = 72;

// Makes one key button for a slot with a character.
void CreateKeyButton(int control, int x, int y, const KeyDef& key)
{
    runtime::CreateButton(control, x, y, KeyboardState.KeySize, KeyboardState.KeySize,
                          CodePointToUtf8(key.code));
    runtime::SetControlToolTip(control, key.name);
}

}  // namespace

// Sizes the key area, makes the keys in the key font, checks the menu item and sets the tooltip.
void BuildKeySet(const KeySetDef& set)
{
    SetKeyAreaHeight(set.keyAreaHeight);
    const runtime::ControlList previous = runtime::GetControlList();
    runtime::UseWindowControls(WindowKeyboard);
    runtime::SetDefaultControlFont(FontKeys);
    for (int slot = 1; slot <= set.rows * KeySlotsPerRow; ++slot) {
        const KeyDef& key = set.slots[slot - 1];
        if (key.code != 0)
            CreateKeyButton(ControlFirstKey + slot - 1, KeySlotX(slot), KeySlotY(slot), key);
    }
    runtime::SetDefaultControlFont(-1);
    runtime::SetControlList(previous);
    KeyboardState.CurrentKeySetItem = set.menuEvent;
    runtime::CheckMenuItem(MenuKeySets, set.menuEvent, 1);
    SetKeyboardTrayToolTip(std::string(TrayToolTipPrefix) + set.name);
}

// Finds the set of the menu item and builds it.
int BuildKeySetForMenuEvent(int menuEvent)
{
    const KeySetDef* set = KeySetForMenuEvent(menuEvent);
    if (!set)
        return 0;
    BuildKeySet(*set);
    return 1;
}

// Clears the keys shown, then builds the chosen set.
void ShowKeySetOfMenuEvent(int menuEvent)
{
    ClearKeySet();
    BuildKeySetForMenuEvent(menuEvent);
}

// Tests every key number, since empty slots and shorter sets leave gaps.
void ClearKeySet()
{
    for (int control = ControlFirstKey; control <= ControlLastKey; ++control) {
        if (runtime::IsControl(control))
            runtime::FreeControl(control);
    }
    runtime::CheckMenuItem(MenuKeySets, KeyboardState.CurrentKeySetItem, 0);
}

// Makes the hidden container and its 57 keys, then returns new controls to the window.
void BuildSymbolPanel()
{
    runtime::UseWindowControls(WindowKeyboard);
    runtime::CreateContainer(ControlSymbolPanel, 0, SymbolPanelCreatedY, KeyboardWindowWidth,
                             SymbolPanelHeightInside);
    runtime::HideControl(ControlSymbolPanel, 1);
    runtime::SetDefaultControlFont(FontKeys);
    for (int slot = 1; slot <= SymbolSlotCount; ++slot)
        CreateKeyButton(ControlFirstSymbolKey + slot - 1, SymbolSlotX(slot), SymbolSlotY(slot),
                        SymbolKeys[slot - 1]);
    runtime::SetDefaultControlFont(-1);
    runtime::CloseControlList();
}
