// The conditions of the finder, the selector's name and number fields and the free-text search
// as texts: the finder's cases spelt out in full, the selector's name rules, the number fields
// that are refused and the free-text patterns with their escapes.
#include "find/find_conditions.h"

#include <gtest/gtest.h>

namespace {

// The tests compare complete SQL texts, so the order of the alternatives, the brackets and the
// spaces all count, and a harmless rewording of a condition still fails here. Finder rows go
// through PrepareFindText and then BuildFindCondition, selector rows through SelectorNameCondition
// or ParseSelectorNumber. Selector conditions are then chained with AND, while the free-text
// search first splits its text into quoted patterns and repeats them for each column. No database
// is opened, so what the conditions select is not tested.
struct FindConditionCase {
    const char* name;
    const char* text;
    int what;
    int how;
    int synonyms;
    const char* expected;
};

// A text starting with x needs care: 'x%' would also match hybrids written "x rosa", so NOT LIKE
// 'x %' removes them from the plain match. The '%, ' forms find a later item in a comma-separated
// list. In the last row the typed * becomes % and the starting-with option adds another, giving
// 'Rosa ''Alb%%'.
const FindConditionCase kFindConditions[] = {
    {"botanical starting with", "rosa", FindWhatBotanical, FindHowStartingWith, 0,
     "(Name LIKE 'rosa%') OR Name LIKE 'x rosa%' OR Name LIKE '+ rosa%'"},
    {"the x-rule leaves hybrids out of the plain match", "x", FindWhatBotanical, FindHowStartingWith, 0,
     "(Name LIKE 'x%' AND NOT Name LIKE 'x %') OR Name LIKE 'x x%' OR Name LIKE '+ x%'"},
    {"anywhere adds no hybrid forms", "ros", FindWhatEither, FindHowAnywhere, 1,
     "(Name LIKE '%ros%') OR Common_name LIKE '%ros%' OR Common_name LIKE '%, %ros%' OR synonym LIKE '%ros%' OR "
     "synonym LIKE '%, %ros%'"},
    {"whole name with synonyms", "ivy", FindWhatBotanical, FindHowWholeName, 1,
     "(Name LIKE 'ivy') OR Name LIKE 'x ivy' OR Name LIKE '+ ivy' OR synonym LIKE 'ivy' OR synonym LIKE '%, ivy' OR "
     "synonym LIKE 'x ivy' OR synonym LIKE '+ ivy' OR synonym LIKE '%, x ivy' OR synonym LIKE '%, + ivy' OR "
     "synonym LIKE 'ivy, %' OR synonym LIKE '%, ivy, %' OR synonym LIKE 'x ivy, %' OR synonym LIKE '+ ivy, %' OR "
     "synonym LIKE '%, x ivy, %' OR synonym LIKE '%, + ivy, %'"},
    {"whole name under the x-rule keeps the final hybrid forms", "xan", FindWhatBotanical, FindHowWholeName, 1,
     "(Name LIKE 'xan' AND NOT Name LIKE 'x %') OR Name LIKE 'x xan' OR Name LIKE '+ xan' OR (synonym LIKE 'xan' AND "
     "NOT synonym LIKE 'x %') OR (synonym LIKE '%, xan' AND NOT synonym LIKE '%, x %') OR (synonym LIKE 'xan, %' AND "
     "NOT synonym LIKE 'x %, %') OR (synonym LIKE '%, xan, %' AND NOT synonym LIKE '%, x %, %') OR synonym LIKE "
     "'x xan, %' OR synonym LIKE '+ xan, %' OR synonym LIKE '%, x xan, %' OR synonym LIKE '%, + xan, %'"},
    {"common names never add synonyms", "ivy", FindWhatCommon, FindHowWholeName, 1,
     "Common_name LIKE 'ivy' OR Common_name LIKE '%, ivy' OR Common_name LIKE 'ivy, %' OR Common_name LIKE "
     "'%, ivy, %'"},
    {"no option chosen searches either, as typed", "Ilex aquifolium", FindWhatNone, FindHowNone, 1,
     "(Name LIKE 'Ilex aquifolium') OR Name LIKE 'x Ilex aquifolium' OR Name LIKE '+ Ilex aquifolium' OR "
     "Common_name LIKE 'Ilex aquifolium' OR Common_name LIKE '%, Ilex aquifolium'"},
    {"an apostrophe is doubled and * is %", "Rosa 'Alb*", FindWhatBotanical, FindHowStartingWith, 0,
     "(Name LIKE 'Rosa ''Alb%%') OR Name LIKE 'x Rosa ''Alb%%' OR Name LIKE '+ Rosa ''Alb%%'"},
};

TEST(FindConditions, TheFinderConditionFollowsTheTextAndOptions)
{
    // The same how value goes to both calls, because the preparation of the text depends on it as
    // well as the condition.
    for (const auto& c : kFindConditions)
        EXPECT_EQ(BuildFindCondition(PrepareFindText(c.text, c.how), c.what, c.how, c.synonyms), c.expected) << c.name;
}

struct NameConditionCase {
    const char* column;
    const char* text;
    int synonyms;
    const char* expected;
};

// Conditions are bracketed because they are joined with AND and contain OR. For " *ros " the outer
// spaces go, the leading * becomes % and the hybrid forms drop out. A blank text gives an empty
// condition.
const NameConditionCase kNameConditions[] = {
    {"Name", "ros", 1,
     "((Name LIKE 'ros%') OR Name LIKE 'x ros%' OR Name LIKE '+ ros%' OR synonym LIKE 'ros%' OR synonym LIKE "
     "'%, ros%' OR synonym LIKE 'x ros%' OR synonym LIKE '+ ros%' OR synonym LIKE '%, x ros%' OR synonym LIKE "
     "'%, + ros%')"},
    {"Name", " *ros ", 0, "((Name LIKE '%ros%'))"},
    {"Name", "xan", 0, "((Name LIKE 'xan%' AND NOT Name LIKE 'x %') OR Name LIKE 'x xan%' OR Name LIKE '+ xan%')"},
    {"synonym", "x", 0, "((synonym LIKE 'x%' AND NOT synonym LIKE 'x %') OR (synonym LIKE '%, x%' AND NOT synonym "
                        "LIKE '%, x %'))"},
    {"Common_name", "cook's", 0, "(Common_name LIKE 'cook''s%' OR Common_name LIKE '%, cook''s%')"},
    {"Common_name", "   ", 0, ""},
};

TEST(FindConditions, SelectorNamesMatchFromTheStartOfAnyListItem)
{
    for (const auto& c : kNameConditions)
        EXPECT_EQ(SelectorNameCondition(c.column, c.text, c.synonyms), c.expected) << c.column << " " << c.text;
}

TEST(FindConditions, SelectorNumbersAreReadWholeOrRefused)
{
    // Between digits a comma, hyphen or slash is read as the decimal sign, so "1-5" is 1.5, while
    // a leading hyphen is a minus. The space in "1 000" is dropped. A second decimal sign, an
    // exponent or a letter refuses the whole text.
    const struct { const char* text; const char* separator; int ok; double value; } cases[] = {
        {"1,5", ".", 1, 1.5}, {"1-5", ".", 1, 1.5}, {"1/5", ".", 1, 1.5}, {"-5", ".", 1, -5},
        {"2,75", ",", 1, 2.75}, {"+3", ".", 1, 3}, {".5", ".", 1, 0.5}, {"1 000", ".", 1, 1000},
        {"abc", ".", 0, 0}, {"1.2.3", ".", 0, 0}, {"+", ".", 0, 0}, {".", ".", 0, 0}, {"1e5", ".", 0, 0},
        {"12a", ".", 0, 0}, {"", ".", 0, 0},
    };
    for (const auto& c : cases) {
        // No row expects -99, so an accepted number that was never stored would show up.
        double value = -99;
        EXPECT_EQ(ParseSelectorNumber(c.text, c.separator, value), c.ok) << c.text;
        // The value is compared only for accepted texts; what a refused text leaves in it is not
        // fixed here.
        if (c.ok)
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
    // A double ends near 1.8e308 and 400 nines are about 1e400, so the digits are valid but the
    // number cannot be held and is refused.
    double value = 0;
    EXPECT_EQ(ParseSelectorNumber(std::string(400, '9'), ".", value), 0);  // beyond any number
}

TEST(FindConditions, AConditionJoinsTheChainWithAnd)
{
    std::string where;
    int count = 0;
    AppendSelectorCondition(where, count, "a = 1");
    // An empty condition must add neither an AND nor a count; that is why three calls end with a
    // count of 2.
    AppendSelectorCondition(where, count, "");
    // Zone 7 matches a range that contains it. If one end is NULL, the other must equal 7 exactly.
    AppendSelectorCondition(where, count, ZoneCondition(7));
    EXPECT_EQ(where, "a = 1 AND ((zone <= 7 AND zonemax >= 7) OR (zone = 7 AND zonemax IS NULL) OR (zone IS NULL "
                     "AND zonemax = 7))");
    EXPECT_EQ(count, 2);
}

TEST(FindConditions, FreeTextTermsTakePhrasesThenWordsWithTheirEscapes)
{
    // Quoted phrases come first wherever they stand, so "ground cover" precedes rose. Typed %, _
    // and backslash are escaped to match themselves, while ? becomes _ and * becomes %. A quote
    // without a partner is kept as a word, and a blank text yields '%%'.
    const struct { const char* text; std::vector<std::string> terms; } cases[] = {
        {"rose \"ground cover\"", {"'%ground cover%'", "'%rose%'"}},
        {"\"ground cover\"", {"'%ground cover%'"}},
        {"   ", {"'%%'"}},
        {"a  b", {"'%a%'", "'%b%'"}},
        {"100% e_f C:\\x", {"'%100\\%%'", "'%e\\_f%'", "'%C:\\\\x%'"}},
        {"gr?und thorny*rose don't", {"'%gr_und%'", "'%thorny%rose%'", "'%don''t%'"}},
        {"\"a\" \"b\" c \"", {"'%a%'", "'%b%'", "'%c%'", "'%\"%'"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FreeTextTerms(c.text), c.terms) << c.text;
}

TEST(FindConditions, FreeTextConditionJoinsTermsPerColumnAndColumnsByOr)
{
    // With anyWord at 0 a single column must hold every term. ESCAPE is needed because LIKE in
    // SQLite has no escape character of its own.
    FreeTextOptions options{"rose \"ground cover\"", 0, {"description", "cultivation"}};
    EXPECT_EQ(BuildFreeTextCondition(options),
              "(description LIKE '%ground cover%' ESCAPE '\\' AND description LIKE '%rose%' ESCAPE '\\') OR "
              "(cultivation LIKE '%ground cover%' ESCAPE '\\' AND cultivation LIKE '%rose%' ESCAPE '\\')");
    // Now one term is enough, so the joining word inside the column's brackets changes from AND to
    // OR.
    options.anyWord = 1;
    options.columns = {"user_note"};
    EXPECT_EQ(BuildFreeTextCondition(options),
              "(user_note LIKE '%ground cover%' ESCAPE '\\' OR user_note LIKE '%rose%' ESCAPE '\\')");
    // Without a column there is nothing to search, and the result is an empty text, not a bare
    // pair of brackets.
    options.columns.clear();
    EXPECT_EQ(BuildFreeTextCondition(options), "");
    // An empty text gives no condition even with a column chosen.
    options = {"", 0, {"description"}};
    EXPECT_EQ(BuildFreeTextCondition(options), "");
}

}  // namespace
