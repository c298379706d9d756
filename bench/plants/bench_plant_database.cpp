// The start of the plant benchmarks: the generated database and the main window on it.
#include "bench_plant_database.h"

#include "app/program_subsystems.h"
#include "database/database_connections.h"
#include "database/kind_stamp.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "frame/startup_steps.h"
#include "lookup/lookup_services.h"
#include "lookup/lookup_combos.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_state.h"
#include "plants/plant_query.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "runtime/application.h"
#include "runtime/windows.h"
#include "tabbar/tabbar_records.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

std::filesystem::path BenchFolder;

}  // namespace

namespace {

// Copies the sample database to `path` (unstamped) and fills it up to `plants` rows; leaves it
// open as the main connection. Returns true, or false when a step failed.
bool GeneratePlantBenchDatabase(const std::string& path, long long plants)
{
    std::filesystem::copy_file(std::string(PROGRAM_FOLDER) + "Florivane.gvb2", path,
                               std::filesystem::copy_options::overwrite_existing);
    if (UnstampDatabaseHeader(path) != DatabaseKindMain || !OpenDatabaseConnection(DbMain, path))
        return false;
    std::string columns, copies;
    if (!RunDatabaseQuery(DbMain, "PRAGMA table_info(Plant_Master);"))
        return false;
    while (NextDatabaseRow(DbMain)) {
        const std::string name = DatabaseColumnText(DbMain, 1);
        columns += (columns.empty() ? "" : ", ") + ("[" + name + "]");
        std::string copy = "[" + name + "]";
        if (name == "Name" || name == "SortName")
            copy += " || ' copy ' || k.n";
        copies += (copies.empty() ? "" : ", ") + copy;
    }
    FinishDatabaseQuery(DbMain);
    // Enough copies of the sample plants for `plants` rows, however few the sample has.
    long long sample = 0;
    if (!RunDatabaseQuery(DbMain, "SELECT count(*) FROM Plant_Master;"))
        return false;
    if (NextDatabaseRow(DbMain))
        sample = DatabaseColumnQuad(DbMain, 0);
    FinishDatabaseQuery(DbMain);
    const long long copiesNeeded = sample > 0 ? std::max(1LL, plants / sample + 1) : 1;
    const std::string fill =
        "WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < " +
        std::to_string(copiesNeeded) + ") "
        "INSERT INTO Plant_Master (" + columns + ") SELECT " + copies +
        " FROM k CROSS JOIN temp.SamplePlants AS Plant_Master LIMIT " + std::to_string(std::max(0LL, plants - sample)) + ";";
    // The table's own indexes are dropped for the copying and made again after it (one sort each
    // instead of an insert per row).
    std::string dropIndexes, makeIndexes;
    if (!RunDatabaseQuery(DbMain, "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND "
                                  "tbl_name = 'Plant_Master' AND sql IS NOT NULL;"))
        return false;
    while (NextDatabaseRow(DbMain)) {
        dropIndexes += "DROP INDEX [" + DatabaseColumnText(DbMain, 0) + "]; ";
        makeIndexes += DatabaseColumnText(DbMain, 1) + "; ";
    }
    FinishDatabaseQuery(DbMain);
    // The copies come from a small copy of the sample (a table that reads itself while it grows
    // would be copied whole first), with room in the cache for the name index.
    return RunDatabaseUpdate(DbMain, "PRAGMA cache_size = -262144; CREATE TEMP TABLE SamplePlants AS SELECT * FROM "
                                     "Plant_Master; BEGIN; " + dropIndexes + fill + " " + makeIndexes +
                                     " COMMIT; DROP TABLE temp.SamplePlants; PRAGMA cache_size = -2000;") == 1;
}

}  // namespace

bool MakePlantBenchDatabase(const std::string& path, long long plants)
{
    const char* cache = std::getenv("BENCH_DATABASE_CACHE");
    if (!cache || !*cache)
        return GeneratePlantBenchDatabase(path, plants);
    // A database already generated with the same count is copied from the cache folder; a new
    // one is generated there under a name of its own and renamed once complete.
    const std::filesystem::path cached = std::filesystem::path(cache) / ("plants-" + std::to_string(plants) + ".gvb2");
    std::error_code error;
    if (!std::filesystem::exists(cached, error)) {
        std::filesystem::create_directories(cache, error);
        const std::string made = cached.string() + ".part-" + std::to_string(getpid());
        const bool generated = GeneratePlantBenchDatabase(made, plants);
        CloseDatabaseConnection(DbMain);
        if (!generated) {
            std::filesystem::remove(made, error);
            return false;
        }
        std::filesystem::rename(made, cached, error);
        if (error)
            return false;
    }
    std::filesystem::copy_file(cached, path, std::filesystem::copy_options::overwrite_existing, error);
    return !error && OpenDatabaseConnection(DbMain, path);
}

int StartPlantBench(int argc, char** argv, long long plants)
{
    setenv("QT_QPA_PLATFORM", getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "offscreen", 1);
    runtime::EnsureApplication(argc, argv);
    BenchFolder = std::filesystem::temp_directory_path() / ("bench_plants_" + std::to_string(getpid()));
    std::filesystem::create_directories(BenchFolder);
    const std::string database = (BenchFolder / "Florivane.gvb2").string();

    ResetProgramState();
    ResetMainWindowState();
    UseProgramSubsystems();
    InitTabBarDefaults();
    LoadLanguage("");
    ReadSystemColours();
    ReadLocaleSeparators();
    LoadFonts();
    DatabaseFiles.PrefsFile = (BenchFolder / "Florivane.prefs").string();
    std::ofstream(DatabaseFiles.PrefsFile).close();
    if (!MakePlantBenchDatabase(database, plants)) {
        std::fprintf(stderr, "cannot make the database: %s\n", DatabaseErrorText(DbMain).c_str());
        FinishPlantBench();
        return 0;
    }
    BuildMainWindow();
    runtime::HideWindow(WindowMain, 0);
    if (RecordSetCounts[RecordSetAll] < plants) {
        // The main window builder has not started browsing on its own.
        InitCodeTables();
        FillAllLookupCombos();
        StartRecordBrowsing();
    }
    return 1;
}

void FinishPlantBench()
{
    ReleasePlantQuery();
    CloseDatabaseConnection(DbMain);
    std::filesystem::remove_all(BenchFolder);
}

int AddBenchPicture(const std::string& name, const std::vector<unsigned char>& bytes, int width, int height)
{
    BindDatabaseText(DbMain, 0, name);
    BindDatabaseInteger(DbMain, 1, width);
    BindDatabaseInteger(DbMain, 2, height);
    BindDatabaseInteger(DbMain, 3, static_cast<long long>(bytes.size()));
    if (!RunDatabaseUpdate(DbMain, "INSERT INTO PictureLib1 (Name, picwidth, picheight, filesize, Upd, [When]) "
                                   "VALUES (?, ?, ?, ?, 1, datetime('now'));"))
        return 0;
    BindDatabaseBlob(DbMain, 0, bytes);
    return RunDatabaseUpdate(DbMain, "INSERT INTO PicBlob1 (Counter, Picture) VALUES (last_insert_rowid(), ?);") ? 1 : 0;
}

Figures Summarise(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times)
        sum += t;
    return {times[times.size() / 2], sum / static_cast<double>(times.size()), times.back(), times.front()};
}

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
