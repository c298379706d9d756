// A timing tool: builds the main window offscreen on a database of 100,000 plants (the sample's
// plants copied under new names), then times finds by name fragments from the click on Find Record
// to the first plant shown, and selector runs that match every plant, from Search Now to the
// results list filled; prints the median and the slowest time of each and checks what was shown.
// As the reference of the selector run, its condition in SortName order run through libsqlite3
// ("SELECT Name, Common_name, synonym, rowid FROM Plant_Master WHERE 1 ORDER BY SortName") with its
// rows read, in the same run. Prints the process's peak memory (VmHWM) before the selector runs
// and after them.
// Usage: bench_find_and_select [plants] [runs]   (QT_QPA_PLATFORM=offscreen is set when unset)
#include "../plants/bench_plant_database.h"

#include "database/database_connections.h"
#include "find/find_numbers.h"
#include "find/find_plant_window.h"
#include "find/find_state.h"
#include "find/plant_selector.h"
#include "frame/window_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/plants_numbers.h"
#include "plants/record_sets.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/requesters.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Messages asked during the runs (none is expected): counted instead of shown.
int Messages = 0;
void CountMessage(const runtime::RequesterCall& call)
{
    ++Messages;
    std::fprintf(stderr, "message: %s\n", call.text.c_str());
}

// The milliseconds `run` takes, `runs` times.
std::vector<double> Time(long long runs, const std::function<void()>& run)
{
    std::vector<double> times;
    for (long long i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    return times;
}

void Report(const char* what, const std::vector<double>& times)
{
    if (times.empty())
        return;
    std::printf("%s: median %.1f ms, fastest %.1f ms, slowest %.1f ms (%zu runs)\n", what, times[times.size() / 2],
                times.front(), times.back(), times.size());
}

// A line of the process's status (`field` with its colon, "VmHWM:" the peak resident memory so
// far, "VmRSS:" the resident memory now) in MB, or -1 when it cannot be read.
double StatusMemoryMb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::atof(line.c_str() + length) / 1024.0;
    return -1;
}

double PeakMemoryMb()
{
    return StatusMemoryMb("VmHWM:");
}

// Starts the peak resident memory again from the memory resident now, so that the peak read
// next is that of what runs after. Returns false when the kernel refuses it.
bool ResetPeakMemory()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

// Runs `query` on the main connection's SQLite handle and reads every column of every row as
// text. Returns the number of rows, or -1 when it cannot be prepared.
long long ReadQueryThroughSqlite(const char* query)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(DatabaseHandle(DbMain), query, -1, &statement, nullptr) != SQLITE_OK)
        return -1;
    long long rows = 0;
    std::size_t bytes = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < 4; ++column) {
            sqlite3_column_text(statement, column);
            bytes += static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
        }
        ++rows;
    }
    sqlite3_finalize(statement);
    return bytes > 0 ? rows : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const long long plants = argc > 1 ? std::atoll(argv[1]) : 100000;
    const long long runs = argc > 2 ? std::atoll(argv[2]) : 21;
    if (!StartPlantBench(argc, argv, plants))
        return 1;
    std::printf("plants: %lld\n", static_cast<long long>(RecordSetCounts[RecordSetAll]));
    runtime::SetRequesterFailureHandler(CountMessage);
    runtime::StartRequesterScript();

    OpenFindPlantWindow();
    runtime::SetControlState(ControlFindBotanical, 1);
    runtime::SetControlState(ControlFindStartingWith, 1);
    int failures = 0;
    for (const char* fragment : {"lavandula", "rosa", "x fatshedera", "acer griseum copy 3"}) {
        runtime::SetControlText(ControlFindText, fragment);
        std::size_t hits = 0;
        std::string shown;
        const std::vector<double> times = Time(runs, [&] {
            FindState.FoundPlantIds.clear();
            FindPlants();
            hits = FindState.FoundPlantIds.size();
            shown = runtime::GetControlText(ControlDataName);
        });
        const bool found = hits > 0 && FindState.FoundPlantIds[0] > 0;
        if (found && RecordSetCurrentRowId(RecordSetAll) != FindState.FoundPlantIds[0])
            ++failures;
        char what[160];
        std::snprintf(what, sizeof what, "find \"%s\" (%zu hits, first shown: %s)", fragment, found ? hits : 0,
                      found ? shown.c_str() : "none");
        Report(what, times);
    }

    // Every plant: no criterion, cultivars included.
    // The peak is started again from the memory resident before the runs (the database made for
    // the benchmark raised it), so that it is the selector's: after its first run, and after all.
    std::printf("peak memory before the selector runs: %.0f MB\n", PeakMemoryMb());
    const bool reset = ResetPeakMemory();
    std::printf("resident memory before the selector runs: %.0f MB%s\n", StatusMemoryMb("VmRSS:"),
                reset ? " (the peak starts again from it)" : "");
    runtime::SetControlState(ControlSelectIncludeCultivars, 1);
    int selectorRuns = 0;
    const std::vector<double> times = Time(std::max(1LL, runs / 3), [&selectorRuns] {
        RunPlantSelector();
        if (++selectorRuns == 1)
            std::printf("peak memory after the first selector run: %.0f MB\n", PeakMemoryMb());
    });
    const int rows = runtime::CountControlItems(ControlResultsList);
    if (rows != RecordSetCounts[RecordSetAll] || RecordSetCounts[RecordSetSelected] != rows)
        ++failures;
    char what[160];
    std::snprintf(what, sizeof what, "selector run matching every plant (%d rows listed)", rows);
    Report(what, times);
    std::printf("peak memory after the selector runs: %.0f MB\n", PeakMemoryMb());
    long long referenceRows = 0;
    Report("the selector's query alone through libsqlite3", Time(std::max(1LL, runs / 3), [&referenceRows] {
               referenceRows = ReadQueryThroughSqlite("SELECT Name, Common_name, synonym, Plant_Master.rowid FROM "
                                                      "Plant_Master WHERE 1 ORDER BY SortName");
           }));
    if (referenceRows != rows)
        ++failures;

    runtime::StopRequesterScript();
    FinishPlantBench();
    failures += Messages;
    if (failures)
        std::printf("FAILED: %d checks\n", failures);
    return failures ? 1 : 0;
}
