// A timing tool: builds the main window offscreen on a database of 50,000 plants, adds families
// up to 2,000 and gives the plants families spread over all of them, opens the lookup maintenance
// panel on the families, then (1) edits the note of families spread over the list and saves each,
// timing the save with the refill of the panel's list and of the family combos of the data view
// and the selector, and (2) tries to delete families that plants use, timing each refused delete
// (the use count and its message, answered by a script). Prints the median, the 95th percentile
// and the slowest time of each, and checks that every save reached the file and every delete was
// refused.
// Usage: bench_lookup_maintenance [plants] [families] [runs]   (QT_QPA_PLATFORM=offscreen when unset)
#include "bench_plant_database.h"

#include "database/database_connections.h"
#include "database/sql_helpers.h"
#include "lookup/lookup_numbers.h"
#include "lookup/lookup_panel.h"
#include "lookup/lookup_save.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/requesters.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Prints the median, the 95th percentile and the slowest of `times` (milliseconds) under `what`.
void PrintTimes(const char* what, std::vector<double> times)
{
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    std::printf("%s: median %.3f ms, 95th percentile %.3f ms, fastest %.3f ms, slowest %.3f ms\n", what,
                times[times.size() / 2], times[times.size() * 95 / 100], times.front(), times.back());
}

// Milliseconds that `run` takes.
template <typename Run>
double Time(Run run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    const long long plants = argc > 1 ? std::atoll(argv[1]) : 50000;
    const long long families = argc > 2 ? std::atoll(argv[2]) : 2000;
    const long long runs = argc > 3 ? std::atoll(argv[3]) : 200;
    if (!StartPlantBench(argc, argv, plants))
        return 1;
    const std::string families_ = std::to_string(families);
    if (!ExecuteSql(DbMain, "WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < " + families_ +
                                ") INSERT INTO Plant_Family (Family, Upd, checktext) SELECT 'Benchaceae ' || n, 1, "
                                "'Benchaceae ' || n FROM k LIMIT " + families_ +
                                " - (SELECT count(*) FROM Plant_Family);"
                                "UPDATE Plant_Master SET FamilyID = 1 + rowid % (SELECT count(*) FROM Plant_Family);")) {
        FinishPlantBench();
        return 1;
    }
    ShowLookupMaintenanceTable(ControlMaintFamiliesButton);
    const int listed = runtime::CountControlItems(ControlMaintList);

    std::vector<double> saves;
    long long saved = 0;
    for (long long i = 0; i < runs && listed > 0; ++i) {
        runtime::SetControlState(ControlMaintList, static_cast<int>((i * 7919) % listed));
        ShowLookupRecord();
        ToggleLookupAddEdit(0);
        runtime::SetControlText(ControlMaintComment, "Bench note " + std::to_string(i));
        saves.push_back(Time([] { SaveLookupRecord(); }));
        saved += runtime::GetControlText(ControlMaintComment) == "Bench note " + std::to_string(i);
    }
    const long long stored = CountTableRows(DbMain, "Plant_Family", "Family_Note LIKE 'Bench note %'");

    runtime::StartRequesterScript();
    std::vector<double> deletes;
    long long refused = 0;
    for (long long i = 0; i < runs && listed > 0; ++i) {
        runtime::SetControlState(ControlMaintList, static_cast<int>((i * 104729) % listed));
        ShowLookupRecord();
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        int deleted = 0;
        deletes.push_back(Time([&] { deleted = DeleteLookupRecord(); }));
        refused += deleted == 0 && runtime::PendingRequesterAnswers() == 0;
    }
    runtime::StopRequesterScript();
    const long long retired = CountTableRows(DbMain, "Plant_Family", "Upd = -1");

    std::printf("plants: %lld, families listed: %d, saves: %zu (shown back: %lld, notes in the file: %lld), "
                "deletes tried: %zu (refused: %lld, rows retired: %lld)\n",
                plants, listed, saves.size(), saved, stored, deletes.size(), refused, retired);
    PrintTimes("save with list and combo refill", saves);
    PrintTimes("refused delete of a family in use", deletes);
    FinishPlantBench();
    const bool ok = saved == static_cast<long long>(saves.size()) && refused == static_cast<long long>(deletes.size()) &&
                    retired == 0;
    return ok ? 0 : 1;
}
