// A timing tool: builds the main window offscreen on a database of 100,000 plants (the sample
// plants copied under new names), makes a list of 5,000 entries spread over them with planting
// details, shows the list panel and opens the list-detail view on it, then refills both views a
// number of times and prints the median, mean and slowest time of one refill of the panel and the
// grid together, and of each alone.
// Usage: bench_list_views [plants] [entries] [rounds]   (QT_QPA_PLATFORM=offscreen when unset)
#include "bench_plant_database.h"

#include "database/database_connections.h"
#include "frame/program_state.h"
#include "lists/list_detail_view.h"
#include "lists/list_panel.h"
#include "lists/lists_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/record_sets.h"
#include "runtime/control_items.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char* kListName = "Bench list";

// Makes the list of `entries` entries: every n-th plant by SortName, with a size, a quantity, a
// location, a plan reference, coordinates, notes and a cost. Returns 1, or 0 when a statement
// failed.
int MakeBenchList(long long plants, long long entries)
{
    const long long step = std::max(1LL, plants / entries);
    const std::string fill =
        "BEGIN; INSERT INTO Plant_List_Name VALUES ('" + std::string(kListName) + "','',datetime('now')); "
        "INSERT INTO Plant_List (List_Name,Name,SortName,Quantity,Size,Location,Plan_Ref,lat,lon,ele,Notes,"
        "Purchase_cost,[When]) SELECT '" + kListName + "', Name, SortName, n % 7 + 1, '1 m', 'bed ' || (n % 12), n, "
        "51.4778123 + n * 0.0001, -0.0014 - n * 0.0001, 12.5, 'water weekly', 4.75, datetime('now') FROM "
        "(SELECT Name, SortName, row_number() OVER (ORDER BY SortName) AS n FROM Plant_Master) "
        "WHERE n % " + std::to_string(step) + " = 0 LIMIT " + std::to_string(entries) + "; COMMIT;";
    return RunDatabaseUpdate(DbMain, fill);
}

// The milliseconds that one call of `fill` takes.
double MillisecondsOf(void (*fill)())
{
    const auto start = std::chrono::steady_clock::now();
    fill();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// Refills the list panel and the list-detail grid, as a change of the list's entries does.
void FillBoth()
{
    FillListPanel();
    FillListDetail();
}

}  // namespace

int main(int argc, char** argv)
{
    const long long plants = argc > 1 ? std::atoll(argv[1]) : 100000;
    const long long entries = argc > 2 ? std::atoll(argv[2]) : 5000;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 21;
    if (!StartPlantBench(argc, argv, plants))
        return 1;
    if (!MakeBenchList(plants, entries)) {
        std::fprintf(stderr, "cannot make the list: %s\n", DatabaseErrorText(DbMain).c_str());
        FinishPlantBench();
        return 1;
    }
    SessionState.CurrentListName = kListName;
    ShowListPanel();
    OpenListDetailTab();
    std::vector<double> both, panel, grid;
    for (int i = 0; i < rounds; ++i) {
        both.push_back(MillisecondsOf(FillBoth));
        panel.push_back(MillisecondsOf(FillListPanel));
        grid.push_back(MillisecondsOf(FillListDetail));
    }
    const int shownPanel = runtime::CountControlItems(ControlListPlants);
    const int shownGrid = runtime::CountControlItems(ControlListDetailList);
    std::printf("plants: %lld, list entries: panel %d, grid %d, Listed set %lld, rounds %d\n",
                static_cast<long long>(RecordSetCounts[RecordSetAll]), shownPanel, shownGrid,
                static_cast<long long>(RecordSetCounts[RecordSetListed]), rounds);
    const struct {
        const char* what;
        Figures f;
    } rows[] = {{"panel and grid", Summarise(both)}, {"panel", Summarise(panel)}, {"grid", Summarise(grid)}};
    for (const auto& row : rows)
        std::printf("%s: median %.2f ms, mean %.2f ms, fastest %.2f ms, slowest %.2f ms\n", row.what, row.f.median,
                    row.f.mean, row.f.fastest, row.f.slowest);
    FinishPlantBench();
    return shownPanel == entries && shownGrid == entries ? 0 : 1;
}
