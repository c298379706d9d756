// What the lookup tables offer the rest of the program: the fixed code tables (the texts of the
// growth-rate, soil-pH, season and reference-type codes in the current language, filled once when
// the main window is built), the colour table with the swatches drawn from it, and the swap of a
// display text with its lookup combo. Read by the record display, the combo fillers, the selector,
// the references and the report.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One entry of a code table: the stored code and its text in the current language.
struct CodeText {
    std::int64_t Code = 0;
    std::string Text;
};

extern std::array<CodeText, 5> GrowthRateCodes;   // 10, 30, 50, 70, 90 (group `Rate`)
extern std::array<CodeText, 6> SoilPhCodes;       // 0, 5, 6, 7, 8, 9 (group `PH`)
extern std::array<CodeText, 17> SeasonCodes;      // 17 all year, 13 to 16 seasons, 1 to 12 months
extern std::array<std::string, 8> ReferenceTypeNames;  // by `RefType` 1 to 7; element 0 empty

// Fills the four code tables with their codes and the texts of the current language.
void InitCodeTables();

// The season text of `code`, or "" when no season has that code.
std::string GetSeasonName(std::int64_t code);

// The special items of the lookup combos: "<" + the word of group `PM` + ">".
std::string AllComboItemText();      // `all`
std::string UnknownComboItemText();  // `unknown`
std::string NoneComboItemText();     // `none`

// ---- The colour table: the three screen colours and the name of every visible row of the
// `Colour` lookup table, rebuilt by the colour combo filler and read by the colour swatches and
// the select-colour window.

// One visible `Colour` row. Screen colours are 0xBBGGRR values; 1 is the outer or upper colour of
// a sample, 3 the inner or lower one.
struct ColourEntry {
    std::int64_t colour_code = 0;
    std::int64_t screen_code1 = 0;
    std::int64_t screen_code2 = 0;
    std::int64_t screen_code3 = 0;
    std::string ColourName;
};

// In ascending colour_code order; one blank entry when the table has no visible row.
extern std::vector<ColourEntry> ColourTable;

// The colour `step` of `steps` of the way from `from` to `to`, channel by channel (0xBBGGRR).
int BlendScreenColours(int from, int to, int step, int steps);

// The first entry whose code is `code`, or null when there is none.
const ColourEntry* FindColourEntry(std::int64_t code);

// Draws the 20 x 20 swatch of colour `code` (three nested boxes of its screen colours, black for a
// code not in the colour table, a light grey frame) into `image` and shows it in `control`.
void DrawColourSwatch(int control, int image, std::int64_t code);

// ---- The lookup combos

// Swaps a display text and its lookup combo. Entering the edit form selects the first item equal
// to the text (letter case counts); an empty text or one that no item equals leaves the combo
// without a selection. Leaving it shows the chosen item's text, or nothing for no choice or the
// unknown item. No result.
void SwapComboDisplay(int textControl, int comboControl, int editing);
