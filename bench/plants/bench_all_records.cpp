// A timing tool: builds the main window offscreen on a database of 200,000 plants, then loads the
// all-records set the program's way (one scan, ordered in memory) and, as references, runs
// "SELECT ROWID FROM Plant_Master ORDER BY SortName" through SQLite with its default sort memory
// and with a cache large enough to sort without a temporary file; prints the median of each and
// checks that all three give the same order.
// Usage: bench_all_records [plants] [runs]   (QT_QPA_PLATFORM=offscreen is set when unset)
#include "bench_plant_database.h"

#include "database/database_connections.h"
#include "plants/record_browsing.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// The rowids of the reference query, with `pragma` run first (none when empty).
std::vector<std::int64_t> QueryRecordIds(const char* pragma)
{
    if (*pragma)
        RunDatabaseUpdate(DbMain, pragma);
    std::vector<std::int64_t> ids;
    if (RunDatabaseQuery(DbMain, "SELECT ROWID FROM Plant_Master ORDER BY SortName")) {
        while (NextDatabaseRow(DbMain))
            ids.push_back(DatabaseColumnQuad(DbMain, 0));
        FinishDatabaseQuery(DbMain);
    }
    return ids;
}

// The median milliseconds of `runs` calls of `load`, whose last result is kept in `ids`.
double MedianMs(long long runs, std::vector<std::int64_t>& ids, const std::function<std::vector<std::int64_t>()>& load)
{
    std::vector<double> times;
    for (long long i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        ids = load();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    const long long plants = argc > 1 ? std::atoll(argv[1]) : 200000;
    const long long runs = std::max(1LL, argc > 2 ? std::atoll(argv[2]) : 11);
    if (!StartPlantBench(argc, argv, plants))
        return 1;
    std::vector<std::int64_t> program, sorted, inMemory;
    const double programMs = MedianMs(runs, program, [] { return ReadRecordIdsBySortName(); });
    const double sortedMs = MedianMs(runs, sorted, [] { return QueryRecordIds(""); });
    const double inMemoryMs =
        MedianMs(runs, inMemory, [] { return QueryRecordIds("PRAGMA cache_size = -262144;"); });
    const bool same = program == sorted && sorted == inMemory && static_cast<long long>(program.size()) == plants;
    std::printf("plants: %zu\n", program.size());
    std::printf("all-records set, one scan ordered in memory: median %.1f ms\n", programMs);
    std::printf("all-records set, ORDER BY SortName in SQLite: median %.1f ms\n", sortedMs);
    std::printf("all-records set, ORDER BY SortName with 256 MB of cache: median %.1f ms\n", inMemoryMs);
    std::printf("same order: %s\n", same ? "yes" : "no");
    FinishPlantBench();
    return same ? 0 : 1;
}
