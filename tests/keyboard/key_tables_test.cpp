// The key tables: each set's count of keys and blank places, sample characters and names,
// and the positions of slots in the window.
#include "keyboard/key_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Compares the key tables and their helper functions with lists written out by hand, so a slip in
// a table shows up as a difference between the two. Slots are counted from 1 and run row by row
// with KeySlotsPerRow places each, while the arrays count from 0, hence the "slot - 1" throughout.
// A code of 0 marks a blank place, and the counts, the lists of blanks and the checks for repeats
// all rest on that.
struct KeySetCase {
    int number;
    int menuEvent;
    const char* name;
    int rows;
    int keyAreaHeight;
    int keys;
};

// The count of keys is rows × 19 less the blanks: Greek has 76 - 5 = 71, Armenian 95 - 8 = 87.
// Menu events do not follow the set numbers, as Greek is set 10 but event 12, so a set cannot be
// worked out from its event by subtraction.
const KeySetCase kKeySets[] = {
    {1, 7, "Latin - Western Europe", 4, 99, 76},
    {2, 8, "Latin - Western Europe, Nordic", 4, 99, 76},
    {3, 9, "Latin - Eastern Europe, Polish and Baltic", 4, 99, 76},
    {4, 10, "Latin - Eastern Europe, Danube", 4, 99, 76},
    {5, 11, "Latin - Southeast Europe and Turkic", 4, 99, 76},
    {6, 13, "Cyrillic - East Slavic", 4, 99, 76},
    {7, 14, "Cyrillic - Bulgarian", 4, 99, 72},
    {8, 15, "Cyrillic - West Balkan", 4, 99, 70},
    {9, 16, "Cyrillic - Turkic and Mongolic", 6, 151, 114},
    {10, 12, "Greek", 4, 99, 71},
    {11, 17, "Georgian", 4, 99, 76},
    {12, 18, "Armenian", 5, 126, 87},
};

TEST(KeyTables, EachSetHasItsNameEventRowsAndCountOfKeys)
{
    for (const KeySetCase& c : kKeySets) {
        const KeySetDef& set = KeySetForNumber(c.number);
        EXPECT_EQ(set.number, c.number) << c.name;
        EXPECT_STREQ(set.name, c.name);
        EXPECT_EQ(set.menuEvent, c.menuEvent) << c.name;
        EXPECT_EQ(set.rows, c.rows) << c.name;
        EXPECT_EQ(set.keyAreaHeight, c.keyAreaHeight) << c.name;
        EXPECT_EQ(CountKeys(set), c.keys) << c.name;
        // Compares addresses: both lookups must lead to the same table entry, not to an equal
        // copy.
        ASSERT_EQ(KeySetForMenuEvent(c.menuEvent), &set) << c.name;
    }
    // 6 and 19 are the neighbours of the valid events 7 to 18.
    EXPECT_EQ(KeySetForMenuEvent(6), nullptr);
    EXPECT_EQ(KeySetForMenuEvent(19), nullptr);
}

TEST(KeyTables, OutOfRangeNumbersChooseTheFirstSet)
{
    for (int number : {0, -2, 13, 100})
        EXPECT_STREQ(KeySetForNumber(number).name, "Latin - Western Europe") << number;
}

TEST(KeyTables, NoSetRepeatsACharacterAndEveryKeyHasAName)
{
    for (const KeySetDef& set : KeySets) {
        // A fresh set for each key set, since a character may well appear in more than one of
        // them.
        std::set<unsigned> seen;
        for (int i = 0; i < set.rows * KeySlotsPerRow; ++i) {
            const KeyDef& key = set.slots[i];
            // A blank must have no name either. It is left out of `seen`, where a second 0 would
            // count as a repeated character.
            if (key.code == 0) {
                EXPECT_STREQ(key.name, "") << set.name << " slot " << i + 1;
                continue;
            }
            // insert reports false in `second` when the code was already there.
            EXPECT_TRUE(seen.insert(key.code).second) << set.name << " slot " << i + 1;
            EXPECT_NE(std::string(key.name), "") << set.name << " slot " << i + 1;
        }
    }
}

// Blank places named by slot number (row × 19 + column, both from 1).
struct BlankCase {
    int number;
    std::vector<int> blankSlots;
};

// The factor counts the full rows before the slot: 2 * 19 + 7 = 45 is the seventh place of the
// third row.
const BlankCase kBlanks[] = {
    {10, {15, 2 * 19 + 7, 2 * 19 + 12, 3 * 19 + 18, 3 * 19 + 19}},
    {7, {2 * 19 + 18, 2 * 19 + 19, 3 * 19 + 18, 3 * 19 + 19}},
    {8, {2 * 19 + 17, 2 * 19 + 18, 2 * 19 + 19, 3 * 19 + 17, 3 * 19 + 18, 3 * 19 + 19}},
    {12, {88, 89, 90, 91, 92, 93, 94, 95}},
    {1, {}},
    {9, {}},
};

TEST(KeyTables, BlankPlacesAreExactlyWhereTheSetLeavesThem)
{
    for (const BlankCase& c : kBlanks) {
        const KeySetDef& set = KeySetForNumber(c.number);
        std::vector<int> blanks;
        // Slots are visited in rising order, so the lists above must be in rising order too. The
        // comparison is of whole lists, so an extra blank fails as much as a missing one.
        for (int slot = 1; slot <= set.rows * KeySlotsPerRow; ++slot) {
            if (set.slots[slot - 1].code == 0)
                blanks.push_back(slot);
        }
        EXPECT_EQ(blanks, c.blankSlots) << set.name;
    }
}

struct SampleKey {
    int number;
    int slot;
    unsigned code;
    const char* name;
};

// Names are compared letter by letter, double blanks included, so a changed name in the tables
// needs the same change here. Slot 57 - 3 = 54 is the last filled place of the third row in set 8,
// whose slots 55 to 57 are blank.
const SampleKey kSamples[] = {
    {1, 1, 0x00C0, "cap A grave"},
    {1, 12, 0x00CB, "cap  E diaeresis"},
    {1, 57, 0x1E9E, "cap Eszett, SZ ligature"},
    {1, 60, 0x00F6, "o umluat"},
    {1, 76, 0x00DF, "Eszett, sharp s, sz ligature"},
    {2, 19, 0x014A, "cap Eng"},
    {2, 76, 0x00FE, "thorn"},
    {3, 18, 0x0141, "cap L stroke"},
    {4, 33, 0x013E, "L caron"},
    {4, 44, 0x0218, "cap S comma"},
    {5, 9, 0x0110, "cap D stoke"},
    {5, 18, 0x0049, "cap I dotless"},
    {5, 38, 0x0069, "dotted i"},
    {6, 8, 0x0404, "cap Ukranian Ie"},
    {6, 12, 0x0418, "cap  I"},
    {7, 9, 0x04C1, "cap Zhe breve"},
    {8, 57 - 3, 0x0428, "cap Sha"},
    {9, 80, 0x04B0, "Cap U stroke, Kazakh short U"},
    {9, 114, 0x044F, "ya"},
    {10, 1, 0x0391, "cap Alpha"},
    {10, 34, 0x0390, "iota dialytika + tonos"},
    {10, 56, 0x037E, "Greek question mark"},
    {10, 64, 0x03C2, "sigma final"},
    {11, 1, 0x10D0, "an"},
    {11, 38, 0x10FB, "Georgian paragraph separator"},
    {11, 73, 0x10C2, "scap Hie"},
    {12, 17, 0x0541, "cap  Ja"},
    {12, 77, 0x0587, "ech-yiwn ligature"},
    {12, 87, 0x058F, "Armenian dram sign"},
};

TEST(KeyTables, SampleKeysHoldTheirCharacterAndName)
{
    for (const SampleKey& c : kSamples) {
        const KeyDef& key = KeySetForNumber(c.number).slots[c.slot - 1];
        EXPECT_EQ(key.code, c.code) << "set " << c.number << " slot " << c.slot;
        EXPECT_STREQ(key.name, c.name) << "set " << c.number << " slot " << c.slot;
    }
}

TEST(KeyTables, SymbolPanelHasFiftySevenDistinctSymbols)
{
    std::set<unsigned> seen;
    for (int slot = 1; slot <= SymbolSlotCount; ++slot) {
        // Unlike a key set, the symbol panel may have no blank place.
        ASSERT_NE(SymbolKeys[slot - 1].code, 0u) << slot;
        EXPECT_TRUE(seen.insert(SymbolKeys[slot - 1].code).second) << slot;
    }
    EXPECT_EQ(SymbolKeys[0].code, 0x00BFu);
    EXPECT_STREQ(SymbolKeys[1].name, "inverted exclaimation");
    EXPECT_EQ(SymbolKeys[19].code, 0x20ACu);
    EXPECT_STREQ(SymbolKeys[39].name, "muliply");
    EXPECT_EQ(SymbolKeys[56].code, 0x00A0u);
    EXPECT_STREQ(SymbolKeys[56].name, "non-breaking space");
}

struct SlotPlace {
    int slot;
    int x;
    int y;
};

// Rows lie 24 apart within a pair and 27 between pairs, giving 0, 24, 51, 75, 102 and 126. Column
// 19 starts at 18 × 24 = 432. Slot 115 lies past the sixth row, as 6 × 19 = 114.
const SlotPlace kKeyPlaces[] = {
    {1, 0, 0}, {19, 432, 0}, {20, 0, 24}, {39, 0, 51}, {58, 0, 75},
    {77, 0, 102}, {96, 0, 126}, {114, 432, 126}, {115, -1, -1},
};

TEST(KeyTables, KeySlotsLieInPairsOfRowsAtAPitchOf24)
{
    for (const SlotPlace& c : kKeyPlaces) {
        // For a slot outside the area only the -1 of its y is checked.
        if (c.y < 0) {
            EXPECT_EQ(KeySlotY(c.slot), -1) << c.slot;
            continue;
        }
        EXPECT_EQ(KeySlotX(c.slot), c.x) << c.slot;
        EXPECT_EQ(KeySlotY(c.slot), c.y) << c.slot;
    }
}

TEST(KeyTables, SymbolSlotsLieInThreeRowsWithoutExtraGap)
{
    // The third row is at 48 here, where the keys have 51.
    const SlotPlace places[] = {{1, 0, 0}, {20, 0, 24}, {39, 0, 48}, {57, 432, 48}};
    for (const SlotPlace& c : places) {
        EXPECT_EQ(SymbolSlotX(c.slot), c.x) << c.slot;
        EXPECT_EQ(SymbolSlotY(c.slot), c.y) << c.slot;
    }
}

TEST(KeyTables, CaptionsAreUtf8OfTheCode)
{
    // The samples cover one, two and three bytes. 0x03B1 splits into 0x0E and 0x31, which give CE
    // and B1. Code 0, the blank place, gives an empty string and not a zero byte.
    EXPECT_EQ(CodePointToUtf8(0x41), "A");
    EXPECT_EQ(CodePointToUtf8(0xA0), "\xC2\xA0");
    EXPECT_EQ(CodePointToUtf8(0x03B1), "\xCE\xB1");
    EXPECT_EQ(CodePointToUtf8(0x058F), "\xD6\x8F");
    EXPECT_EQ(CodePointToUtf8(0x20AC), "\xE2\x82\xAC");
    EXPECT_EQ(CodePointToUtf8(0), "");
}

}  // namespace
