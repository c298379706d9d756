// A timing tool: builds the main window offscreen on a database of 50,000 plants (the sample
// plants copied under new names), then shows every record once by stepping to the next one and
// prints the median, mean and slowest time of one ShowPlantRecord.
// Usage: bench_show_plant_record [plants]   (QT_QPA_PLATFORM=offscreen is set when unset)
#include "app/program_subsystems.h"
#include "database/database_connections.h"
#include "database/kind_stamp.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "frame/startup_steps.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_state.h"
#include "plants/plant_query.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "lookup/code_tables.h"
#include "lookup/lookup_combos.h"
#include "runtime/application.h"
#include "runtime/events.h"
#include "runtime/windows.h"
#include "tabbar/tabbar_records.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Copies the sample database to `path` and fills it up to `plants` rows with renamed copies.
bool MakeDatabase(const std::string& path, long long plants)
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
    const std::string fill =
        "WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 1000) "
        "INSERT INTO Plant_Master (" + columns + ") SELECT " + copies +
        " FROM k, (SELECT * FROM Plant_Master) AS Plant_Master ORDER BY k.n LIMIT " +
        std::to_string(plants) + " - (SELECT count(*) FROM Plant_Master);";
    return RunDatabaseUpdate(DbMain, "BEGIN; " + fill + " COMMIT;") == 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const long long plants = argc > 1 ? std::atoll(argv[1]) : 50000;
    setenv("QT_QPA_PLATFORM", getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "offscreen", 1);
    runtime::EnsureApplication(argc, argv);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bench_plants_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string database = (folder / "Florivane.gvb2").string();

    ResetProgramState();
    ResetMainWindowState();
    UseProgramSubsystems();
    InitTabBarDefaults();
    LoadLanguage("");
    ReadSystemColours();
    ReadLocaleSeparators();
    LoadFonts();
    DatabaseFiles.PrefsFile = (folder / "Florivane.prefs").string();
    std::ofstream(DatabaseFiles.PrefsFile).close();
    if (!MakeDatabase(database, plants)) {
        std::fprintf(stderr, "cannot make the database: %s\n", DatabaseErrorText(DbMain).c_str());
        return 1;
    }
    BuildMainWindow();
    runtime::HideWindow(WindowMain, 0);
    if (RecordSetCounts[RecordSetAll] < plants) {
        // The main window builder has not started browsing on its own.
        InitCodeTables();
        FillAllLookupCombos();
        StartRecordBrowsing();
    }
    const std::int64_t count = RecordSetCounts[RecordSetAll];
    std::vector<double> times;
    times.reserve(static_cast<size_t>(count));
    ShowPlantRecord(RecordSetAll, StepFirst);
    for (std::int64_t i = 1; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        ShowPlantRecord(RecordSetAll, StepNext);
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        if (i % 1000 == 0)
            runtime::RepaintNow();
    }
    const bool reachedEnd = RecordSetPositions[RecordSetAll] == count - 1;
    double sum = 0;
    for (double t : times)
        sum += t;
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    std::printf("plants shown: %lld of %lld (reached the last: %s)\n", static_cast<long long>(times.size() + 1),
                static_cast<long long>(count), reachedEnd ? "yes" : "no");
    if (!sorted.empty())
        std::printf("ShowPlantRecord: median %.3f ms, mean %.3f ms, 95th percentile %.3f ms, slowest %.3f ms\n",
                    sorted[sorted.size() / 2], sum / static_cast<double>(sorted.size()),
                    sorted[sorted.size() * 95 / 100], sorted.back());
    ReleasePlantQuery();
    CloseDatabaseConnection(DbMain);
    std::filesystem::remove_all(folder);
    return reachedEnd ? 0 : 1;
}
