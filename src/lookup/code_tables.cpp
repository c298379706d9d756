// The code tables and the texts of the special combo items.
#include "lookup/lookup_services.h"

#include "frame/language_table.h"

// Holds the texts of the stored growth-rate, soil-pH, season and reference-type codes, plus the
// bracketed words for special combo items. InitCodeTables has to run before the tables are read,
// and again for the texts to follow a change of language; the bracketed words are looked up at
// each call.
std::array<CodeText, 5> GrowthRateCodes;
std::array<CodeText, 6> SoilPhCodes;
std::array<CodeText, 17> SeasonCodes;
std::array<std::string, 8> ReferenceTypeNames;

namespace {

// Runs parallel to kSeasonCodes: "Spring" at index 1 belongs to code 13 there. Both arrays must be
// changed together.
const char* const kSeasonKeys[] = {"All Year", "Spring",  "Summer",  "Autumn", "Winter",    "January",
                                   "February", "March",   "April",   "May",    "June",      "July",
                                   "August",   "September", "October", "November", "December"};
const std::int64_t kSeasonCodes[] = {17, 13, 14, 15, 16, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const std::int64_t kGrowthRates[] = {10, 30, 50, 70, 90};
const std::int64_t kSoilPhs[] = {0, 5, 6, 7, 8, 9};
const char* const kReferenceKeys[] = {"File", "Web", "Book", "Journal", "Catalogue", "Other"};

// "<" + the word `key` of group `PM` + ">".
std::string BracketedWord(const char* key)
{
    return "<" + LookupText("PM", key) + ">";
}

}  // namespace

void InitCodeTables()
{
    // The code itself is the language key: rate 10 is looked up as "10" in group `Rate`.
    for (size_t i = 0; i < GrowthRateCodes.size(); ++i)
        GrowthRateCodes[i] = {kGrowthRates[i], LookupText("Rate", std::to_string(kGrowthRates[i]))};
    for (size_t i = 0; i < SoilPhCodes.size(); ++i)
        SoilPhCodes[i] = {kSoilPhs[i], LookupText("PH", std::to_string(kSoilPhs[i]))};
    for (size_t i = 0; i < SeasonCodes.size(); ++i)
        SeasonCodes[i] = {kSeasonCodes[i], LookupText("Season", kSeasonKeys[i])};
    ReferenceTypeNames[0].clear();
    ReferenceTypeNames[1] = "Florivane:";
    // Type 2 takes key 0, "File", and type 7 takes key 5, "Other".
    for (int type = 2; type <= 7; ++type)
        ReferenceTypeNames[type] = LookupText("Ref", kReferenceKeys[type - 2]);
}

std::string GetSeasonName(std::int64_t code)
{
    // Searched by code because the table's order is not the code order: code 1 stands at index 5.
    for (const CodeText& season : SeasonCodes)
        if (season.Code == code)
            return season.Text;
    return std::string();
}

std::string AllComboItemText() { return BracketedWord("all"); }
std::string UnknownComboItemText() { return BracketedWord("unknown"); }
std::string NoneComboItemText() { return BracketedWord("none"); }
