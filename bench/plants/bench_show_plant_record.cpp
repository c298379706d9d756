// A timing tool: builds the main window offscreen on a database of 50,000 plants (the sample
// plants copied under new names) with its three picture libraries in use, as the program opens the
// sample file, then shows every record once by stepping to the next one (the plant, its references
// and the thumbnail strip's look-ups) and prints the median, mean and slowest time of one ShowPlantRecord; as the reference, the plant
// query alone (the same SQL through SQLite) for every record, median per record. With a count of
// records, only that many from the first are shown and queried.
// Usage: bench_show_plant_record [plants] [records]   (QT_QPA_PLATFORM=offscreen is set when unset)
#include "bench_plant_database.h"

#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "frame/program_state.h"
#include "plants/plant_query.h"

#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "runtime/events.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const long long plants = argc > 1 ? std::atoll(argv[1]) : 50000;
    if (!StartPlantBench(argc, argv, plants))
        return 1;
    // The sample file holds the three libraries; the bench opens it without the library search.
    for (int library = 1; library <= 3; ++library)
        PictureLibraryAvailable[static_cast<size_t>(library)] = 1;
    const long long records = argc > 2 ? std::atoll(argv[2]) : 0;
    const std::int64_t count = records > 0 ? std::min<std::int64_t>(records, RecordSetCounts[RecordSetAll])
                                           : RecordSetCounts[RecordSetAll];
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
                static_cast<long long>(RecordSetCounts[RecordSetAll]), reachedEnd ? "yes" : "no");
    if (!sorted.empty())
        std::printf("ShowPlantRecord: median %.3f ms, mean %.3f ms, 95th percentile %.3f ms, fastest %.3f ms, "
                    "slowest %.3f ms\n",
                    sorted[sorted.size() / 2], sum / static_cast<double>(sorted.size()),
                    sorted[sorted.size() * 95 / 100], sorted.front(), sorted.back());
    const int query = PrepareStatement(DbMain, "SELECT " + PlantSelectClause + " WHERE Plant_Master.rowid=?");
    std::vector<double> queries;
    for (std::int64_t i = 0; query >= 0 && i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        BindStatementInteger(query, 0, AllRecordIds[static_cast<size_t>(i)]);
        if (StepStatement(query) == 1)
            for (int column = 0; column < StatementColumnCount(query); ++column)
                StatementColumnText(query, column);
        ResetStatement(query);
        queries.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    FinalizeStatement(query);
    std::sort(queries.begin(), queries.end());
    if (!queries.empty())
        std::printf("the plant query alone through SQLite: median %.3f ms, fastest %.3f ms, slowest %.3f ms\n",
                    queries[queries.size() / 2], queries.front(), queries.back());
    FinishPlantBench();
    return reachedEnd && !queries.empty() ? 0 : 1;
}
