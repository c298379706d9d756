// The fixed tables of Keyvella's keys: the twelve key sets and the symbol panel, and where a slot
// of a table lies in the window. Read by the key-set builders and the symbol panel.
#pragma once

#include <string>

// One slot of a key table: the character (a code point of the Basic Multilingual Plane) and its
// name, shown as the key's tooltip. Code 0 marks an empty slot: no key, its place stays blank.
struct KeyDef {
    unsigned code;
    const char* name;
};

// One key set: its number for "keyset=" and its place in the key-set menu (1 to 12), the menu
// event of its item, its name (the item's text), its rows of 19 slots and the height of its key
// area; `slots` holds rows × 19 slots, slot 1 first.
struct KeySetDef {
    int number;
    int menuEvent;
    const char* name;
    int rows;
    int keyAreaHeight;
    const KeyDef* slots;
};

constexpr int KeySetCount = 12;
constexpr int KeySlotsPerRow = 19;
constexpr int SymbolSlotCount = 57;   // three rows of 19
constexpr int KeyPitch = 24;          // distance between the left edges of neighbouring keys

// The twelve key sets in the order of the key-set menu (set 1 first).
extern const KeySetDef KeySets[KeySetCount];

// The 57 slots of the symbol panel, slot 1 first.
extern const KeyDef* SymbolKeys;

// The key set chosen by a "keyset=" number: 1 to 12 choose that set, every other value set 1.
const KeySetDef& KeySetForNumber(int number);

// The key set whose menu item carries `menuEvent` (7 to 18); nullptr for any other number.
const KeySetDef* KeySetForMenuEvent(int menuEvent);

// The number of keys of a set (slots whose code is not 0).
int CountKeys(const KeySetDef& set);

// Position of slot `slot` (1 based) of a key set inside the key area: x = 24 × column, y from
// the rows' y positions 0, 24, 51, 75, 102, 126 (rows come in pairs, three more pixels between).
int KeySlotX(int slot);
int KeySlotY(int slot);

// Position of slot `slot` (1 based) of the symbol panel inside the panel: rows at 0, 24 and 48.
int SymbolSlotX(int slot);
int SymbolSlotY(int slot);

// The UTF-8 text of one code point (the caption of a key).
std::string CodePointToUtf8(unsigned code);
