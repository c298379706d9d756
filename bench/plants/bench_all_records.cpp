// A timing tool: builds the main window offscreen on a database of 200,000 plants, then loads the
// all-records set the program's way (SQLite's sorter with worker threads), by one scan ordered in
// memory (the program's way when that query fails) and, as references, runs
// "SELECT ROWID FROM Plant_Master ORDER BY SortName" through SQLite with its default sort memory
// and with a cache large enough to sort without a temporary file; prints the median of each and
// checks that all four give the same order.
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
#include <string>
#include <vector>

namespace {

// The rowids of the reference query; with `cacheKib` above 0 it runs with that much page cache
// (room to sort without a temporary file), and the connection's own cache size is set back after.
std::vector<std::int64_t> QueryRecordIds(long long cacheKib)
{
    long long own = 0;
    if (cacheKib > 0 && RunDatabaseQuery(DbMain, "PRAGMA cache_size")) {
        if (NextDatabaseRow(DbMain))
            own = DatabaseColumnQuad(DbMain, 0);
        FinishDatabaseQuery(DbMain);
        RunDatabaseUpdate(DbMain, "PRAGMA cache_size = -" + std::to_string(cacheKib));
    }
    std::vector<std::int64_t> ids;
    if (RunDatabaseQuery(DbMain, "SELECT ROWID FROM Plant_Master ORDER BY SortName")) {
        while (NextDatabaseRow(DbMain))
            ids.push_back(DatabaseColumnQuad(DbMain, 0));
        FinishDatabaseQuery(DbMain);
    }
    if (cacheKib > 0)
        RunDatabaseUpdate(DbMain, "PRAGMA cache_size = " + std::to_string(own));
    return ids;
}

// The figures in milliseconds of `runs` calls of each of `loads` (taken in turn within each run,
// so that all meet the same state of the machine); the last results are kept in `ids`.
std::vector<Figures> TimeLoads(long long runs, std::vector<std::vector<std::int64_t>>& ids,
                               const std::vector<std::function<std::vector<std::int64_t>()>>& loads)
{
    std::vector<std::vector<double>> times(loads.size());
    ids.resize(loads.size());
    for (long long i = 0; i < runs; ++i)
        for (size_t k = 0; k < loads.size(); ++k) {
            const auto start = std::chrono::steady_clock::now();
            ids[k] = loads[k]();
            times[k].push_back(MillisecondsSince(start));
        }
    std::vector<Figures> figures;
    for (const std::vector<double>& t : times)
        figures.push_back(Summarise(t));
    return figures;
}

}  // namespace

int main(int argc, char** argv)
{
    const long long plants = argc > 1 ? std::atoll(argv[1]) : 200000;
    const long long runs = std::max(1LL, argc > 2 ? std::atoll(argv[2]) : 11);
    if (!StartPlantBench(argc, argv, plants))
        return 1;
    std::vector<std::vector<std::int64_t>> ids;
    const std::vector<Figures> ms = TimeLoads(runs, ids,
                                              {[] { return ReadRecordIdsBySortName(); },
                                               [] { return ReadRecordIdsByScan(); },
                                               [] { return QueryRecordIds(0); },
                                               [] { return QueryRecordIds(262144); }});
    const std::vector<std::int64_t>& program = ids[0];
    const bool same = ids[0] == ids[1] && ids[1] == ids[2] && ids[2] == ids[3] &&
                      static_cast<long long>(program.size()) == plants;
    std::printf("plants: %zu\n", program.size());
    const char* const names[] = {"the program's read (SQLite's sorter, worker threads)", "one scan ordered in memory",
                                 "ORDER BY SortName in SQLite", "ORDER BY SortName with 256 MB of cache"};
    for (size_t k = 0; k < ms.size(); ++k)
        std::printf("all-records set, %s: median %.1f ms, fastest %.1f ms, slowest %.1f ms\n", names[k], ms[k].median,
                    ms[k].fastest, ms[k].slowest);
    std::printf("same order: %s\n", same ? "yes" : "no");
    FinishPlantBench();
    return same ? 0 : 1;
}
