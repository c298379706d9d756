// The spelling rules of botanical names and name lists and the sort key, as tables of typed
// names and what the program makes of them.
#include "plants/plant_names.h"

#include <gtest/gtest.h>

namespace {

// Checks three text functions with rows of typed text and expected result: one tidies a single
// plant name, one makes the key that plants are sorted by, and one tidies a comma-separated list
// of names. The functions take a string and give a string, so the tests need no database or
// window. The rows are the rules, and several pin down where a replacement must not happen.
struct NameCase {
    const char* text;
    const char* expected;
};

// Outer blanks go and runs of blanks become one, with the no-break space counted as a blank but
// the tab left alone. A hybrid sign becomes a small x followed by a blank at the start of the
// name, and a multiplication sign standing alone inside it becomes x. A capital X changes at the
// start only, and a sign joined to letters on both sides stays.
TEST(PlantNames, NormaliseGivesOneSpellingOfATypedName)
{
    const NameCase cases[] = {
        {"  Abelia × grandiflora ‘Francis Mason’ ", "Abelia x grandiflora 'Francis Mason'"},
        {"×Fatshedera lizei", "x Fatshedera lizei"},
        {"× Fatshedera lizei", "x Fatshedera lizei"},
        {"+Laburnocytisus 'Adamii'", "+ Laburnocytisus 'Adamii'"},
        {"+ Crataegomespilus", "+ Crataegomespilus"},
        {"X Cuprocyparis leylandii", "x Cuprocyparis leylandii"},
        {"x Cuprocyparis leylandii", "x Cuprocyparis leylandii"},
        {"Cuprocyparis X leylandii", "Cuprocyparis X leylandii"},
        {"Rosa  “Peace”", "Rosa 'Peace'"},
        {"Abelia×grandiflora", "Abelia×grandiflora"},
        {"Rosa\u00A0\u00A0'Peace'\u00A0", "Rosa 'Peace'"},
        {"Rosa \u0092Peace\u0092", "Rosa 'Peace'"},
        {"Rosa \u0093Peace\u0094 \u0091x\u0091", "Rosa 'Peace' 'x'"},
        {"Rosa „Peace‟ ‚a‛ `b´ \"c\"", "Rosa 'Peace' 'a' 'b' 'c'"},
        {"Malus    domestica", "Malus domestica"},
        {"\tAcer ", "\tAcer"},
        {"", ""},
        {"   ", ""},
    };
    // The message puts the typed text in quotes so that leading and trailing blanks can be seen.
    for (const auto& c : cases)
        EXPECT_EQ(NormalisePlantName(c.text), c.expected) << '"' << c.text << '"';
}

// A word is dropped by its place, not just its spelling. The x inside a quoted cultivar name
// stays, gx directly before a closing bracket stays, and a closing quote without an opening one
// stays. Of two x signs in a row inside a name one remains, while signs at the start all go, as in
// "x + Name".
TEST(PlantNames, SortNameDropsHybridSignsRanksGrexMarksAndCultivarQuotes)
{
    const NameCase cases[] = {
        {"Abelia x grandiflora 'Francis Mason'", "abelia grandiflora francis mason"},
        {"x Fatshedera lizei", "fatshedera lizei"},
        {"+ Laburnocytisus 'Adamii'", "laburnocytisus adamii"},
        {"Clematis montana var. rubens 'Elizabeth'", "clematis montana rubens elizabeth"},
        {"Acer palmatum f. atropurpureum", "acer palmatum atropurpureum"},
        {"Salvia officinalis subsp. lavandulifolia", "salvia officinalis lavandulifolia"},
        {"Sorbus aucuparia ssp. sibirica", "sorbus aucuparia sibirica"},
        {"Pleione Tongariro gx", "pleione tongariro"},
        {"Cymbidium Sleeping Beauty grex", "cymbidium sleeping beauty"},
        {"Cymbidium Sleeping gx Beauty", "cymbidium sleeping beauty"},
        {"Rhododendron (Loderi gx) 'King George'", "rhododendron loderi gx king george"},
        {"Rosa peace'", "rosa peace'"},
        {"Rosa 'Mr x Y'", "rosa mr x y"},
        {"X Cuprocyparis leylandii", "cuprocyparis leylandii"},
        {"x + Name", "name"},
        {"  ÉRICA Carnea ", "érica carnea"},
        {"Quercus x x robur", "quercus x robur"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeSortName(c.text), c.expected) << '"' << c.text << '"';
}

// Each element gets the single-name rules, so X at the start of any element becomes x. Empty
// elements keep their place, except one at the very end: "a," gives "a", and "a,," still gives "a,
// ".
TEST(PlantNames, NameListCleansEveryElementAndJoinsWithCommaAndBlank)
{
    const NameCase cases[] = {
        {"  common  daisy ,  ox-eye daisy,dog daisy  ", "common daisy, ox-eye daisy, dog daisy"},
        {"a,,b", "a, , b"},
        {"a,", "a"},
        {"a,,", "a, "},
        {",a", ", a"},
        {"Bergenia ‘x’ , X y", "Bergenia 'x', x y"},
        {"X-ray plant,\u00A0×Fatshedera", "X-ray plant, x Fatshedera"},
        {"X ray plant", "x ray plant"},
        {"lone", "lone"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormaliseNameList(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
