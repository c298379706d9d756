// Tests of the built-in English text table: its groups and keys in stored order, the form of every
// key and text, and the English wording that the program's windows and messages rely on.
#include "frame/builtin_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// The group of the table with exactly this name, or nullptr.
const BuiltinTextGroup* FindGroup(const std::string& name)
{
    // Compares contents and letter case, scanning from the front. Group names are tested below to
    // be unique, so the first match is the only one. The pointer refers into the table itself and
    // must not be freed.
    for (int g = 0; g < kBuiltinTextGroupCount; ++g)
        if (name == kBuiltinTextGroups[g].name)
            return &kBuiltinTextGroups[g];
    return nullptr;
}

// The entry of the group whose key is spelt exactly like `key` (letter case included), or nullptr.
const BuiltinText* FindText(const std::string& group, const std::string& key)
{
    // An unknown group and an unknown key both end in nullptr, so a caller cannot tell them apart.
    // The tests print group and key with the failure for that reason.
    const BuiltinTextGroup* found = FindGroup(group);
    if (found == nullptr)
        return nullptr;
    // Keys are looked up within one group only, because the same key can stand in several groups;
    // WinTitle, for example, opens both ExportList and ImportList.
    for (int i = 0; i < found->count; ++i)
        if (key == found->texts[i].key)
            return &found->texts[i];
    return nullptr;
}

// Works on its own copy of the text. It is used to compare names without regard to case.
std::string LowerAscii(std::string text)
{
    // The cast matters where char is signed: a byte of 0x80 or more would reach std::tolower as a
    // negative number, which is undefined.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// 1 when `text` is well-formed UTF-8 whose characters are all printable (no control characters,
// so also no line break), else 0.
int IsPrintableUtf8Line(const std::string& text)
{
    // At the top of the loop this offset is at the first byte of a character. Every path that
    // continues moves it past one whole character.
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // One-byte characters are settled here. Values below 0x20 cover tab, carriage return and
        // line feed, and 0x7F is the delete control.
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7F)
                return 0;
            ++i;
            continue;
        }
        int length = 0;
        unsigned int code = 0;
        // The high bits of the first byte give the length, and the remaining bits start the code.
        // For 0xC2 the length is 2 and the code starts as 0x02. A continuation byte with no lead
        // before it, or a byte of 0xF8 and above, matches no pattern and is refused.
        if ((c & 0xE0) == 0xC0) { length = 2; code = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { length = 3; code = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { length = 4; code = c & 0x07; }
        else return 0;
        // Must come before the bytes are read. In "cut \xC3" the lead byte is at offset 4 of 5 and
        // asks for two bytes, so 4 + 2 > 5 refuses it.
        if (i + length > text.size())
            return 0;
        for (int k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            // Each following byte must have the form 10xxxxxx, which also catches a new character
            // starting too early.
            if ((next & 0xC0) != 0x80)
                return 0;
            // Each following byte adds six bits. For C2 B0, 0x02 shifted by six is 0x80, and 0x30
            // from the second byte makes 0xB0, the degree sign.
            code = (code << 6) | (next & 0x3F);
        }
        // Codes below 0xA0 are the controls 0x80 to 0x9F, or ASCII characters needlessly spelt in
        // several bytes. The range D800 to DFFF is reserved for surrogates. 2028 and 2029 are the
        // line and paragraph separators, which would break a line although they are not ASCII
        // controls.
        if (code < 0xA0 || (code >= 0xD800 && code <= 0xDFFF) || code == 0x2028 || code == 0x2029)
            return 0;
        i += length;
    }
    return 1;
}

// One row for each group in stored order: how many texts it has, and the keys at both ends. The
// end keys reveal a moved or replaced entry that leaves the count unchanged.
struct GroupCountCase { const char* group; int count; const char* firstKey; const char* lastKey; };

// Rows are matched to the built-in groups by index, not by name, so their order is part of the
// test. Adding a text to a group means changing its count here and the total in the test below.
const GroupCountCase kGroups[] = {
    {"Btn", 49, "addnew1", "ZoomOut"},
    {"Menu", 92, "About", "Window"},
    {"Msg", 137, "add now?", "WrongEncoding"},
    {"TT", 22, "AddNewRecord", "Stop"},
    {"DB", 17, "AlsoChangePics", "SelectDatabase"},
    {"PM", 113, "all", "zone"},
    {"Find", 17, "FindPlantRecord", "IncludeSynonyms"},
    {"List", 45, "CancelChange", "SizeEdit"},
    {"Colour", 8, "Select Colour", "colour"},
    {"Maint", 22, "AndIn", "MaintHead"},
    {"Pic", 40, "bytes", "When"},
    {"Ref", 21, "AddRef", "Other"},
    {"Config", 38, "ConfigOptions", "SettingsFile"},
    {"ExportList", 12, "WinTitle", "CountText"},
    {"ImportList", 16, "WinTitle", "Progress"},
    {"Extract", 23, "WinTitle", "Finished"},
    {"ImportFV", 31, "WinTitle", "NoPictureJournal"},
    {"Report", 18, "WinTitle", "SelectedPlants"},
    {"DelLog", 8, "WinTitle", "EntireList"},
    {"Print", 18, "PrintSelection", "SelectDatabase"},
    {"Status", 5, "NormalMode", "AvailableRecords"},
    {"Misc", 7, "AllRightsReserved", "metres"},
    {"Rate", 5, "10", "90"},
    {"PH", 6, "0", "9"},
    {"Season", 17, "All Year", "December"},
};

TEST(BuiltinTexts, GroupsStandInStoredOrder)
{
    // An assertion and not an expectation, because the loop uses the same index for kGroups, which
    // has 25 rows.
    ASSERT_EQ(kBuiltinTextGroupCount, 25);
    for (int g = 0; g < kBuiltinTextGroupCount; ++g)
        EXPECT_STREQ(kBuiltinTextGroups[g].name, kGroups[g].group) << "group " << g;
}

TEST(BuiltinTexts, EachGroupHoldsItsKeysFromFirstToLast)
{
    int total = 0;
    for (int g = 0; g < kBuiltinTextGroupCount; ++g) {
        const BuiltinTextGroup& group = kBuiltinTextGroups[g];
        const GroupCountCase& expected = kGroups[g];
        total += group.count;
        // Checked before the keys are read. The expected counts are all above zero, so once they
        // agree both index 0 and index count - 1 exist.
        ASSERT_EQ(group.count, expected.count) << group.name;
        ASSERT_NE(group.texts, nullptr) << group.name;
        EXPECT_STREQ(group.texts[0].key, expected.firstKey) << group.name;
        EXPECT_STREQ(group.texts[group.count - 1].key, expected.lastKey) << group.name;
    }
    // The sum of the 25 counts. A text added to Rate, for instance, turns 5 into 6 and this total
    // into 788, so a changed count has to be confirmed in two places.
    EXPECT_EQ(total, 787);
}

// For these groups the position of an entry matters as well as its key, so the complete sequence
// is compared and not just the two ends.
TEST(BuiltinTexts, CodeGroupsKeepTheCodesInTableOrder)
{
    const std::vector<std::string> rate = {"10", "30", "50", "70", "90"};
    // The codes are not consecutive: index 1 holds "5", so an index into this group is not the pH
    // code itself.
    const std::vector<std::string> ph = {"0", "5", "6", "7", "8", "9"};
    // All Year comes first, then the four seasons, then the twelve months: 1 + 4 + 12 = 17, the
    // count given in kGroups.
    const std::vector<std::string> season = {"All Year", "Spring", "Summer", "Autumn", "Winter",
        "January", "February", "March", "April", "May", "June", "July", "August", "September",
        "October", "November", "December"};
    // Holds pointers to the vectors above, which live until the end of the test.
    const struct { const char* group; const std::vector<std::string>* keys; } codeGroups[] = {
        {"Rate", &rate}, {"PH", &ph}, {"Season", &season}};
    for (const auto& c : codeGroups) {
        const BuiltinTextGroup* group = FindGroup(c.group);
        ASSERT_NE(group, nullptr) << c.group;
        // Equal sizes are required before the loop, which uses one index for both sequences.
        ASSERT_EQ(group->count, static_cast<int>(c.keys->size())) << c.group;
        for (int i = 0; i < group->count; ++i)
            EXPECT_EQ(group->texts[i].key, (*c.keys)[i]) << c.group << " entry " << i;
    }
}

// Two keys that differ only in letter case count as duplicates here, although FindText itself
// tells them apart. A lookup that ignores case would otherwise have two candidates.
TEST(BuiltinTexts, KeysAreUniqueWithinTheirGroupIgnoringCase)
{
    // Declared outside the loop, so group names are compared across the whole table.
    std::set<std::string> groupNames;
    for (int g = 0; g < kBuiltinTextGroupCount; ++g) {
        const BuiltinTextGroup& group = kBuiltinTextGroups[g];
        EXPECT_TRUE(groupNames.insert(LowerAscii(group.name)).second) << group.name;
        // A new set for each group, so a key may be repeated in another group, as SelectDatabase
        // is in DB and Print.
        std::set<std::string> keys;
        for (int i = 0; i < group.count; ++i)
            EXPECT_TRUE(keys.insert(LowerAscii(group.texts[i].key)).second)
                << group.name << " / " << group.texts[i].key;
    }
}

// Guards the form of the keys, not their texts; the texts may hold characters beyond ASCII.
TEST(BuiltinTexts, KeysArePrintableAsciiOfAtMostTwentyCharacters)
{
    // Collected over all groups, to show at the end that the limit is really reached.
    size_t longest = 0;
    for (int g = 0; g < kBuiltinTextGroupCount; ++g) {
        const BuiltinTextGroup& group = kBuiltinTextGroups[g];
        for (int i = 0; i < group.count; ++i) {
            const std::string key = group.texts[i].key;
            // Adds the group and key to every failure message raised in this pass of the loop.
            SCOPED_TRACE(std::string(group.name) + " / " + key);
            // Must stop the test, since front and back below need at least one character.
            ASSERT_FALSE(key.empty());
            EXPECT_LE(key.size(), 20u);
            // Blanks are allowed inside a key, as in "all pics", but not at either end, where they
            // would be easy to miss in a lookup.
            EXPECT_NE(key.front(), ' ');
            EXPECT_NE(key.back(), ' ');
            for (char c : key) {
                // Letters, digits, the blank and five signs are accepted. A new key with another
                // sign, such as a full stop, fails here until the set is widened.
                const bool allowed = std::isalnum(static_cast<unsigned char>(c)) || c == ' ' ||
                                     c == '-' || c == '_' || c == '+' || c == '/' || c == '?';
                EXPECT_TRUE(allowed) << "character '" << c << "'";
            }
            longest = std::max(longest, key.size());
        }
    }
    // The longest key must have exactly 20 characters, so the limit above cannot be looser than
    // needed. ImportUserModProtect in ImportFV is one of that length; shortening the keys of this
    // length makes this line fail too.
    EXPECT_EQ(longest, 20u);
}

// The lookup respects letter case, blanks and signs, so tidying up the spelling of one of these
// keys breaks it. OpenTxt-7 is listed twice because DB and Print each have their own entry.
TEST(BuiltinTexts, KeysWithBlanksAndSignsAreSpeltAsTheWindowsAskForThem)
{
    const struct { const char* group; const char* key; } spellings[] = {
        {"Btn", "all pics"}, {"Btn", "in list"}, {"Btn", "Close+ShowPlant"}, {"Btn", "CancelBIG"},
        {"Menu", "Close all pics"}, {"Menu", "Reset window"}, {"Menu", "Select Plants"},
        {"Menu", "MarrowickWebSite"}, {"Msg", "add now?"}, {"Msg", "Browse or End"},
        {"Msg", "NoActiveList-All"}, {"Msg", "PicLib3 not found"}, {"Msg", "Select database"},
        {"Msg", "skip or cancel"}, {"PM", "scented/aromatic"}, {"PM", "scented or aromatic"},
        {"PM", "poisonous_short"}, {"PM", "NEED INFORMATION"}, {"PM", "semi-evergreen"},
        {"PM", "PHtolerance-2"}, {"List", "choose a list"}, {"List", "make new list"},
        {"Colour", "Select Colour"}, {"Pic", "date/time"}, {"Pic", "Release number"},
        {"Pic", "piclib_link"}, {"DB", "OpenTxt-7"}, {"Print", "OpenTxt-7"},
        {"ImportFV", "ImportUserModProtect"}, {"Season", "All Year"}};
    // An expectation, so one run reports every missing spelling.
    for (const auto& s : spellings)
        EXPECT_NE(FindText(s.group, s.key), nullptr) << s.group << " / " << s.key;
}

TEST(BuiltinTexts, EveryTextIsOneNonEmptyPrintableLine)
{
    for (int g = 0; g < kBuiltinTextGroupCount; ++g) {
        const BuiltinTextGroup& group = kBuiltinTextGroups[g];
        for (int i = 0; i < group.count; ++i) {
            // Comes before the string is built, because constructing std::string from a null
            // pointer is undefined.
            ASSERT_NE(group.texts[i].text, nullptr) << group.name << " / " << group.texts[i].key;
            const std::string text = group.texts[i].text;
            EXPECT_FALSE(text.empty()) << group.name << " / " << group.texts[i].key;
            // Line breaks are refused along with other controls, so a message of several lines has
            // to be put together from several entries.
            EXPECT_EQ(IsPrintableUtf8Line(text), 1) << group.name << " / " << group.texts[i].key;
        }
    }
}

// Tests the helper itself with known good and bad input, so that the check over the whole table is
// not passing merely because the helper accepts everything.
TEST(BuiltinTexts, PrintableLineCheckRefusesBreaksControlsAndBrokenUtf8)
{
    EXPECT_EQ(IsPrintableUtf8Line("Soil pH"), 1);
    // The literal is split because a hex escape takes in every hex digit that follows: written as
    // one piece, the C would become part of the escape after B0.
    EXPECT_EQ(IsPrintableUtf8Line("\xC2\xB0" "C"), 1);
    EXPECT_EQ(IsPrintableUtf8Line("two\r\nlines"), 0);
    EXPECT_EQ(IsPrintableUtf8Line("tab\there"), 0);
    // A two-byte character cut off after its first byte.
    EXPECT_EQ(IsPrintableUtf8Line("cut \xC3"), 0);
    // These three bytes decode to 2028, the line separator: 0x02, then 0x80, then 0x2028. They are
    // well formed, so only the check on the finished code refuses them.
    EXPECT_EQ(IsPrintableUtf8Line("\xE2\x80\xA8"), 0);
}

// In this group the key is also the displayed text. Rewording a season or month therefore means
// changing both, and the ordered list of codes above with them.
TEST(BuiltinTexts, SeasonTextsAreTheirKeys)
{
    const BuiltinTextGroup* season = FindGroup("Season");
    ASSERT_NE(season, nullptr);
    for (int i = 0; i < season->count; ++i)
        EXPECT_STREQ(season->texts[i].text, season->texts[i].key);
}

// The text is compared in full, so letter case, doubled blanks and the ampersand in entries such
// as "&Find Record" count.
struct QuotedTextCase { const char* group; const char* key; const char* text; };

// Wording that the windows, messages and reports quote where they use a text; several are joined
// to values, so their trailing blanks, colons and missing full stops matter.
const QuotedTextCase kUsedTexts[] = {
    {"Btn", "CompactNow", "Compact Now"},
    {"Btn", "SearchNow", "Search Now"},
    {"Btn", "ClearAll", "Clear All"},
    {"Btn", "Selected", "Selected"},
    {"Btn", "Listed", "Listed"},
    {"Btn", "references", "references"},
    {"Btn", "ClearAllLogs", "Clear All Logs"},
    {"Btn", "Close+ShowPlant", "Close + Show Plant"},
    {"Menu", "OpenDB", "Open Florivane database"},
    {"Menu", "ImportData", "Import plant data..."},
    {"Menu", "Report", "Report to HTML file ..."},
    {"Menu", "ConfigOptions", "Configuration Options..."},
    {"Menu", "Add", "Add"},
    {"Menu", "CancelAdd", "Cancel add new"},
    {"Menu", "Edit", "Edit"},
    {"Menu", "MenuPanel", "Show/hide Menu Panel"},
    {"Menu", "Keyvella", "Extra character key panel"},
    {"Menu", "Select Plants", "Select Plants"},
    {"Menu", "AddalltoList", "Add all results to List"},
    {"Menu", "Reset window", "Reset window panes"},
    {"Menu", "Close all pics", "Close all pictures"},
    {"Menu", "Glossary", "Glossary of Terms"},
    {"Menu", "PictureInfo", "Picture details"},
    {"Menu", "DeletePicture", "Delete picture record"},
    {"Menu", "SavePictureFile", "Save picture as file"},
    {"Menu", "RemoveLogRec", "Remove log entry"},
    {"Menu", "SlideShow", "Picture Slide Show"},
    {"Menu", "MaintainOrigin", "Maintain Origin Areas"},
    {"Msg", "FileExists", "A file of this name already exists! Do you wish to replace it?"},
    {"Msg", "DBOpenIncorrect3", "Incorrect main database file - this looks like it might be a picture library!"},
    {"Msg", "PicLib1 not found", "Picture library 1 ... database file not found!"},
    {"Msg", "Browse or Skip", "Browse to locate this picture database file (Yes) or else skip it (No)?"},
    {"Msg", "Select PicLib1", "Select Picture Library 1 database file"},
    {"Msg", "CompactReopenError", "There was a problem re-opening the database following the compact. Please check And re-start"},
    {"Msg", "SmallScreen-2", "Use small thumbnails  =  True"},
    {"Msg", "DuplicateName-1", "Duplicate botanical plant name!"},
    {"Msg", "DuplicateName-2", "A plant record with this name already exists in the database"},
    {"Msg", "DuplicateName-3", "- either change the name or cancel and check out the other one."},
    {"Msg", "Synonym-1", "This plant name is already used as a synonym for"},
    {"Msg", "Synonym-2", "plant."},
    {"Msg", "Synonym-3", "plants."},
    {"Msg", "no family", "family does not exist in the database!"},
    {"Msg", "add now?", "Do you want to add it now?"},
    {"Msg", "skip or cancel", "(or select - No to skip this record change, Cancel to continue editing)"},
    {"Msg", "DeletePM-1", "Are you sure you want to remove the plant record"},
    {"Msg", "DeletePM-2", "from the Master database?"},
    {"Msg", "MaintDelete-1", "Sorry, this plant family is still used by"},
    {"Msg", "MaintDelete-7", "plant records, so cannot be deleted right now."},
    {"Msg", "MaintDeleteHint", "(Hint: use Plant Selector to locate records using this value)"},
    {"Msg", "Error", "Florivane Error"},
    {"Msg", "SQLError", "SQL Query Error"},
    {"Msg", "MustBeNumeric", "Entered value must be Numeric!"},
    {"Msg", "PicLibNone-1", "There is no Picture Library"},
    {"Msg", "PicLibNone-2", "available in the currently open database."},
    {"Msg", "PicLibNone-3", "Any Import records will be skipped."},
    {"Msg", "NewPicRec", "Newer picture record for"},
    {"Msg", "ImportSamePicLib", "source file is same as the currently open library. It will be ignored for this run."},
    {"Msg", "UserMod", "This is a user modified record. Update it anyway?"},
    {"Msg", "OwnFile", "This is a Florivane system file. You cannot overwrite it!"},
    {"Msg", "NoListGiven", "No Plant List name given!"},
    {"Msg", "ReportMax", "A maximum of 200 plant records can be output to the report."},
    {"Msg", "PicResizeError", "Could not resize image - an error occured!"},
    {"Msg", "NoPicShow", "There are no picture libraries open, we cannot run the slide show."},
    {"Msg", "FindRecord", "Find Record"},
    {"Msg", "ImportLookupErr1", "You appear to be importing from a file based on a later release than the current database. You should update your database first, then try the import again."},
    {"Msg", "EmptyKeyField", "Empty key field - cannot save anything!"},
    {"TT", "AddNewRecord", "Add new record"},
    {"TT", "CancelAdd", "Cancel Add"},
    {"TT", "ChangeName", "Change name if required"},
    {"TT", "RefsIndNone", "no references"},
    {"DB", "OpenMainTitle", "Open Database - Main Plant Data File"},
    {"DB", "OpenPic3Title", "Open Database - Picture Link Library File"},
    {"DB", "OpenTxt-1", "Browse to select a new filename."},
    {"DB", "OpenTxt-2", "To also choose Picture Library files, select the box below, then 'Continue'."},
    {"DB", "OpenTxt-6", "'Continue' to choose the other Picture Libraries."},
    {"DB", "AlsoChangePics", "also check/change Picture Library files"},
    {"DB", "SelectDatabase", "Select database file"},
    {"PM", "plant page", "plant page"},
    {"PM", "data view", "data view"},
    {"PM", "select plants", "select plants"},
    {"PM", "TabResult", "select result"},
    {"PM", "poisonous", "poisonous/irritant"},
    {"PM", "spiny", "spiny/prickly"},
    {"PM", "scented/aromatic", "scented/aromatic"},
    {"PM", "designanduse", "design & use"},
    {"PM", "DesignUseNotes", "Design And Use Notes"},
    {"PM", "stemcolour", "stem/bark colour"},
    {"PM", "wet", "wet/waterlogged"},
    {"PM", "wetorwaterlogged", "wet or waterlogged"},
    {"PM", "PHpreference-2", "soil pH preference"},
    {"PM", "PHtolerance-2", "tolerant of soil pH"},
    {"PM", "originarea", "area of origin"},
    {"PM", "MinTemp", "minimum temperature"},
    {"PM", "MinTemp2", "min temperature"},
    {"PM", "prefers", "prefers pH:"},
    {"PM", "tolerates", "tolerates pH:"},
    {"PM", "Yes", "Y"},
    {"PM", "No", "N"},
    {"PM", "all", "all"},
    {"PM", "unknown", "unknown"},
    {"PM", "ft", "ft"},
    {"PM", "ins", "ins"},
    {"PM", "EnterImperial", "Enter as English Imperial / US Customary"},
    {"PM", "FreeTxt-3", "The characters * and ? are allowed as wildcard indicators"},
    {"PM", "SelectorResults", "Selector Results"},
    {"PM", "RecordsFound", "records found"},
    {"PM", "IncludeSynonyms", "include synonyms in Name search"},
    {"PM", "PlantFamily", "Plant Family"},
    {"PM", "SoilPH", "Soil pH"},
    {"Find", "FindPlantRecord", "Find Plant Record"},
    {"Find", "FindRecord", "&Find Record"},
    {"Find", "FindPrev", "Find &Prev"},
    {"Find", "FindNext", "Find &Next"},
    {"Find", "Find", "Find"},
    {"Find", "Photo", "Photo credit or note"},
    {"List", "listdetail", "list detail"},
    {"List", "listdetailbutton", "list detail"},
    {"List", "choose a list", "choose a list"},
    {"List", "make new list", "make new list"},
    {"List", "manage lists", "manage lists"},
    {"List", "SizeEdit", "Size  (text, 50)"},
    {"List", "Quantity", "Quantity  (num)"},
    {"List", "PlanRef", "Plan Ref"},
    {"List", "PlantListDetails", "Plant List Details"},
    {"List", "CancelChange", "cancel list change"},
    {"Colour", "ByCode", "by code"},
    {"Colour", "ClickToChange", "click to change"},
    {"Maint", "FamilyName", "family name:"},
    {"Maint", "SelectOrigin", "Select an Origin Area"},
    {"Maint", "MaintHead", "maintain common data"},
    {"Maint", "RecordLastUpdated", "record last updated"},
    {"Maint", "DataMaintenance", "Data Maintenance"},
    {"Pic", "User modified", "User modified record"},
    {"Pic", "PictureLibrary", "Picture Library"},
    {"Pic", "Link", "Link (to external image files)"},
    {"Pic", "piclib_1st", "1st"},
    {"Pic", "piclib_link", "Link"},
    {"Pic", "JPEGQualityEx", "0 = lowest, 10 = best (uses more disk space)"},
    {"Pic", "ResizePic", "Resize Picture"},
    {"Pic", "SelectPic", "Select picture file"},
    {"Pic", "File size", "File size"},
    {"Ref", "File", "File:"},
    {"Ref", "Other", "Other ref:"},
    {"Ref", "ReferencesFor", "References for "},
    {"Ref", "NOREFS", "NO REFERENCES"},
    {"Ref", "RefTarget", "Reference Target"},
    {"Ref", "AddRef", "Add Plant Reference"},
    {"Ref", "SelectPlant", "Select Target Plant"},
    {"Ref", "ConfirmDelete", "Sure you want to delete this reference?"},
    {"Config", "CurrentDBFiles", "current database files:"},
    {"Config", "CompactDatabase", "Compact Database"},
    {"Config", "Vacuuming", "...compacting"},
    {"Config", "ReducedBy", "done...reduced by"},
    {"ImportList", "FileOpenTitle", "Select Source file for Import"},
    {"Extract", "WinTitle", "Extract Plant Data"},
    {"Extract", "Finished", "Finished copying records to output extract database"},
    {"Extract", "CopyPM", "copying selected Plant Master Data records"},
    {"ImportFV", "WinTitle", "Import Plant Data"},
    {"ImportFV", "ImportUserModProtect", "Add new and update existing records when older, but do not change user modified plants"},
    {"ImportFV", "ImportDeletes", "Apply the Deletes Journal from the import file (WARNING: records may be deleted - see Help)"},
    {"ImportFV", "RecsRead", "Source records read"},
    {"ImportFV", "PMDeletes", "Applying deleted record journal to Plant Master"},
    {"ImportFV", "LookupData", "Importing look-up data tables"},
    {"Report", "WinTitle", "Create HTML Report"},
    {"Report", "RecsReported", "plant records reported"},
    {"DelLog", "WinTitle", "Journal Log of Deleted Records"},
    {"DelLog", "UserMod", "user modified"},
    {"DelLog", "EntireList", "ENTIRE LIST DELETED"},
    {"Print", "PlantDataSheet", "Plant Data Sheet (currently displayed plant)"},
    {"Print", "ListDetail", "Plant List (in detail with all data fields)"},
    {"Print", "ChooseSubject", "Choose a subject to print:"},
    {"Print", "Page", "Page"},
};

// Covers only the entries listed in kUsedTexts. An entry missing there can be reworded without
// failing this test, though the tests on joined texts may still notice it.
TEST(BuiltinTexts, TextsReadAsTheWindowsAndMessagesQuoteThem)
{
    for (const auto& c : kUsedTexts) {
        const BuiltinText* found = FindText(c.group, c.key);
        // A missing entry ends the test, since its text is read next. A wrong wording is only
        // recorded, so the remaining rows are still compared.
        ASSERT_NE(found, nullptr) << c.group << " / " << c.key;
        EXPECT_STREQ(found->text, c.text) << c.group << " / " << c.key;
    }
}

// Checks how the pieces fit together. A piece can look right alone and still give a doubled or
// missing blank once a number or name is put between its neighbours.
TEST(BuiltinTexts, MessagesJoinedFromPiecesReadAsSentences)
{
    // Gives a visible marker in place of a missing entry, so the failed comparison shows which
    // piece of the sentence is absent and no null pointer is read.
    const auto text = [](const char* group, const char* key) {
        const BuiltinText* found = FindText(group, key);
        return found == nullptr ? std::string("<missing>") : std::string(found->text);
    };
    // The blanks around the number come from the joining code, so the pieces must not bring their
    // own. Synonym-3 is the plural ending; Synonym-2 holds "plant." for a single one.
    EXPECT_EQ(text("Msg", "Synonym-1") + " 2 " + text("Msg", "Synonym-3"),
              "This plant name is already used as a synonym for 2 plants.");
    // MaintDelete-4 opens the sentence for growth habits and MaintDelete-1 the one for families.
    // The ending is worded without naming the kind of data, so it fits after either.
    EXPECT_EQ(text("Msg", "MaintDelete-4") + " 7 " + text("Msg", "MaintDelete-7"),
              "Sorry, this growth habit is still used by 7 plant records, so cannot be deleted right now.");
    EXPECT_EQ(text("Msg", "PicLibNone-1") + " 2 " + text("Msg", "PicLibNone-2"),
              "There is no Picture Library 2 available in the currently open database.");
    // This piece carries its own trailing blank, so the name follows directly. Trimming the entry
    // would join "for" to the plant name.
    EXPECT_EQ(text("Ref", "ReferencesFor") + "Rosa canina :", "References for Rosa canina :");
    // The same form as the title of the results panel, with the count between the dash and the
    // closing words.
    EXPECT_EQ(text("PM", "SelectorResults") + " - 12 " + text("PM", "RecordsFound"),
              "Selector Results - 12 records found");
    // The pieces come from two groups, Misc and Pic, so a change to the library's name in Pic also
    // alters this message.
    EXPECT_EQ(text("Misc", "NoAttached") + " " + text("Pic", "PictureLibrary") + " 2",
              "no attached file for Picture Library 2");
}

// The opposite rule to the sentence endings above: here the sign is added when the text is used,
// so the entry must stop before it.
TEST(BuiltinTexts, TextsJoinedToPunctuationDoNotCarryItTwice)
{
    // Texts that the program follows with "." or ". ".
    const struct { const char* group; const char* key; } beforeFullStop[] = {
        {"List", "SelectNew-1"}, {"List", "SelectNew-2"}, {"List", "SelectNew-3"},
        {"List", "Select-1"}, {"List", "Select-2"}, {"ImportList", "SelectOutList"}};
    for (const auto& c : beforeFullStop) {
        const BuiltinText* found = FindText(c.group, c.key);
        ASSERT_NE(found, nullptr) << c.group << " / " << c.key;
        const std::string text = found->text;
        // A full stop stored in the entry would print as two.
        EXPECT_NE(text.back(), '.') << c.group << " / " << c.key;
        // A trailing blank would leave a gap before the added full stop.
        EXPECT_NE(text.back(), ' ') << c.group << " / " << c.key;
    }
    // Texts that the program follows with ":", ": ", " :" or " = " and a value.
    const struct { const char* group; const char* key; } beforeColon[] = {
        {"Menu", "Record"}, {"Pic", "Release number"}, {"Pic", "Record ID"}, {"Pic", "size"},
        {"Pic", "date/time"}, {"Pic", "Plant name"}, {"Pic", "Caption"}, {"Misc", "DatabaseFiles"},
        {"Misc", "DataRelease"}, {"Status", "AvailableRecords"}, {"Status", "pictures"},
        {"List", "ListedPlants"}, {"List", "PlantListDetails"}, {"Maint", "RecordLastUpdated"},
        {"Maint", "IncludedIn"}, {"Maint", "AndIn"}, {"Maint", "comment"}, {"Colour", "colourcode"},
        {"Colour", "ColourSamples"}, {"Config", "SettingsFile"}, {"Extract", "SelectOutput"},
        {"Extract", "RecsExtracted"}, {"ImportFV", "RecsRead"}, {"ImportFV", "RecsImported"},
        {"PM", "CommonName"}, {"PM", "family"}, {"PM", "MainColours"}, {"PM", "preference"},
        {"PM", "tolerance"}, {"Msg", "SQLError"}};
    // Not every label belongs in this list. Some entries store their colon, such as FamilyName in
    // Maint with "family name:", and would fail here; add an entry only when the sign is supplied
    // where it is used.
    for (const auto& c : beforeColon) {
        const BuiltinText* found = FindText(c.group, c.key);
        ASSERT_NE(found, nullptr) << c.group << " / " << c.key;
        const std::string text = found->text;
        // Catches a doubled colon, as in "size::", when the sign is added to the text.
        EXPECT_NE(text.back(), ':') << c.group << " / " << c.key;
        // Some uses put a blank before the sign, so one stored in the text would appear twice.
        EXPECT_NE(text.back(), ' ') << c.group << " / " << c.key;
    }
}

}  // namespace
