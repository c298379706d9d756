// Character counting, cutting and case mapping over UTF-8 texts with multi-byte characters.
#include "platform/text_utf8.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct CountCase {
    const char* text;
    int codePoints;
};

// Bytes that form no valid sequence count one by one: "\xed\xa0\x80" would decode to the surrogate
// U+D800 and so counts 3. The literal "\xff" "ab" is split because "a" and "b" are hexadecimal
// digits and would run into the escape.
const CountCase kCounts[] = {
    {"", 0},
    {"Rosa", 4},
    {"Grüße", 5},
    {"日本語", 3},
    {"€ 5", 3},
    {"𝄞x", 2},
    {"Ж✓ß", 3},
    {"\xff" "ab", 3},          // a stray byte counts as one character
    {"\xe2\x82", 2},           // a cut-off sequence: each byte on its own
    {"\xc0\xaf", 2},           // an over-long form is no character
    {"\xed\xa0\x80", 3},       // an encoded surrogate is no character
};

// start counts from 0 and is used by mid alone, while count applies to all three cuts.
struct CutCase {
    const char* text;
    int start;
    int count;
    const char* left;   // LeftCodePoints(text, count)
    const char* mid;    // MidCodePoints(text, start, count)
    const char* right;  // RightCodePoints(text, count)
};

// In "a€𝄞b" with start 1 and count 2, mid skips "a" and takes "€𝄞", seven bytes but two
// characters. A count beyond the end takes what is there, a start beyond the end gives "", and a
// start of -2 works like 0, with the count still taken in full.
const CutCase kCuts[] = {
    {"Grüße", 1, 3, "Grü", "rüß", "üße"},
    {"日本語です", 2, 2, "日本", "語で", "です"},
    {"a€𝄞b", 1, 2, "a€", "€𝄞", "𝄞b"},
    {"Jan", 0, 3, "Jan", "Jan", "Jan"},
    {"Mai", 1, 10, "Mai", "ai", "Mai"},
    {"Ab", 5, 1, "A", "", "b"},
    {"Ab", -2, 1, "A", "A", "b"},
    {"xyz", 1, 0, "", "", ""},
};

struct CaseCase {
    const char* text;
    const char* upper;
    const char* lower;
};

// Each character maps to exactly one other. The full Unicode capital of ß is "SS", which would
// turn the five characters of "grüße" into six. "ǅ" is a title-case letter that differs from both
// its capital and its small form, so it changes in both directions.
const CaseCase kCaseMaps[] = {
    {"Rosa canina", "ROSA CANINA", "rosa canina"},
    {"grüße", "GRÜßE", "grüße"},                  // ß keeps one character
    {"Жёлтый", "ЖЁЛТЫЙ", "жёлтый"},
    {"ÀÉÎõü", "ÀÉÎÕÜ", "àéîõü"},
    {"ǅungla", "ǄUNGLA", "ǆungla"},
    {"ΣΟΦΙΑ", "ΣΟΦΙΑ", "σοφια"},
    {"Istanbul ıi", "ISTANBUL II", "istanbul ıi"},  // the same in every locale, Turkish too
    {"日本 3 €", "日本 3 €", "日本 3 €"},
    {"a\xff" "b", "A\xff" "B", "a\xff" "b"},      // a stray byte stays as it is
};

}  // namespace

TEST(TextUtf8, CountCodePointsCountsCharactersNotBytes)
{
    for (const CountCase& c : kCounts)
        EXPECT_EQ(CountCodePoints(c.text), c.codePoints) << c.text;
}

TEST(TextUtf8, LeftMidAndRightCutWholeCharacters)
{
    for (const CutCase& c : kCuts) {
        EXPECT_EQ(LeftCodePoints(c.text, c.count), c.left) << c.text;
        EXPECT_EQ(MidCodePoints(c.text, c.start, c.count), c.mid) << c.text;
        EXPECT_EQ(RightCodePoints(c.text, c.count), c.right) << c.text;
    }
    // Without a count the rest of the text is taken: G, r and ü are characters 0 to 2, so it
    // starts at ß.
    EXPECT_EQ(MidCodePoints("Grüße €", 3), "ße €");
}

TEST(TextUtf8, CodePointAtAndOffsetsFindCharacters)
{
    // The four characters take 1, 2, 3 and 4 bytes, so they start at offsets 0, 1, 3 and 6 of 10
    // bytes.
    const std::string text = "aé€𝄞";
    const int expected[] = {'a', 0xE9, 0x20AC, 0x1D11E};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(CodePointAt(text, i), expected[i]) << i;
    EXPECT_EQ(CodePointAt(text, 4), -1);
    EXPECT_EQ(CodePointAt(text, -1), -1);
    // Character 2 is the "€", which follows one byte of "a" and two of "é".
    EXPECT_EQ(CodePointOffset(text, 2), 3u);
    // An index past the end gives the length of the text, a valid place to cut, whereas
    // CodePointAt answers -1 there.
    EXPECT_EQ(CodePointOffset(text, 9), text.size());
    std::string rebuilt;
    for (const int codePoint : expected)
        rebuilt += CodePointToUtf8(codePoint);
    EXPECT_EQ(rebuilt, text);
    // Surrogates and values above 0x10FFFF are no characters and have no UTF-8 form, so the result
    // is empty.
    EXPECT_EQ(CodePointToUtf8(0xD800), "");
    EXPECT_EQ(CodePointToUtf8(0x110000), "");
}

TEST(TextUtf8, CaseMappingIsUnicodeOneForOne)
{
    for (const CaseCase& c : kCaseMaps) {
        EXPECT_EQ(UpperCase(c.text), c.upper) << c.text;
        EXPECT_EQ(LowerCase(c.text), c.lower) << c.text;
        // Checks the one-for-one rule itself, also for the text with a stray byte, where a changed
        // byte could alter the count.
        EXPECT_EQ(CountCodePoints(UpperCase(c.text)), CountCodePoints(c.text)) << c.text;
    }
}

TEST(TextUtf8, EqualIgnoringCaseComparesWholeTexts)
{
    EXPECT_EQ(EqualIgnoringCase("Keyvella", "KEYVELLA"), 1);
    EXPECT_EQ(EqualIgnoringCase("Ärger", "äRGER"), 1);
    EXPECT_EQ(EqualIgnoringCase("Жёлтый", "ЖЁЛТЫЙ"), 1);
    // A text that merely begins with the other is not equal to it.
    EXPECT_EQ(EqualIgnoringCase("Keyvella", "Keyvella Pro"), 0);
    EXPECT_EQ(EqualIgnoringCase("a", "b"), 0);
    EXPECT_EQ(EqualIgnoringCase("", ""), 1);
}

TEST(TextUtf8, TrimBlanksCutsSpacesAndTabsAtBothEnds)
{
    EXPECT_EQ(TrimBlanks(" \tRosa  canina\t "), "Rosa  canina");
    EXPECT_EQ(TrimBlanks(" \t "), "");
    // The no-break space U+00A0 is not treated as a blank and stays, and so do the line ends in
    // the next check.
    EXPECT_EQ(TrimBlanks("\u00a0x\u00a0"), "\u00a0x\u00a0");
    EXPECT_EQ(TrimBlanks("line\r\n"), "line\r\n");
}
