// The fixed code tables of Florivane2: the texts of the growth-rate, soil-pH, season and
// reference-type codes in the current language. Filled once when the main window is built; read
// by the record display, the combo fillers, the selector and the references.
#pragma once

#include <array>
#include <cstdint>
#include <string>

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
