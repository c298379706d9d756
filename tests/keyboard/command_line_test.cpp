// The command line: "/noshow", "keyset=", the target title (the last one wins), other "/" words.
#include "keyboard/command_line.h"
#include "keyboard/key_tables.h"
#include "keyboard/keyboard_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs lists of arguments through ParseCommandLine and compares what they leave in KeyboardState,
// then tests ReadIntegerValue on texts of its own. The state is shared by the whole program, so
// each row resets it before it parses. The number is kept as it was read, even out of range;
// KeySetForNumber chooses the set to show, which is why a row holds both.
struct CommandLineCase {
    const char* what;
    std::vector<std::string> arguments;
    int noShow;
    int keySetNumber;
    const char* targetTitle;
    const char* keySetShown;
};

// "keyset=13" stores 13 but shows the first set. "keyset=x" reads as 0, while an empty "keyset="
// leaves the earlier 4 alone. A "$" marks hexadecimal and a "%" binary, so "$A" is 10 and "%11" is
// 3.
const CommandLineCase kCommandLines[] = {
    {"nothing", {}, 0, 0, "", "Latin - Western Europe"},
    {"noshow small", {"/noshow"}, 1, 0, "", "Latin - Western Europe"},
    {"noshow capitals", {"/NOSHOW"}, 1, 0, "", "Latin - Western Europe"},
    {"noshow mixed", {"/NoShow"}, 1, 0, "", "Latin - Western Europe"},
    {"noshow must be whole", {"/noshowx"}, 0, 0, "", "Latin - Western Europe"},
    {"other slash word ignored", {"/quiet"}, 0, 0, "", "Latin - Western Europe"},
    {"unknown /x ignored", {"/x", "Target"}, 0, 0, "Target", "Latin - Western Europe"},
    {"keyset 5", {"keyset=5"}, 0, 5, "", "Latin - Southeast Europe and Turkic"},
    {"KEYSET capitals", {"KEYSET=9"}, 0, 9, "", "Cyrillic - Turkic and Mongolic"},
    {"keyset mixed case", {"KeySet=10"}, 0, 10, "", "Greek"},
    {"keyset 12", {"keyset=12"}, 0, 12, "", "Armenian"},
    {"keyset 0", {"keyset=0"}, 0, 0, "", "Latin - Western Europe"},
    {"keyset 13", {"keyset=13"}, 0, 13, "", "Latin - Western Europe"},
    {"keyset -2", {"keyset=-2"}, 0, -2, "", "Latin - Western Europe"},
    {"keyset x", {"keyset=x"}, 0, 0, "", "Latin - Western Europe"},
    {"empty keyset changes nothing and is no title", {"keyset=4", "keyset="}, 0, 4, "",
     "Latin - Eastern Europe, Danube"},
    {"later keyset wins", {"keyset=2", "keyset=11"}, 0, 11, "", "Georgian"},
    {"keyset with blanks and digits after", {"keyset= 7abc"}, 0, 7, "", "Cyrillic - Bulgarian"},
    {"keyset hexadecimal", {"keyset=$A"}, 0, 10, "", "Greek"},
    {"keyset binary", {"keyset=%11"}, 0, 3, "", "Latin - Eastern Europe, Polish and Baltic"},
    {"one title", {"Florivane"}, 0, 0, "Florivane", "Latin - Western Europe"},
    {"title with blanks kept as given", {"My  Target Window"}, 0, 0, "My  Target Window",
     "Latin - Western Europe"},
    {"last of several titles wins", {"First", "Second", "Third"}, 0, 0, "Third",
     "Latin - Western Europe"},
    {"everything together", {"keyset=12", "Target Window", "/NOSHOW", "/x", "Later"}, 1, 12, "Later",
     "Armenian"},
    {"keyset word not at the start is a title", {"my keyset=3"}, 0, 0, "my keyset=3",
     "Latin - Western Europe"},
};

TEST(CommandLine, FillsNoShowKeySetAndTargetTitle)
{
    for (const CommandLineCase& c : kCommandLines) {
        // Without the reset, a title or number from the row before would remain where a row gives
        // none.
        ResetKeyboardState();
        ParseCommandLine(c.arguments);
        EXPECT_EQ(KeyboardState.NoShow, c.noShow) << c.what;
        EXPECT_EQ(KeyboardState.KeySetNumber, c.keySetNumber) << c.what;
        EXPECT_EQ(KeyboardState.TargetTitle, c.targetTitle) << c.what;
        // Compares the letters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(KeySetForNumber(KeyboardState.KeySetNumber).name, c.keySetShown) << c.what;
    }
}

struct IntegerCase {
    const char* text;
    long long value;
};

// Reading stops at the first character that does not fit: "%102" takes the binary 10 and gives 2.
// Blanks are skipped only before the sign, so "- 5" gives 0. A number too large stays at the
// greatest 64-bit value.
const IntegerCase kIntegers[] = {
    {"", 0},      {"x", 0},         {"12", 12},     {"  \t42z", 42}, {"+3", 3},
    {"-17", -17}, {"$1F", 31},      {"$ff", 255},   {"%101", 5},     {"%102", 2},
    {"-$10", -16}, {"1 2", 1},      {"$", 0},       {"- 5", 0},
    {"99999999999999999999999", 9223372036854775807LL},
};

TEST(CommandLine, ReadsIntegersWithSignsHexAndBinary)
{
    for (const IntegerCase& c : kIntegers)
        EXPECT_EQ(ReadIntegerValue(c.text), c.value) << "'" << c.text << "'";
}

}  // namespace
