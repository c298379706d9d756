// The language text table: lookups in any letter case, texts not found, language files laid
// over the English texts in both encodings, and templates written and read back.
#include "database/files_in_use.h"
#include "database/sql_helpers.h"
#include "frame/builtin_texts.h"
#include "frame/language_table.h"
#include "frame/month_abbreviations.h"
#include "platform/special_folders.h"
#include "support/file_bytes.h"
#include "support/requesters.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using testsupport::ReadBytes;
using testsupport::WriteBytes;

// Folds only the letters A to Z, whatever the locale, and leaves bytes from 0x80 up alone, so
// UTF-8 sequences in a key or text survive. It works on its own copy, and the built-in names
// passed in stay as they are.
std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The counterpart of Lower, with the same limit to ASCII letters. The template test also uses it
// to check that keys are written in capitals.
std::string Upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The language table is shared by the whole program, so each test starts from the English texts
// and puts them back when it ends; otherwise a translation loaded by one test would show up in the
// next.
class LanguageTexts : public ::testing::Test {
public:
    void SetUp() override { LoadLanguage(""); }
    void TearDown() override { LoadLanguage(""); }
    testsupport::ScratchFolder folder;
};

TEST_F(LanguageTexts, EveryBuiltInKeyIsFoundInAnyLetterCase)
{
    // Counts the keys over all groups while looking each one up, so that the table's own totals
    // can be compared afterwards. The lookups alone would not notice a surplus entry in the table.
    int keys = 0;
    for (int g = 0; g < kBuiltinTextGroupCount; ++g) {
        const BuiltinTextGroup& group = kBuiltinTextGroups[g];
        for (int k = 0; k < group.count; ++k, ++keys) {
            const BuiltinText& text = group.texts[k];
            // Three spellings are tried: as built in, then group and key folded in opposite
            // directions, so a lookup that ignores case for only one of the two names fails here.
            EXPECT_EQ(LookupText(group.name, text.key), text.text) << group.name << "/" << text.key;
            EXPECT_EQ(LookupText(Lower(group.name), Upper(text.key)), text.text) << group.name << "/" << text.key;
            EXPECT_EQ(LookupText(Upper(group.name), Lower(text.key)), text.text) << group.name << "/" << text.key;
        }
    }
    EXPECT_EQ(LanguageTable.LanguageKeyCount, keys);
    EXPECT_EQ(LanguageTable.LanguageGroupCount, kBuiltinTextGroupCount);
}

TEST_F(LanguageTexts, LookupCases)
{
    struct Case {
        const char* group;
        const char* key;
        const char* expected;
    };
    // The rows for texts not found include near misses: "FindLoc" is one letter short of a real
    // key and "FindLocks" one too long, so a comparison by prefix would fail. An empty key, an
    // empty group and a key starting with a non-ASCII letter must also give the not-found text.
    const Case cases[] = {
        {"Msg", "FindLock", "Unable to locate plant record while the current one is being changed."},
        {"MSG", "findlock", "Unable to locate plant record while the current one is being changed."},
        {"mSg", "FINDlock", "Unable to locate plant record while the current one is being changed."},
        {"btn", "cancelbig", "CANCEL"},
        {"Find", "Find", "Find"},
        {"Find", "FindNext", "Find &Next"},
        {"Find", "FindPrev", "Find &Prev"},
        {"Rate", "50", "medium"},
        {"PH", "0", "Any"},
        {"Msg", "NoSuchKey", TextNotFound},
        {"Msg", "FindLoc", TextNotFound},
        {"Msg", "FindLocks", TextNotFound},
        {"Msg", "", TextNotFound},
        {"NoSuchGroup", "FindLock", TextNotFound},
        {"", "", TextNotFound},
        {"Msg", "\xC3\x89tiquette", TextNotFound},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LookupText(c.group, c.key), c.expected) << c.group << "/" << c.key;
    // The rows above compare with the constant itself and would pass whatever it said, so its
    // wording is pinned here.
    EXPECT_EQ(std::string(TextNotFound), "##### String not found! #####");
}

TEST_F(LanguageTexts, LanguageFileOverridesOnlyTheKeysItHas)
{
    const std::string path = folder.file("Deutsch.lang");
    // One file holds many variations: a byte order mark, a blank line, names in other letter
    // cases, blanks after a value, an equals sign without blanks, an unknown key, a key under an
    // unknown group and an empty value. The literal is split after \x9F because the following "e"
    // would otherwise be read as another hex digit.
    WriteBytes(path, "\xEF\xBB\xBF\r\n[BTN]\r\nCLOSE = Schlie\xC3\x9F" "en  \r\ncancelbig=ABBRECHEN\r\nNoSuchKey = x\r\n"
                     "[Nowhere]\r\nClose = y\r\n[msg]\r\nQuitWarn =\r\n");
    {
        testsupport::ScriptedRequesters requesters(false);
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        ASSERT_EQ(LoadLanguage(path), 1);
        ASSERT_EQ(requesters.calls().size(), 1u);
        EXPECT_EQ(requesters.calls()[0].text.substr(0, 2), "2 ") << "the unknown key and the key of the unknown group";
    }
    EXPECT_EQ(LookupText("Btn", "Close"), "Schlie\xC3\x9F" "en");
    EXPECT_EQ(LookupText("Btn", "CancelBIG"), "ABBRECHEN");
    // The file has no SaveBIG, so the English text stays in place under the translated ones.
    EXPECT_EQ(LookupText("Btn", "SaveBIG"), "SAVE");
    EXPECT_EQ(LookupText("Btn", "NoSuchKey"), TextNotFound);
    // A key with nothing after its equals sign counts as translated: the lookup gives an empty
    // text, not the English one and not the not-found text.
    EXPECT_EQ(LookupText("Msg", "QuitWarn"), "");
    EXPECT_EQ(LookupText("Menu", "Exit"), "Exit");

    // An empty path drops the translations and brings the English texts back.
    ASSERT_EQ(LoadLanguage(""), 1);
    EXPECT_EQ(LookupText("Btn", "Close"), "Close");

    // This file has no byte order mark, and its byte E9 followed by "t" is not valid UTF-8. It has
    // to be read in a single-byte encoding and converted, so E9 comes back as the two bytes C3 A9.
    WriteBytes(path, "[Btn]\r\nClose = Fermer l'\xE9t\xE9\r\n");
    ASSERT_EQ(LoadLanguage(path), 1);
    EXPECT_EQ(LookupText("Btn", "Close"), "Fermer l'\xC3\xA9t\xC3\xA9");

    // A missing file still returns 1 and leaves the English texts. The French text loaded just
    // before must be gone, so the table is reset even when there is nothing to read.
    ASSERT_EQ(LoadLanguage(folder.file("missing.lang")), 1);
    EXPECT_EQ(LookupText("Btn", "Close"), "Close");
    // The compared ending is 22 characters long: 10 for "/language/" and 12 for "Deutsch.lang".
    // The folder in front depends on where the program runs and is left out.
    EXPECT_EQ(LanguageFilePath("Deutsch").substr(LanguageFilePath("Deutsch").size() - 22), "/language/Deutsch.lang");
}

// A large language file: every key translated, one text of fifty million characters and
// 300,000 keys the program does not know spread over its groups, a key given twice and a group
// given twice. The translations are kept, the long text and the unknown keys are left out with
// one message that counts them, and the English text stands in for the long one.
TEST_F(LanguageTexts, ALargeLanguageFileKeepsItsTranslationsAndTellsOnceWhatWasLeftOut)
{
    constexpr int UnknownKeys = 300000;
    constexpr std::size_t LongText = 50000000;
    const std::string path = folder.file("Large.lang");
    {
        std::ofstream out(path, std::ios::binary);
        out << "\xEF\xBB\xBF\r\n";
        int unknown = 0;
        for (int g = 0; g < kBuiltinTextGroupCount; ++g) {
            const BuiltinTextGroup& group = kBuiltinTextGroups[g];
            out << "[" << group.name << "]\r\n";
            // Each group writes up to a running total, so rounding loses no key: with 7 groups the
            // first would stop at 42857 and the last at exactly 300000. The product is an int,
            // which holds for up to about 7,150 groups.
            for (const int end = UnknownKeys * (g + 1) / kBuiltinTextGroupCount; unknown < end; ++unknown)
                out << "Unknown" << unknown << " = text " << unknown << "\r\n";
            for (int k = 0; k < group.count; ++k) {
                out << group.texts[k].key << " = ";
                // Only the first key of the first group gets the long text. Every other text is
                // the English one with "~" in front, so a lookup that fell back to English can be
                // told from a translated one.
                if (g == 0 && k == 0)
                    out << std::string(LongText, 'w');
                else
                    out << "~" << group.texts[k].text;
                out << "\r\n";
            }
        }
        // Both groups and both keys were already written above, so these are the repeats. The
        // first translation must win: Close is expected as "~Close" below, not "again".
        out << "[Btn]\r\nClose = again\r\n[Msg]\r\nFindLock = again\r\n";
    }
    testsupport::ScriptedRequesters requesters(false);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    ASSERT_EQ(LoadLanguage(path), 1);

    const BuiltinTextGroup& first = kBuiltinTextGroups[0];
    const std::string shown = LookupText(first.name, first.texts[0].key);
    // Compared inside EXPECT_TRUE and reported by size, because EXPECT_EQ would print both texts
    // on a failure, and one of them could be fifty million characters long.
    EXPECT_TRUE(shown == first.texts[0].text) << "the long text does not stand in English: " << shown.size() << " bytes";
    int translated = 0;
    // Starts at the second key in the first group, since the first key there carries the long text
    // and was checked above.
    for (int g = 0; g < kBuiltinTextGroupCount; ++g)
        for (int k = g == 0 ? 1 : 0; k < kBuiltinTextGroups[g].count; ++k) {
            const BuiltinText& text = kBuiltinTextGroups[g].texts[k];
            std::string expected = "~" + std::string(text.text);
            // Values lose their trailing blanks when read, so the expected text loses them too.
            // Leading blanks of the English text are kept, because the "~" stands before them.
            expected.erase(expected.find_last_not_of(' ') + 1);
            translated += LookupText(kBuiltinTextGroups[g].name, text.key) == expected ? 1 : 0;
        }
    EXPECT_EQ(translated, LanguageTable.LanguageKeyCount - 1);
    EXPECT_EQ(LookupText("Btn", "Close"), "~Close");
    for (const char* unknown : {"Unknown0", "Unknown150000", "Unknown299999"})
        EXPECT_EQ(LookupText("Btn", unknown), TextNotFound) << unknown;
    // Looks at every stored text, not just the long one's key, so an oversized text kept under
    // another entry would be found. The bound is 16384 bytes.
    for (const std::string& text : LanguageTable.LanguageTexts)
        EXPECT_LE(text.size(), 4096u * 4);
    ASSERT_EQ(requesters.calls().size(), 1u) << "one message for everything left out";
    const std::string message = requesters.calls()[0].text;
    // The message starts with the count of entries left out: 300000 unknown keys, the long text
    // and the repeated Close and FindLock, 300003 in all.
    EXPECT_EQ(message.substr(0, message.find(' ')), std::to_string(UnknownKeys + 3));
    EXPECT_NE(message.find(path), std::string::npos) << message;
    std::filesystem::remove(path);
}

TEST_F(LanguageTexts, TemplateHasTheHeaderPaddedKeysAndReadsBackAsTheSameTable)
{
    const std::string language = folder.file("Deutsch.lang");
    WriteBytes(language, "\xEF\xBB\xBF[Btn]\r\nClose = Schlie\xC3\x9F" "en\r\n[Msg]\r\nFindLock = Gesperrt.\r\n");
    ASSERT_EQ(LoadLanguage(language), 1);
    const std::string templateFile = folder.file("template.lang");
    WriteLanguageFile(templateFile);

    const std::string bytes = ReadBytes(templateFile);
    // The first 45 bytes are the byte order mark, the three comment lines, a blank line and the
    // first group heading, so the order of the header is fixed as well as its words.
    EXPECT_EQ(bytes.substr(0, 45), "\xEF\xBB\xBF;\r\n; Florivane Language File\r\n;\r\n\r\n[BTN]\r\n");
    // CLOSE has 5 letters and is padded with 15 blanks to 20; ADDNEW1 and FINDLOCK below follow
    // the same sum with 13 and 12.
    EXPECT_NE(bytes.find("\r\nCLOSE" + std::string(15, ' ') + " = Schlie\xC3\x9F" "en\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\nADDNEW1" + std::string(13, ' ') + " = Add\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n\r\n[MSG]\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\nFINDLOCK" + std::string(12, ' ') + " = Gesperrt.\r\n"), std::string::npos);
    // The search begins after the mark at the start of the file; a second one further on would
    // become part of a line.
    EXPECT_EQ(bytes.find("\xEF\xBB\xBF", 3), std::string::npos);

    // Keys sorted in each group, " = " at character 21 unless the key is 20 characters or longer.
    std::stringstream lines(bytes.substr(3));
    std::string line, previousKey;
    int keyLines = 0;
    while (std::getline(lines, line)) {
        // getline splits at the line feed only, so the carriage return is still at the end of the
        // line.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[') {
            // The order starts afresh in each group. An empty previous key sorts before any other,
            // so the first key of a group passes.
            previousKey.clear();
            continue;
        }
        ++keyLines;
        const auto equals = line.find(" = ");
        ASSERT_NE(equals, std::string::npos) << line;
        std::string key = line.substr(0, equals);
        key.erase(key.find_last_not_of(' ') + 1);
        if (key.size() < 20)
            EXPECT_EQ(equals, 20u) << line;
        else
            EXPECT_EQ(equals, key.size()) << line;
        EXPECT_EQ(key, Upper(key)) << line;
        // The comparison is strict, so a key written twice in one group fails as well as one out
        // of order.
        EXPECT_LT(previousKey, key) << line;
        previousKey = key;
    }
    EXPECT_EQ(keyLines, LanguageTable.LanguageKeyCount);

    // Read back, every text comes back; blanks at either end of a text are not kept by the file
    // format (values lose them when read).
    LanguageTableRecord written = LanguageTable;
    for (std::string& text : written.LanguageTexts) {
        text.erase(0, text.find_first_not_of(" \t") == std::string::npos ? text.size() : text.find_first_not_of(" \t"));
        // For a text that is now empty the search gives npos, and npos + 1 wraps to 0, so the
        // erase is harmless.
        text.erase(text.find_last_not_of(" \t") + 1);
    }
    // Goes back to English first, so the translations compared below can only have come from the
    // template and not from the earlier load.
    ASSERT_EQ(LoadLanguage(""), 1);
    ASSERT_EQ(LoadLanguage(templateFile), 1);
    EXPECT_EQ(LanguageTable.LanguageKeys, written.LanguageKeys);
    EXPECT_EQ(LanguageTable.LanguageTexts, written.LanguageTexts);
    EXPECT_EQ(LookupText("Btn", "Close"), "Schlie\xC3\x9F" "en");
}

// The template of the built-in English texts is compared byte for byte with the reference file
// tests/frame/data/language_template.lang, so any change to a built-in text, key, group or to the
// template's layout shows here. On a mismatch the written template is left beside the test program
// as language_template.lang; after reading its difference from the reference, a deliberate change
// is made the new reference by copying it over:
//   cp build/tests/language_template.lang tests/frame/data/language_template.lang
TEST_F(LanguageTexts, BuiltInTemplateMatchesTheReferenceFile)
{
    const std::string reference = ReadBytes(std::string(TEST_SOURCE_DIR) + "/frame/data/language_template.lang");
    const std::string written = folder.file("template.lang");
    WriteLanguageFile(written);
    const std::string bytes = ReadBytes(written);
    // Raw bytes are compared, so line endings and the byte order mark count too.
    if (bytes != reference) {
        const std::string kept = platform::ProgramFolder() + "language_template.lang";
        WriteBytes(kept, bytes);
        ADD_FAILURE() << "the template differs from the reference file; it is kept as " << kept;
    }
}

TEST_F(LanguageTexts, FailedTemplateWriteLeavesWhatWasThere)
{
    // A folder already has the target's name, so no file can be put there. The file inside it
    // shows whether the attempt disturbed the folder.
    const std::string folderTarget = folder.file("a folder.lang");
    std::filesystem::create_directory(folderTarget);
    WriteBytes(folderTarget + "/inside", "kept");
    WriteLanguageFile(folderTarget);
    EXPECT_EQ(ReadBytes(folderTarget + "/inside"), "kept");
    // Counts what lies beside the target: a single entry means the failed write left no partial or
    // temporary file behind.
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        entries += entry.exists() ? 1 : 0;
    EXPECT_EQ(entries, 1);

    const std::string settings = folder.file("Florivane.prefs");
    WriteBytes(settings, "[Config]\r\n");
    // While a file is registered as in use, the writer must leave it alone, although the disk
    // itself would allow the write.
    RegisterFileInUse(settings);
    WriteLanguageFile(settings);
    ForgetFileInUse(settings);
    EXPECT_EQ(ReadBytes(settings), "[Config]\r\n");
}

TEST_F(LanguageTexts, ATemplateThatCannotBeWrittenIsToldOnce)
{
    // A file the program uses, under a name that needs no extension added.
    const std::string inUse = folder.file("in use.lang");
    WriteBytes(inUse, "[Config]\r\n");
    RegisterFileInUse(inUse);
    // Two different reasons for failure: the parent folder does not exist, and the program is
    // using the file.
    const std::string targets[] = {folder.file("missing/folder.lang"), inUse};
    for (const std::string& target : targets) {
        testsupport::ScriptedRequesters requesters(false);
        // The answers are taken in order: the first is the file name for the save requester, the
        // second closes the error message.
        runtime::ScriptRequesterAnswer(target);
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        SaveLanguageTemplate();
        ASSERT_EQ(requesters.calls().size(), 2u) << target;
        EXPECT_EQ(requesters.calls()[1].title, LookupText("Msg", "Error"));
        EXPECT_EQ(requesters.calls()[1].text, LookupText("Msg", "TemplateNotWritten"));
    }
    ForgetFileInUse(inUse);
    EXPECT_EQ(ReadBytes(inUse), "[Config]\r\n");
    // The failed write must not have created the missing parent folder either.
    EXPECT_FALSE(std::filesystem::exists(folder.file("missing")));
}

TEST_F(LanguageTexts, SavingATemplateAsksForANameAndAddsTheExtension)
{
    testsupport::ScriptedRequesters requesters(false);
    struct Case {
        std::string answer;
        std::string written;
    };
    // The check for the extension minds letter case, so "capitals.LANG" gets a second ending and
    // becomes "capitals.LANG.lang". An empty answer stands for no name chosen and writes nothing.
    const Case cases[] = {
        {folder.file("plain"), folder.file("plain.lang")},
        {folder.file("named.lang"), folder.file("named.lang")},
        {folder.file("capitals.LANG"), folder.file("capitals.LANG.lang")},
        {"", ""},
    };
    for (const auto& c : cases) {
        runtime::ScriptRequesterAnswer(c.answer);
        SaveLanguageTemplate();
        if (!c.written.empty())
            EXPECT_EQ(ReadBytes(c.written).substr(0, 6), "\xEF\xBB\xBF;\r\n") << c.answer;
    }
    // Four answers gave four requesters, so no save was followed by an error message.
    ASSERT_EQ(requesters.calls().size(), 4u);
    EXPECT_EQ(requesters.calls()[0].kind, "save");
    EXPECT_EQ(requesters.calls()[0].title, "Save language template");
    EXPECT_EQ(requesters.calls()[0].text, "");
    EXPECT_EQ(requesters.calls()[0].filter, "Language file (*.lang)|*.lang");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        files += entry.is_regular_file() ? 1 : 0;
    // Three files for four answers: the empty one produced none.
    EXPECT_EQ(files, 3);
}

}  // namespace

namespace {

TEST_F(LanguageTexts, MonthAbbreviationsComeFromTheMonthNamesOfTheLanguage)
{
    BuildMonthAbbreviations();
    EXPECT_EQ(MonthAbbreviations, "Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec");
    // The day loses its leading zero, the month number picks its entry from the list, and the time
    // is carried over unchanged.
    EXPECT_EQ(FormatDbDateTime("2013-03-05 14:03:09"), "5-Mar-2013 14:03:09");

    const std::string path = folder.file("short.lang");
    // January is shorter than three letters and is used whole. The other two have a two-byte
    // letter near the cut, which shows whether characters or bytes are counted.
    WriteBytes(path, "\xEF\xBB\xBF[Season]\r\nJanuary = J\r\nFebruary = F\xC3\xA9vrier\r\nMarch = M\xC3\xA4rz\r\n");
    ASSERT_EQ(LoadLanguage(path), 1);
    BuildMonthAbbreviations();
    // Each name is cut to three characters, so "Fév" takes 4 bytes. The 15 bytes compared are 2
    // for January, 5 each for February and March with their commas, and 3 for April, which the
    // file leaves in English.
    EXPECT_EQ(MonthAbbreviations.substr(0, 15), "J,F\xC3\xA9v,M\xC3\xA4r,Apr");
    EXPECT_EQ(FormatDbDateTime("2020-01-09 08:00:00"), "9-J-2020 08:00:00");
    // The list is a global that the fixture does not reset; reloading the language in TearDown
    // would leave these shortened names standing.
    MonthAbbreviations.clear();
}

}  // namespace
