// A timing tool: builds the main window offscreen on a database of 50,000 plants, then edits the
// description of plants spread over the whole set and saves each, timing the save with the
// re-display of the saved record from the file; prints the median, the 95th percentile and the
// slowest time, and checks that every save reached the file.
// Usage: bench_save_plant_record [plants] [saves]   (QT_QPA_PLATFORM=offscreen is set when unset)
#include "bench_plant_database.h"

#include "database/database_connections.h"
#include "database/sql_helpers.h"
#include "plants/plant_editing.h"
#include "plants/plant_state.h"
#include "plants/plants_numbers.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "runtime/controls.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const long long plants = argc > 1 ? std::atoll(argv[1]) : 50000;
    const long long saves = argc > 2 ? std::atoll(argv[2]) : 500;
    if (!StartPlantBench(argc, argv, plants))
        return 1;
    const std::int64_t count = RecordSetCounts[RecordSetAll];
    std::vector<double> times;
    long long written = 0;
    for (long long i = 0; i < saves && count > 0; ++i) {
        RecordSetPositions[RecordSetAll] = (i * 7919) % count;
        ShowPlantRecord(RecordSetAll, StepCurrent);
        ToggleEditMode();
        const std::string description = "Edited description " + std::to_string(i);
        runtime::SetControlText(ControlDataDescription, description);
        const auto start = std::chrono::steady_clock::now();
        SaveRecordAndLeaveEdit();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        if (PlantEditState.Mode == PlantFormViewing && runtime::GetControlText(ControlDataDescription) == description)
            ++written;
    }
    const long long stored = CountTableRows(DbMain, "Plant_Master", "description LIKE 'Edited description %'");
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    std::printf("plants: %lld, saves: %lld, shown back from the file: %lld, rows holding an edit: %lld\n",
                static_cast<long long>(count), static_cast<long long>(times.size()), written, stored);
    if (!sorted.empty())
        std::printf("save and re-display: median %.3f ms, 95th percentile %.3f ms, fastest %.3f ms, slowest %.3f ms\n",
                    sorted[sorted.size() / 2], sorted[sorted.size() * 95 / 100], sorted.front(), sorted.back());
    FinishPlantBench();
    return written == static_cast<long long>(times.size()) ? 0 : 1;
}
