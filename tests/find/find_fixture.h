// The test fixture of finding and selecting: the main window built with the program's
// subsystems on a copy of the sample database whose plants were replaced, with the sqlite3
// command line, by a small set that holds what the finder and the selector must tell apart:
// hybrids ("x …") and graft chimaeras ("+ …"), cultivars with apostrophes and a grex, comma-
// separated common-name and synonym lists, notes holding "%", "_", "\" and phrases, and an
// origin tree three levels deep.
#pragma once

#include "database/database_connections.h"
#include "find/find_numbers.h"
#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/menu_dispatch.h"
#include "frame/program_state.h"
#include "frame/subsystem.h"
#include "frame/window_numbers.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_numbers.h"
#include "runtime/controls.h"
#include "runtime/windows.h"
#include "support/commands.h"
#include "support/main_window_startup.h"
#include "support/sample_database.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace findtest {

// Families 9001 and 9002, the origin tree Europe > Western Europe > France (9101 to 9103) and
// eleven plants with rowids 1 to 11.
inline const char* const kFixtureSql = R"SQL(
DELETE FROM Plant_Master;
INSERT INTO Plant_Family (FamilyID, Family, Upd) VALUES (9001, 'Fixtureaceae', 0), (9002, 'Testaceae', 0);
INSERT INTO OriginArea (OriginID, Origin, InId, Upd) VALUES (9101, 'Fixture Europe', NULL, 0),
  (9102, 'Fixture Western Europe', 9101, 0), (9103, 'Fixture France', 9102, 0);
INSERT INTO Plant_Master (rowid, Name, SortName, Common_name, synonym, FamilyID, OriginID, full_sun, evergreen,
  poisonous, height, width, minimum_temp, zone, zonemax, description, cultivation) VALUES
 (1, 'Rosa canina', 'rosa canina', 'dog rose, briar', 'Rosa lutetiana', 9001, 9101, 1, 0, 0, 2.5, 2, -2000, 4, 8,
  'A thorny ground cover rose for hedges.', NULL),
 (2, 'x Fatshedera lizei', 'fatshedera lizei', 'tree ivy', 'Fatshedera, x Hedera lizei', 9002, NULL, 0, 1, 0, 1.5, 1,
  -1000, 7, NULL, NULL, NULL),
 (3, '+ Crataegomespilus dardarii', 'crataegomespilus dardarii', 'bronvaux medlar', NULL, 9001, NULL, 1, 0, 0, 6, 5,
  NULL, NULL, 6, NULL, NULL),
 (4, 'Rosa ''Albertine''', 'rosa albertine', 'rambling rose', NULL, 9001, NULL, 1, 0, 1, 5, 4, -1500, 5, 9, NULL,
  'Prune after flowering; rose of 50% vigour'),
 (5, 'Xanthoceras sorbifolium', 'xanthoceras sorbifolium', 'yellowhorn', NULL, 9002, NULL, 1, 0, 0, 3, 3, -3000,
  3, 7, NULL, NULL),
 (6, 'Hedera helix', 'hedera helix', 'ivy, common ivy, english ivy', 'Hedera poetarum, x Rosa ivyana', 9002, 9102, 0,
  1, 1, 10, 3, -2500, 5, 11, 'Evergreen climber; ground cover in shade. 100% hardy.', NULL),
 (7, 'Dactylorhiza fuchsii gx', 'dactylorhiza fuchsii', 'spotted orchid', NULL, 9002, NULL, 0, 0, 0, 0.5, 0.2,
  NULL, NULL, NULL, NULL, NULL),
 (8, 'Malus domestica', 'malus domestica', 'apple, cook''s apple', 'Pyrus malus, Malus pumila', 9001, 9103, 1, 0,
  0, 8, 6, -3500, 3, 8, 'Fruit tree: C:\orchard files; code apple_tree; rose family', NULL),
 (9, 'Rosmarinus officinalis', 'rosmarinus officinalis', 'rosemary', 'Salvia rosmarinus', 9002, 9101, 1, 1, 0, 1.2,
  1, -1200, 7, 10, 'Aromatic shrub for ground  cover? no: a sun lover', NULL),
 (10, 'Rosa rugosa ''Alba''', 'rosa rugosa alba', 'ramanas rose, rosa rugosa', NULL, 9001, 9102, 0, 0, 0, 1.5, 1.5,
  -3000, 2, 9, NULL, NULL),
 (11, 'Ilex aquifolium', 'ilex aquifolium', 'holly, english holly', 'x Ilex aquifolia, Rosa ilex', 9001, 9103, 0, 1,
  1, 12, 8, -2000, 6, 8, 'The holly_berry trap: 20% of birds', NULL);
)SQL";

// The settings a test starts from: the main window at a fixed size, not maximised.
inline std::string FixtureSettings(const std::string& config = "", const std::string& windows = "")
{
    return "[Config]\r\nSkipSplash = 1\r\n" + config + "[Windows]\r\nWinMax = 0\r\nMainWinW = 1000\r\nMainWinH = 700\r\n" +
           windows;
}

// The lines of `text`.
inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The main window with the program's subsystems and their dispatch rows on the fixture.
class FindWindowTest : public ::testing::Test {
protected:
    void SetUp() override { Build(FixtureSettings()); }

    void Build(const std::string& settings)
    {
        testsupport::PrepareStartup(settings);
        ASSERT_EQ(testsupport::OpenDatabaseCopy(testsupport::SampleDatabaseFile()), 1);
        path_ = DatabaseFiles.PlantDataBase;
        const std::string out = testsupport::Sqlite3(path_, kFixtureSql);
        ASSERT_EQ(out, "");
        ClearMenuDispatchRows();
        ClearControlDispatchRows();
        ClearWindowDispatchRows();
        AddSubsystemDispatchRows();
        BuildMainWindow();
    }

    void TearDown() override
    {
        for (int window : {WindowFindPlant, WindowFreeTextOptions})
            runtime::CloseWindow(window);
        runtime::CloseWindow(WindowMain);
        CloseDatabaseConnection(DbMain);
        ClearMenuDispatchRows();
        ClearControlDispatchRows();
        ClearWindowDispatchRows();
    }

    // The rowids that sqlite3 gives for `sql` on the fixture, one per row.
    std::vector<long long> SqliteRowIds(const std::string& sql) const
    {
        std::vector<long long> ids;
        for (const std::string& line : Lines(testsupport::Sqlite3(path_, sql)))
            ids.push_back(std::stoll(line));
        return ids;
    }

    // The rowids of the plants matching `where`, in SortName order.
    std::vector<long long> SqliteHits(const std::string& where) const
    {
        return SqliteRowIds("SELECT Plant_Master.rowid FROM Plant_Master LEFT JOIN OriginArea ON "
                            "Plant_Master.OriginID = OriginArea.OriginID WHERE " + where + " ORDER BY SortName;");
    }

    std::string path_;
};

}  // namespace findtest
