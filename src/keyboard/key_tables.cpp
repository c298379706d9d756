// Lookups over the key tables and the positions of their slots in the window.
#include "keyboard/key_tables.h"

namespace {

// y of rows 0 to 5 inside the key area: pairs of rows with three more pixels between the pairs.
constexpr int kKeyRowY[] = {0, 24, 51, 75, 102, 126};
constexpr int kKeyRowCount = sizeof(kKeyRowY) / sizeof(kKeyRowY[0]);

}  // namespace

// Returns the set for a "keyset=" number; 0 and every value outside 1 to 12 give set 1.
const KeySetDef& KeySetForNumber(int number)
{
    if (number < 1 || number > KeySetCount)
        return KeySets[0];
    return KeySets[number - 1];
}

// Returns the set whose key-set menu item has `menuEvent`, or nullptr when no item has it.
const KeySetDef* KeySetForMenuEvent(int menuEvent)
{
    for (const KeySetDef& set : KeySets) {
        if (set.menuEvent == menuEvent)
            return &set;
    }
    return nullptr;
}

// Counts the slots of a set that hold a character.
int CountKeys(const KeySetDef& set)
{
    int keys = 0;
    for (int i = 0; i < set.rows * KeySlotsPerRow; ++i) {
        if (set.slots[i].code != 0)
            ++keys;
    }
    return keys;
}

// x of a key slot: 24 pixels per column.
int KeySlotX(int slot)
{
    return KeyPitch * ((slot - 1) % KeySlotsPerRow);
}

// y of a key slot from its row; -1 for a slot beyond the sixth row.
int KeySlotY(int slot)
{
    const int row = (slot - 1) / KeySlotsPerRow;
    if (slot < 1 || row >= kKeyRowCount)
        return -1;
    return kKeyRowY[row];
}

// x of a symbol slot: 24 pixels per column.
int SymbolSlotX(int slot)
{
    return KeyPitch * ((slot - 1) % KeySlotsPerRow);
}

// y of a symbol slot: rows at 0, 24 and 48 without an extra gap.
int SymbolSlotY(int slot)
{
    return KeyPitch * ((slot - 1) / KeySlotsPerRow);
}

// Encodes one code point as UTF-8; 0 gives the empty text.
std::string CodePointToUtf8(unsigned code)
{
    std::string text;
    if (code == 0) {
        return text;
    } else if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
    return text;
}
