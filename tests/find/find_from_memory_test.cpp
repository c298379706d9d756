// The finder answers from the plant names in memory: its hits and their order against sqlite3
// running the finder's condition on the same file, for a table of typed texts across every option
// combination; the names read again after the file changed (by the program or another process, or
// another file opened), but followed in place after the program's own plant saves, adds and
// deletes; a pattern longer than SQLite takes failing as the query does.
#include "find_fixture.h"

#include "find/find_conditions.h"
#include "find/find_numbers.h"
#include "find/find_plant_window.h"
#include "find/find_state.h"
#include "plants/plant_delete_copy.h"
#include "plants/plant_editing.h"
#include "plants/plant_name_index.h"
#include "plants/plant_state.h"
#include "plants/plants_numbers.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "runtime/events.h"
#include "runtime/requesters.h"
#include "support/requesters.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

namespace findtest {
namespace {

// More plants beside the fixture's: equal SortNames (rowids out of name order), NULL SortNames
// and names, accents and non-ASCII case, hybrids and graft chimaeras, cultivars and apostrophes,
// "%" and "_" in names, names whose bytes are not UTF-8 (a lone Latin-1 byte, a stray
// continuation byte, an overlong form), a NUL inside a name, blobs, an empty name.
const char* const kMoreSql = R"SQL(
INSERT INTO Plant_Master (rowid, Name, SortName, Common_name, synonym) VALUES
 (40, 'Salix x rubens', 'salix rubens', 'hybrid crack willow, x rubens', NULL),
 (35, 'x Fatshedera lizei ''Variegata''', 'fatshedera lizei variegata', NULL, 'x Fatshedera, Fatshedera lizei'),
 (30, '+ Laburnocytisus adamii', 'laburnocytisus adamii', 'adam''s laburnum', '+ Laburnocytisus, Cytisus adamii'),
 (31, 'X Cuprocyparis leylandii', 'cuprocyparis leylandii', 'leyland cypress', 'x Cupressocyparis leylandii'),
 (50, 'Tie b', 'tie', 'tie plant', NULL),
 (45, 'Tie a', 'tie', 'tie plant, rosa tie', 'Rosa tie'),
 (47, 'Tie c', 'tie', NULL, 'tie, tie c'),
 (90, 'Rosa canina x', 'rosa canina', NULL, NULL),
 (60, 'Nullsort one', NULL, 'null common', NULL),
 (55, 'Nullsort two', NULL, NULL, 'Rosa nulla'),
 (70, 'Échinacea purpurea', 'echinacea purpurea', 'coneflower, Édel', NULL),
 (71, 'échinacea pallida', 'echinacea pallida', NULL, 'Échinacea x pallida, x Échinacea'),
 (72, 'Straße grass', 'strasse grass', 'STRASSE, straße', NULL),
 (73, 'ÄPFEL', 'äpfel', 'äpfel baum', NULL),
 (80, 'Rosa 100% red', 'rosa 100 red', 'rose_red, 50% rose', NULL),
 (81, 'Rosa_underscore', 'rosa underscore', NULL, 'Rosa%wild'),
 (85, 'Rosa ''O''Hara''', 'rosa ohara', 'o''hara rose', NULL),
 (86, 'Rosa, canina', 'rosa, canina', 'rose, , canina', ', x rosa'),
 (95, CAST(X'526F7361E9' AS TEXT), CAST(X'726F7361E9' AS TEXT), CAST(X'69767900616263' AS TEXT), NULL),
 (96, CAST(X'526F736180' AS TEXT), 'rosa', NULL, CAST(X'526F7361C0AF' AS TEXT)),
 (97, X'526F73616220', X'726F7361', X'697679', X'526F7361'),
 (98, '', '', '', ''),
 (74, 'Sortorder e', 'sortorder é', NULL, NULL),
 (75, 'Sortorder a', 'sortorder ā', NULL, NULL),
 (99, 'ROSA GALLICA', 'ROSA GALLICA', 'FRENCH ROSE, APOTHECARY''S ROSE', 'ROSA RUBRA');
)SQL";

// The typed texts, each tried with every option combination.
const char* const kTexts[] = {
    "rosa", "ROSA", "Rosa c", "r", "x", "X", "xa", "x fatshedera", "fatshedera", "fatshedera lizei", "+ lab",
    "laburnocytisus", "+", "x rubens", "rubens", "salix x rubens", "x cupressocyparis", "cuprocyparis", "é", "É",
    "échinacea", "x échinacea", "ß", "straße", "STRASSE", "äpfel", "ÄPFEL", "%", "_", "ro_a", "%a", "r%a", "*",
    "ros*na", "*rose", "rosa 'alb", "'", "o'hara", "rosa 'o'", "cook's", "ivy", "rose", "tie", "tie c", "a",
    "100%", "50% rose", "rose_red", "_x", "x_", "rosa_", "rosa\xC2\x80", "rosa\xEF\xBF\xBD", "null", "hedera lizei",
    ",", ", canina", "canina", "e", "rosa%wild", "french rose", "sortorder",
};

class FindFromMemory : public FindWindowTest {
protected:
    void SetUp() override
    {
        FindWindowTest::SetUp();
        ASSERT_EQ(testsupport::Sqlite3(path_, kMoreSql), "");
        LoadAllRecordIds();
    }

    // The rowids of the finder's query for each case through sqlite3, in one run: one list a case.
    std::vector<std::vector<long long>> SqliteFinds(const std::vector<std::string>& wheres) const
    {
        const std::string script = path_ + ".finds.sql";
        {
            std::ofstream out(script, std::ios::binary);
            for (std::size_t i = 0; i < wheres.size(); ++i)
                out << "SELECT '#" << i << "';\nSELECT rowid FROM Plant_Master WHERE " << wheres[i]
                    << " ORDER BY SortName;\n";
        }
        const std::string output = testsupport::RunCommand("sqlite3 -bail " + testsupport::ShellQuote(path_) +
                                                           " < " + testsupport::ShellQuote(script) + " 2>&1");
        std::filesystem::remove(script);
        std::vector<std::vector<long long>> finds;
        for (const std::string& line : Lines(output)) {
            if (!line.empty() && line[0] == '#')
                finds.emplace_back();
            else if (!finds.empty())
                finds.back().push_back(std::stoll(line));
        }
        return finds;
    }

    static std::vector<long long> Find(const std::string& text, int what, int how, int synonyms)
    {
        std::vector<std::int64_t> ids;
        EXPECT_EQ(FindPlantIds(text, what, how, synonyms, ids), 1) << text;
        return {ids.begin(), ids.end()};
    }

    // Every typed text with every option combination, found from memory and by sqlite3 on the
    // file; returns how many cases had hits.
    int ExpectEveryCaseAsTheQuery() const
    {
        struct Case {
            std::string text;
            int what, how, synonyms;
        };
        std::vector<Case> cases;
        std::vector<std::string> wheres;
        for (const char* text : kTexts)
            for (int what = FindWhatNone; what <= FindWhatEither; ++what)
                for (int how = FindHowNone; how <= FindHowWholeName; ++how)
                    for (int synonyms = 0; synonyms <= 1; ++synonyms) {
                        cases.push_back({text, what, how, synonyms});
                        wheres.push_back(BuildFindCondition(PrepareFindText(text, how), what, how, synonyms));
                    }
        const std::vector<std::vector<long long>> expected = SqliteFinds(wheres);
        EXPECT_EQ(expected.size(), cases.size());
        int found = 0;
        for (std::size_t i = 0; i < cases.size() && i < expected.size(); ++i) {
            const Case& c = cases[i];
            EXPECT_EQ(Find(c.text, c.what, c.how, c.synonyms), expected[i])
                << "\"" << c.text << "\" what " << c.what << " how " << c.how << " synonyms " << c.synonyms << ": "
                << wheres[i];
            found += expected[i].empty() ? 0 : 1;
        }
        return found;
    }
};

// Shows the plant of `rowid` on the data view.
void ShowPlant(std::int64_t rowid)
{
    RecordSetPositions[RecordSetAll] = FindRecordInSet(RecordSetAll, rowid);
    ShowPlantRecord(RecordSetAll, StepCurrent);
}

// Saves the plant of `rowid` through the edit form with `control` set to `text`; `answers` are
// the messages' answers, one for each message expected.
void SavePlant(std::int64_t rowid, int control, const std::string& text, std::vector<int> answers = {})
{
    ShowPlant(rowid);
    ToggleEditMode();
    runtime::SetControlText(control, text);
    testsupport::ScriptedRequesters requesters(false);
    for (int answer : answers)
        runtime::ScriptRequesterAnswer(answer);
    SaveOrDeleteRecord();
    EXPECT_EQ(requesters.calls().size(), answers.size()) << text;
}

TEST_F(FindFromMemory, TheHitsAndTheirOrderAreThoseOfTheQueryForEveryTextAndOption)
{
    const int found = ExpectEveryCaseAsTheQuery();
    const int cases = static_cast<int>(std::size(kTexts)) * 32;
    // The table holds both kinds of case, and the ties, NULLs and odd bytes reach the hits.
    EXPECT_GT(found, cases / 3);
    EXPECT_EQ(Find("tie", FindWhatBotanical, FindHowStartingWith, 0), (std::vector<long long>{45, 47, 50}));
    EXPECT_EQ(Find("nullsort", FindWhatBotanical, FindHowStartingWith, 0), (std::vector<long long>{55, 60}));
    EXPECT_EQ(Find("rosa\xEF\xBF\xBD", FindWhatBotanical, FindHowWholeName, 1), (std::vector<long long>{96, 95}));
    EXPECT_EQ(Find("sortorder", FindWhatBotanical, FindHowStartingWith, 0), (std::vector<long long>{74, 75}));
}

TEST_F(FindFromMemory, AFileInUtf16IsFoundInItsOwnTextOrder)
{
    const std::string utf8 = path_;
    path_ += ".utf16";
    CloseDatabaseConnection(DbMain);
    ASSERT_EQ(testsupport::RunCommand("(echo \"PRAGMA encoding = 'UTF-16le';\"; sqlite3 " + testsupport::ShellQuote(utf8) +
                                      " .dump) | sqlite3 " + testsupport::ShellQuote(path_) + " 2>&1"),
              "");
    ASSERT_EQ(testsupport::Sqlite3(path_, "PRAGMA encoding;"), "UTF-16le\n");
    ASSERT_EQ(OpenDatabaseConnection(DbMain, path_), 1);
    EXPECT_GT(ExpectEveryCaseAsTheQuery(), 0);
    // "ā" sorts before "é" in UTF-16, after it in UTF-8 (the copy numbered its rows anew).
    EXPECT_EQ(Find("sortorder", FindWhatBotanical, FindHowStartingWith, 0),
              SqliteRowIds("SELECT rowid FROM Plant_Master WHERE Name IN ('Sortorder a', 'Sortorder e') ORDER BY "
                           "Name;"));
    // A plant renamed by the program goes to its place in the file's own order: "ē" between "ā"
    // and "é" in UTF-16, after both in UTF-8.
    LoadAllRecordIds();
    const std::size_t reads = PlantNameIndexReads();
    SavePlant(SqliteRowIds("SELECT rowid FROM Plant_Master WHERE Name = 'ÄPFEL';").at(0), ControlDataName,
              "Sortorder ē");
    EXPECT_GT(ExpectEveryCaseAsTheQuery(), 0);
    EXPECT_EQ(PlantNameIndexReads(), reads);
    EXPECT_EQ(Find("sortorder", FindWhatBotanical, FindHowStartingWith, 0),
              SqliteRowIds("SELECT rowid FROM Plant_Master WHERE Name LIKE 'Sortorder %' ORDER BY "
                           "Name = 'Sortorder e', Name = 'Sortorder ē';"));
    CloseDatabaseConnection(DbMain);
    std::filesystem::remove(path_);
    path_ = utf8;
}

TEST_F(FindFromMemory, TheNamesAreReadAgainAfterTheFileChanged)
{
    const auto find = [this] { return Find("newplant", FindWhatBotanical, FindHowStartingWith, 0); };
    EXPECT_EQ(find(), std::vector<long long>{});
    // Another process adds a plant.
    ASSERT_EQ(testsupport::Sqlite3(path_, "INSERT INTO Plant_Master (rowid, Name, SortName) VALUES "
                                          "(200, 'Newplant b', 'newplant b');"),
              "");
    EXPECT_EQ(find(), std::vector<long long>{200});
    // The program adds one on its own connection, sorted before the first.
    ASSERT_EQ(RunDatabaseUpdate(DbMain, "INSERT INTO Plant_Master (rowid, Name, SortName) VALUES "
                                        "(201, 'Newplant a', 'newplant a');"),
              1);
    EXPECT_EQ(find(), (std::vector<long long>{201, 200}));
    // A changed SortName changes the order; a renamed plant is found by its new name only.
    ASSERT_EQ(testsupport::Sqlite3(path_, "UPDATE Plant_Master SET SortName = 'newplant z' WHERE rowid = 201;"), "");
    EXPECT_EQ(find(), (std::vector<long long>{200, 201}));
    ASSERT_EQ(RunDatabaseUpdate(DbMain, "UPDATE Plant_Master SET Name = 'Oldplant' WHERE rowid = 200;"), 1);
    EXPECT_EQ(find(), std::vector<long long>{201});
    ASSERT_EQ(RunDatabaseUpdate(DbMain, "DELETE FROM Plant_Master WHERE rowid = 201;"), 1);
    EXPECT_EQ(find(), std::vector<long long>{});

    // Another file opened as the main file: its own names.
    const std::string other = path_ + ".other";
    std::filesystem::copy_file(path_, other);
    ASSERT_EQ(testsupport::Sqlite3(other, "UPDATE Plant_Master SET Name = 'Newplant c' WHERE rowid = 200;"), "");
    CloseDatabaseConnection(DbMain);
    ASSERT_EQ(OpenDatabaseConnection(DbMain, other), 1);
    EXPECT_EQ(find(), std::vector<long long>{200});
    EXPECT_EQ(PlantNameIndexCount(), static_cast<std::size_t>(std::stoll(testsupport::Sqlite3(
                                         other, "SELECT count(*) FROM Plant_Master;"))));
    CloseDatabaseConnection(DbMain);
    std::filesystem::remove(other);
}

// One write, with what is done before the names are made current for it.
struct WriteCase {
    const char* what;
    std::function<void()> write;
    std::function<void()> prepare = [] {};
};

TEST_F(FindFromMemory, TheProgramsOwnPlantWritesAreFollowedWithoutReadingEveryName)
{
    // Every column's list items are sorted before the writes, so that they are followed too.
    ExpectEveryCaseAsTheQuery();
    const WriteCase cases[] = {
        {"a save changing the common names",
         [] { SavePlant(6, ControlDataCommonName, "ivy, tie ivy, rosa ivy"); }},
        {"a rename into equal SortNames, after them by rowid", [] { SavePlant(90, ControlDataName, "x Tie"); }},
        {"a rename to the front, out of its place",
         [] { SavePlant(40, ControlDataName, "Abelia x tie"); }},
        {"a save changing the synonyms to none",
         [] { SavePlant(47, ControlDataSynonyms, "", {runtime::MessageResultYes}); }},
        {"an added plant with equal SortNames",
         [] {
             ToggleAddMode();
             runtime::SetControlText(ControlDataName, "+ Tie");
             runtime::SetControlText(ControlDataCommonName, "added tie, rose");
             runtime::SetControlText(ControlDataSynonyms, "Rosa addita");
             SaveOrDeleteRecord();
             EXPECT_EQ(PlantEditState.Mode, PlantFormViewing);
         }},
        {"a deleted plant",
         [] {
             ShowPlant(1);
             testsupport::ScriptedRequesters requesters(false);
             runtime::ScriptRequesterAnswer(runtime::MessageResultYes);
             DeletePlantRecord();
         }},
        {"a deleted plant of NULL SortName",
         [] {
             ShowPlant(55);
             testsupport::ScriptedRequesters requesters(false);
             runtime::ScriptRequesterAnswer(runtime::MessageResultYes);
             DeletePlantRecord();
         }},
        {"a rename of a plant of NULL SortName", [] { SavePlant(60, ControlDataName, "Aaa first"); }},
        {"a save adding a family on its way",
         [] { SavePlant(11, ControlDataFamilyCombo, "Newfamilyaceae", {runtime::MessageResultYes}); }},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t reads = PlantNameIndexReads();
        c.write();
        EXPECT_GT(ExpectEveryCaseAsTheQuery(), 0);
        EXPECT_EQ(PlantNameIndexReads(), reads);
        EXPECT_EQ(PlantNameIndexCount(), static_cast<std::size_t>(std::stoll(
                                             testsupport::Sqlite3(path_, "SELECT count(*) FROM Plant_Master;"))));
    }
    // Equal SortNames in rowid order; the saved "Tie c" has its own SortName now.
    EXPECT_EQ(Find("tie", FindWhatBotanical, FindHowStartingWith, 0), (std::vector<long long>{45, 50, 90, 100, 47}));
    EXPECT_EQ(Find("abelia", FindWhatBotanical, FindHowStartingWith, 0), std::vector<long long>{40});
    EXPECT_EQ(Find("rosa canina", FindWhatBotanical, FindHowWholeName, 0), std::vector<long long>{});
}

TEST_F(FindFromMemory, ARenameRolledBackLeavesTheNamesAsTheFileHasThem)
{
    // The journal of renamed plants is gone: a rename fails after its row was written.
    ASSERT_EQ(testsupport::Sqlite3(path_, "DROP TABLE PM_Deletes;"), "");
    ExpectEveryCaseAsTheQuery();
    const std::size_t reads = PlantNameIndexReads();
    SavePlant(45, ControlDataName, "Renamed tie", {runtime::MessageResultOk});
    EXPECT_EQ(testsupport::Sqlite3(path_, "SELECT Name FROM Plant_Master WHERE rowid = 45;"), "Tie a\n");
    EXPECT_GT(ExpectEveryCaseAsTheQuery(), 0);
    EXPECT_EQ(PlantNameIndexReads(), reads);
    EXPECT_EQ(Find("renamed", FindWhatBotanical, FindHowStartingWith, 0), std::vector<long long>{});
    EXPECT_EQ(Find("tie a", FindWhatBotanical, FindHowWholeName, 0), std::vector<long long>{45});
    ToggleEditMode();
}

TEST_F(FindFromMemory, APlantSavedInPlaceGrowsTheNamesInMemoryByLittle)
{
    ASSERT_EQ(testsupport::Sqlite3(path_, "WITH RECURSIVE n(i) AS (SELECT 1000 UNION ALL SELECT i + 1 FROM n "
                                          "WHERE i < 60000) INSERT INTO Plant_Master (rowid, Name, SortName, "
                                          "Common_name) SELECT i, 'Generated plant ' || i, 'generated plant ' || i, "
                                          "'name ' || i FROM n;"),
              "");
    LoadAllRecordIds();
    EXPECT_EQ(Find("generated plant 6000", FindWhatEither, FindHowWholeName, 1), std::vector<long long>{6000});
    const std::size_t read = PlantNameIndexBytes();
    const std::size_t reads = PlantNameIndexReads();
    SavePlant(6000, ControlDataName, "Generated plant 6000 renamed");
    EXPECT_EQ(Find("generated plant 6000 renamed", FindWhatEither, FindHowWholeName, 1), std::vector<long long>{6000});
    EXPECT_EQ(PlantNameIndexReads(), reads);
    EXPECT_GT(PlantNameIndexBytes(), read);
    EXPECT_LT(PlantNameIndexBytes(), read + read / 10);
}

TEST_F(FindFromMemory, ChangesNotOnlyTheProgramsOwnSaveReadEveryNameAgain)
{
    const WriteCase cases[] = {
        {"another connection's change",
         [this] {
             ASSERT_EQ(testsupport::Sqlite3(path_, "UPDATE Plant_Master SET Name = 'Other tie' WHERE rowid = 50;"), "");
         }},
        {"another connection's change, then a save of the program",
         [this] {
             ASSERT_EQ(testsupport::Sqlite3(path_, "UPDATE Plant_Master SET synonym = 'Rosa other' WHERE rowid = 11;"),
                       "");
             SavePlant(6, ControlDataCommonName, "ivy, other ivy");
         }},
        {"a save on a file whose trigger renames another plant", [] { SavePlant(8, ControlDataCommonName, "apple"); },
         [this] {
             ASSERT_EQ(testsupport::Sqlite3(path_, "CREATE TRIGGER renames AFTER UPDATE ON Plant_Master WHEN "
                                                   "new.rowid = 8 BEGIN UPDATE Plant_Master SET Name = "
                                                   "'Rosa triggered' WHERE rowid = 9; END;"),
                       "");
         }},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        ExpectEveryCaseAsTheQuery();
        const std::size_t reads = PlantNameIndexReads();
        c.write();
        EXPECT_GT(ExpectEveryCaseAsTheQuery(), 0);
        EXPECT_EQ(PlantNameIndexReads(), reads + 1);
    }
    EXPECT_EQ(Find("rosa triggered", FindWhatBotanical, FindHowWholeName, 0), std::vector<long long>{9});
}

TEST_F(FindFromMemory, TheWindowShowsTheFirstHitInTheOrderAfterAChange)
{
    OpenFindPlantWindow();
    runtime::SetControlState(ControlFindBotanical, 1);
    runtime::SetControlState(ControlFindStartingWith, 1);
    runtime::SetControlText(ControlFindText, "rosa c");
    DispatchControlEvent(WindowFindPlant, ControlFindRecord, runtime::EventTypeLeftClick);
    ASSERT_EQ(runtime::GetControlText(ControlDataName), "Rosa canina");
    EXPECT_EQ(FindState.FoundPlantIds, (std::vector<std::int64_t>{1, 90}));
    ASSERT_EQ(RunDatabaseUpdate(DbMain, "UPDATE Plant_Master SET SortName = 'rosa aaa' WHERE rowid = 90;"), 1);
    DispatchControlEvent(WindowFindPlant, ControlFindRecord, runtime::EventTypeLeftClick);
    EXPECT_EQ(runtime::GetControlText(ControlDataName), "Rosa canina x");
    EXPECT_EQ(FindState.FoundPlantIds, (std::vector<std::int64_t>{90, 1}));
}

TEST_F(FindFromMemory, APatternLongerThanSqliteTakesFailsAsTheQueryDoes)
{
    // "x " + text + "%" is the longest pattern of a botanical find starting with the text.
    for (const std::size_t size : {std::size_t{49997}, std::size_t{49998}}) {
        const std::string text(size, 'q');
        const std::string where = BuildFindCondition(PrepareFindText(text, FindHowStartingWith), FindWhatBotanical,
                                                     FindHowStartingWith, 0);
        const std::string script = path_ + ".long.sql";
        std::ofstream(script) << "SELECT count(*) FROM Plant_Master WHERE " << where << ";\n";
        const std::string out = testsupport::RunCommand("sqlite3 " + testsupport::ShellQuote(path_) + " < " +
                                                        testsupport::ShellQuote(script) + " 2>&1");
        std::filesystem::remove(script);
        const bool queryRuns = out == "0\n";
        std::vector<std::int64_t> ids;
        EXPECT_EQ(FindPlantIds(text, FindWhatBotanical, FindHowStartingWith, 0, ids), queryRuns ? 1 : 0) << size;
        EXPECT_EQ(queryRuns, size == 49997) << out;
    }
}

}  // namespace
}  // namespace findtest
