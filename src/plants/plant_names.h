// The spelling rules of plant names: one clean form of a typed botanical name, the sort key
// stored beside it, and the cleaning of comma-separated name lists (common names, synonyms).
// The save of a plant record, the plant selector, the plant lists and the data import call them.
#pragma once

#include <string>

// The longest botanical name, in characters, that the name field and the name columns hold.
constexpr int PlantNameMaxLength = 70;

// Cleans one typed botanical name: no-break spaces become blanks, blanks at both ends go, every
// quote-like character (straight and curly double quotes, grave and acute accents, the curly and
// low single and double quotes) becomes an apostrophe, a leading "×" becomes "x " and a leading
// "+" becomes "+ ", runs of blanks shrink to one, " × " becomes " x " and a leading "X " becomes
// "x ". Returns the cleaned name; never fails.
std::string NormalisePlantName(const std::string& text);

// The sort key of a botanical name: trimmed and in lower case, without a leading hybrid sign
// "x " or graft sign "+ ", without the hybrid signs, grex marks, brackets and rank words
// (var., f., ssp., subsp.) of the name, and with the quotes of a closing cultivar name removed
// ("Abelia x grandiflora 'Francis Mason'" gives "abelia grandiflora francis mason").
// Returns the key; never fails.
std::string MakeSortName(const std::string& name);

// Cleans a comma-separated list of names: every element gets the cleaning of NormalisePlantName
// and the elements are joined by a comma and one blank. A trailing comma disappears, an empty
// element between two commas stays empty, and a blank list gives "". Returns the cleaned list;
// never fails.
std::string NormaliseNameList(const std::string& text);
