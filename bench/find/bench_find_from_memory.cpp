// A timing tool: builds the main window offscreen on a generated database (the sample's plants
// copied under new names) and times the finder answering from the plant names in memory: a find
// of "rosa" (botanical names, starting with) from the click on Find Record to the first plant
// shown, the first find after a change of the file (the names read again) and the first find
// after a plant saved through the edit form (renamed, the names kept in memory) apart. As the
// reference, the finder's query itself ("SELECT rowid FROM Plant_Master WHERE <condition> ORDER BY
// SortName") run through SQLite with its rows read, also after a plant save; the hits of both are
// compared, also for other options. Prints the medians, the slowest times and the bytes the names
// take per plant.
// Usage: bench_find_from_memory [plants[,plants…]] [runs]   (each size runs in a process of its own)
#include "../plants/bench_plant_database.h"

#include "database/database_connections.h"
#include "find/find_conditions.h"
#include "find/find_numbers.h"
#include "find/find_plant_window.h"
#include "find/find_state.h"
#include "plants/plant_editing.h"
#include "plants/plant_name_index.h"
#include "plants/plant_state.h"
#include "plants/plants_numbers.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "runtime/controls.h"
#include "runtime/requesters.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

// The milliseconds of `run`, `runs` times, with `before` run untimed before each.
std::vector<double> Time(long long runs, const std::function<void()>& before, const std::function<void()>& run)
{
    std::vector<double> times;
    for (long long i = 0; i < runs; ++i) {
        before();
        const auto start = std::chrono::steady_clock::now();
        run();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    return times;
}

void Report(const std::string& what, const std::vector<double>& times)
{
    std::printf("%s: median %.2f ms, fastest %.2f ms, slowest %.2f ms (%zu runs)\n", what.c_str(),
                times[times.size() / 2], times.front(), times.back(), times.size());
}

// The rowids of the finder's query through SQLite.
std::vector<std::int64_t> QueryHits(const std::string& text, int what, int how, int synonyms)
{
    std::vector<std::int64_t> hits;
    const std::string where = BuildFindCondition(PrepareFindText(text, how), what, how, synonyms);
    int ok = RunDatabaseQuery(DbMain, "SELECT rowid FROM Plant_Master WHERE " + where + " ORDER BY SortName;");
    while (ok && NextDatabaseRow(DbMain))
        hits.push_back(DatabaseColumnQuad(DbMain, 0));
    FinishDatabaseQuery(DbMain);
    return hits;
}

// Runs the benchmark on `plants` plants. Returns the number of failed checks.
int RunOneSize(int argc, char** argv, long long plants, long long runs)
{
    if (!StartPlantBench(argc, argv, plants))
        return 1;
    const std::string size = std::to_string(RecordSetCounts[RecordSetAll]);
    runtime::SetRequesterFailureHandler(CountMessage);
    runtime::StartRequesterScript();
    OpenFindPlantWindow();
    runtime::SetControlState(ControlFindBotanical, 1);
    runtime::SetControlState(ControlFindStartingWith, 1);
    runtime::SetControlState(ControlFindSynonyms, 0);
    runtime::SetControlText(ControlFindText, "rosa");
    int failures = 0;
    const auto find = [&] {
        FindState.FoundPlantIds.clear();
        FindPlants();
        if (FindState.FoundPlantIds.empty() || RecordSetCurrentRowId(RecordSetAll) != FindState.FoundPlantIds[0])
            ++failures;
    };
    const auto nothing = [] {};
    // A change of the file by the program's own connection: the next find reads the names again.
    const auto change = [] { RunDatabaseUpdate(DbMain, "UPDATE Plant_Master SET Upd = Upd WHERE rowid = 1;"); };

    Report("the first find after a change (names read again) at " + size + " plants", Time(runs, change, find));
    Report("find \"rosa\" starting with from memory at " + size + " plants", Time(runs, nothing, find));
    const std::size_t hits = FindState.FoundPlantIds.size();
    std::vector<std::int64_t> reference;
    Report("the finder's query through SQLite at " + size + " plants",
           Time(runs, nothing, [&] { reference = QueryHits("rosa", FindWhatBotanical, FindHowStartingWith, 0); }));
    if (reference != FindState.FoundPlantIds)
        ++failures;
    std::printf("hits of \"rosa\": %zu, the same as the query's: %s\n", hits,
                reference == FindState.FoundPlantIds ? "yes" : "NO");

    // A plant spread over the set renamed through the edit form and saved: the names in memory
    // follow it, so the find after it reads none again.
    long long saves = 0;
    const auto save = [&] {
        const std::int64_t count = RecordSetCounts[RecordSetAll];
        RecordSetPositions[RecordSetAll] = (saves * 7919) % count;
        ShowPlantRecord(RecordSetAll, StepCurrent);
        ToggleEditMode();
        const std::string name = runtime::GetControlText(ControlDataName) + " " + std::to_string(++saves);
        runtime::SetControlText(ControlDataName, name);
        SaveRecordAndLeaveEdit();
        if (PlantEditState.Mode != PlantFormViewing || runtime::GetControlText(ControlDataName) != name)
            ++failures;
    };
    const std::size_t readsBeforeSaves = PlantNameIndexReads();
    Report("the first find after a plant save at " + size + " plants", Time(runs, save, find));
    const std::size_t readsAfterSaves = PlantNameIndexReads() - readsBeforeSaves;
    Report("the finder's query through SQLite after a plant save at " + size + " plants",
           Time(runs, save, [&] { reference = QueryHits("rosa", FindWhatBotanical, FindHowStartingWith, 0); }));
    find();
    if (reference != FindState.FoundPlantIds || readsAfterSaves != 0)
        ++failures;
    std::printf("after %lld plant saves: every name read again %zu times, the hits the same as the query's: %s\n",
                saves, readsAfterSaves, reference == FindState.FoundPlantIds ? "yes" : "NO");
    const std::size_t botanicalBytes = PlantNameIndexBytes();

    // Other options, compared with the query: every column and a scan of memory.
    struct Check {
        const char* text;
        int what, how, synonyms;
    };
    for (const Check& c : {Check{"rosa", FindWhatEither, FindHowStartingWith, 1},
                           Check{"ros", FindWhatEither, FindHowAnywhere, 1}, Check{"a", FindWhatEither, FindHowAnywhere, 1},
                           Check{"x", FindWhatBotanical, FindHowWholeName, 1}, Check{"rose", FindWhatCommon, FindHowWholeName, 0}}) {
        std::vector<std::int64_t> ids;
        const auto start = std::chrono::steady_clock::now();
        FindPlantIds(c.text, c.what, c.how, c.synonyms, ids);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const bool same = ids == QueryHits(c.text, c.what, c.how, c.synonyms);
        failures += same ? 0 : 1;
        std::printf("check \"%s\" what %d how %d synonyms %d: %zu hits, %.1f ms once, the same as the query's: %s\n",
                    c.text, c.what, c.how, c.synonyms, ids.size(), ms, same ? "yes" : "NO");
    }
    const double count = static_cast<double>(PlantNameIndexCount());
    std::printf("names in memory at %s plants: %.1f bytes a plant for botanical finds, %.1f with every column "
                "(%.1f MB)\n",
                size.c_str(), botanicalBytes / count, PlantNameIndexBytes() / count, PlantNameIndexBytes() / 1e6);

    runtime::StopRequesterScript();
    FinishPlantBench();
    failures += Messages;
    if (failures)
        std::printf("FAILED: %d checks\n", failures);
    return failures;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string sizes = argc > 1 ? argv[1] : "50000,200000";
    const std::string runs = argc > 2 ? argv[2] : "11";
    if (sizes.find(',') == std::string::npos)
        return RunOneSize(argc, argv, std::atoll(sizes.c_str()), std::max(5LL, std::atoll(runs.c_str()))) ? 1 : 0;
    // Each size in a process of its own, one after the other.
    int failed = 0;
    std::size_t from = 0;
    while (from <= sizes.size()) {
        const std::size_t comma = std::min(sizes.find(',', from), sizes.size());
        std::string size = sizes.substr(from, comma - from);
        from = comma + 1;
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            char* const arguments[] = {argv[0], size.data(), const_cast<char*>(runs.c_str()), nullptr};
            execv(argv[0], arguments);
            _exit(127);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            failed = 1;
    }
    return failed;
}
