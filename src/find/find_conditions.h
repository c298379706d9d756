// The SQL conditions of finding and selecting plants, built from what the user typed and chose:
// the finder's name condition, the selector's name, numeric and zone conditions, and the
// free-text condition over the note columns. Texts are composed into LIKE patterns with every
// apostrophe doubled, so a typed text never leaves its literal. No window is read here.
#pragma once

#include <string>
#include <vector>

// What the finder searches (the option chosen in its first group; 0 none chosen).
constexpr int FindWhatNone = 0;
constexpr int FindWhatBotanical = 1;
constexpr int FindWhatCommon = 2;
constexpr int FindWhatEither = 3;

// How the finder matches (the option chosen in its second group; 0 none chosen).
constexpr int FindHowNone = 0;
constexpr int FindHowStartingWith = 1;
constexpr int FindHowAnywhere = 2;
constexpr int FindHowWholeName = 3;

// The finder's text T: "*" becomes "%", apostrophes are doubled, then "%" is appended (starting
// with), put on both sides (anywhere) or nothing is added (whole name or none chosen). The
// text is taken as given (the caller trims it).
std::string PrepareFindText(const std::string& text, int how);

// One term of the finder's condition: `column` LIKE `pattern`, and NOT `column` LIKE `unless`
// when `unless` is not empty, the patterns in the prepared text's form (apostrophes doubled);
// `grouped` 1 when the term is written in parentheses.
struct FindConditionTerm {
    std::string column;  // "Name", "Common_name" or "synonym"
    std::string pattern;
    std::string unless;
    int grouped = 0;
};

// The terms of the finder's condition for the prepared text `t`, joined by OR (see
// BuildFindCondition); none for an empty text.
std::vector<FindConditionTerm> FindConditionTerms(const std::string& t, int what, int how, int synonyms);

// The WHERE condition of the finder for the prepared text `t`: botanical names (with the hybrid
// and graft-chimaera prefixes "x " and "+ " in front of the text), common-name list items,
// and synonym list items when `synonyms` is 1 and botanical names are searched.
std::string BuildFindCondition(const std::string& t, int what, int how, int synonyms);

// The selector's name condition of `column` ("Name", "Common_name" or "synonym") for the typed
// `text` (trimmed here): names starting with the text, "*" standing for any run of characters;
// for Name also the hybrid forms and, with `synonyms` 1, the synonym list items. An empty text
// gives an empty condition.
std::string SelectorNameCondition(const std::string& column, const std::string& text, int synonyms);

// Appends `condition` to `where` as one more term of its AND chain, counting it in `count`;
// an empty condition leaves both unchanged.
void AppendSelectorCondition(std::string& where, int& count, const std::string& condition);

// Reads a number typed into a selector field: blanks removed, the locale's decimal separator,
// "," and "/" read as the decimal point and a "-" after the first character as well. Returns 1
// with `value` set when the whole text is one finite number, 0 when it is not (an empty text
// also gives 0; callers test for it first).
int ParseSelectorNumber(const std::string& text, const std::string& decimalSeparator, double& value);

// The zone condition for zone `zone`: the plants whose zone range holds it, or whose only zone
// given equals it, as one term.
std::string ZoneCondition(long long zone);

// The options of a free-text search.
struct FreeTextOptions {
    std::string text;                  // as typed
    int anyWord = 0;                   // 1: terms joined by OR, else AND
    std::vector<std::string> columns;  // the note columns searched, in box order
};

// The LIKE patterns of the free text: each phrase in double quotes, then each word, as
// "'%…%'", with apostrophes doubled and "\", "%" and "_" escaped (the pattern's escape
// character is "\"), "*" and "?" as the wildcards. A text of blanks gives the single pattern
// "'%%'"; when phrases were found and nothing else, only the phrases.
std::vector<std::string> FreeTextTerms(const std::string& text);

// The free-text condition: for each column, its patterns joined by AND or OR in parentheses;
// the column parts joined by OR. Empty for an empty text or no column.
std::string BuildFreeTextCondition(const FreeTextOptions& options);
