// A timing tool: builds the main window offscreen on a database of plants (the sample plants
// copied under new names), and for lists of several lengths (16, 1,000 and 5,000 entries by
// default) shows the list panel and adds the plant on the screen to the list a number of times
// (Add to list, the panel shown, duplicates allowed), printing the median, mean and slowest time
// of one add. Beside it, in the same run, the same work done with the sqlite3 command line on a
// file: the duplicate count, the insert and the panel's query, one process each add. Then the
// entry in the middle of the panel duplicated (its pop-up menu's Duplicate) as many times.
// Usage: bench_list_adding [plants] [rounds] [entries...]   (QT_QPA_PLATFORM=offscreen when unset)
#include "bench_plant_database.h"

#include "database/database_connections.h"
#include "frame/program_state.h"
#include "lists/list_adding.h"
#include "lists/list_entries.h"
#include "lists/list_panel.h"
#include "lists/lists_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/plant_names.h"
#include "plants/plants_numbers.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Makes the list `name` of `entries` entries: every n-th plant by SortName. Returns 1, or 0 when
// a statement failed.
int MakeBenchList(const std::string& name, long long plants, long long entries)
{
    const long long step = std::max(1LL, plants / std::max(1LL, entries));
    const std::string fill =
        "BEGIN; INSERT INTO Plant_List_Name VALUES ('" + name + "','',datetime('now')); "
        "INSERT INTO Plant_List (List_Name,Name,SortName,Quantity,[When]) SELECT '" + name + "', Name, SortName, 1, "
        "datetime('now') FROM (SELECT Name, SortName, row_number() OVER (ORDER BY SortName) AS n FROM Plant_Master) "
        "WHERE n % " + std::to_string(step) + " = 0 LIMIT " + std::to_string(entries) + "; COMMIT;";
    return RunDatabaseUpdate(DbMain, fill);
}

// `text` as an SQL literal.
std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

// The milliseconds of one add done with the sqlite3 command line on `file`: the duplicate count,
// the insert and the panel's query (its rows read into the pipe and dropped); -1 when the command
// could not be started or failed.
double SqliteReferenceAdd(const std::string& file, const std::string& list, const std::string& plant)
{
    const std::string sql =
        "SELECT count(*) FROM Plant_List WHERE List_Name=" + Quoted(list) + " AND Name=" + Quoted(plant) + ";"
        "INSERT INTO Plant_List (List_Name,Name,SortName,Quantity,Plan_Ref,lat,lon,ele,Purchase_cost,Sale_price,[When]) "
        "VALUES (" + Quoted(list) + "," + Quoted(plant) + "," + Quoted(MakeSortName(plant)) +
        ",null,null,null,null,null,null,null,datetime('now'));"
        "SELECT Plant_List.[Counter], Plant_List.Name, Plant_Master.rowid FROM Plant_List LEFT JOIN Plant_Master ON "
        "Plant_List.Name = Plant_Master.Name WHERE Plant_List.List_Name=" + Quoted(list) +
        " ORDER BY Plant_List.SortName, Plant_List.Plan_Ref, Plant_List.[Counter];";
    const std::string command = "sqlite3 '" + file + "' > /dev/null";
    const auto start = std::chrono::steady_clock::now();
    FILE* pipe = popen(command.c_str(), "w");
    if (!pipe)
        return -1;
    std::fputs(sql.c_str(), pipe);
    const int status = pclose(pipe);
    const double ms = MillisecondsSince(start);
    return status == 0 ? ms : -1;
}

// The path of the main connection's file, or "" when it cannot be read.
std::string MainFilePath()
{
    std::string path;
    if (RunDatabaseQuery(DbMain, "SELECT file FROM pragma_database_list WHERE name='main'")) {
        if (NextDatabaseRow(DbMain))
            path = DatabaseColumnText(DbMain, 0);
        FinishDatabaseQuery(DbMain);
    }
    return path;
}

}  // namespace

int main(int argc, char** argv)
{
    const long long plants = argc > 1 ? std::atoll(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 21;
    std::vector<long long> lengths;
    for (int i = 3; i < argc; ++i)
        lengths.push_back(std::atoll(argv[i]));
    if (lengths.empty())
        lengths = {16, 1000, 5000};
    if (!StartPlantBench(argc, argv, plants))
        return 1;
    ConfigSettings.AllowListDups = 1;
    int failed = 0;
    for (const long long entries : lengths) {
        const std::string list = "Bench " + std::to_string(entries);
        if (!MakeBenchList(list, plants, entries)) {
            std::fprintf(stderr, "cannot make the list: %s\n", DatabaseErrorText(DbMain).c_str());
            failed = 1;
            break;
        }
        SessionState.CurrentListName = list;
        ShowListPanel();
        const int before = runtime::CountControlItems(ControlListPlants);
        const std::string plant = runtime::GetControlText(ControlDataName);
        std::vector<double> adds, writes, updates, refills;
        for (int i = 0; i < rounds; ++i) {
            const auto start = std::chrono::steady_clock::now();
            AddViewedPlantToList();
            adds.push_back(MillisecondsSince(start));
        }
        // The parts of an add: the write alone (its transaction), the panel brought up to date
        // after it, and, for comparison, a refill of the panel.
        for (int i = 0; i < rounds; ++i) {
            const auto start = std::chrono::steady_clock::now();
            AddPlantToCurrentList(plant);
            writes.push_back(MillisecondsSince(start));
            const auto update = std::chrono::steady_clock::now();
            if (!UpdateKeptListPanel())
                failed = 1;
            updates.push_back(MillisecondsSince(update));
            const auto fill = std::chrono::steady_clock::now();
            FillListPanel();
            refills.push_back(MillisecondsSince(fill));
        }
        const int after = runtime::CountControlItems(ControlListPlants);
        // Duplicating the entry of the middle row: the row is chosen again each time, as the
        // panel shows no selection after a change. They run before the sqlite3 reference, whose
        // rows, written by another program, make the next change refill the panel.
        std::vector<double> duplicates;
        for (int i = 0; i < rounds; ++i) {
            runtime::SetControlState(ControlListPlants, runtime::CountControlItems(ControlListPlants) / 2);
            const auto start = std::chrono::steady_clock::now();
            DuplicateListEntry(ControlListPlants);
            duplicates.push_back(MillisecondsSince(start));
        }
        const int duplicated = runtime::CountControlItems(ControlListPlants);
        std::vector<double> reference;
        const std::string file = MainFilePath();
        for (int i = 0; i < rounds; ++i) {
            reference.push_back(SqliteReferenceAdd(file, list, plant));
            if (reference.back() < 0)
                failed = 1;
        }
        const Figures f = Summarise(adds);
        const Figures r = Summarise(reference);
        const Figures d = Summarise(duplicates);
        std::printf("entries %lld (panel %d -> %d), rounds %d: add to list median %.2f ms, mean %.2f ms, fastest "
                    "%.2f ms, slowest %.2f ms (the write alone median %.2f ms, the panel's update median %.3f ms, a "
                    "refill of the panel median %.2f ms); sqlite3 count + "
                    "insert + panel query median %.2f ms, mean %.2f ms, fastest %.2f ms, slowest %.2f ms\n",
                    entries, before, after, rounds, f.median, f.mean, f.fastest, f.slowest, Summarise(writes).median,
                    Summarise(updates).median, Summarise(refills).median, r.median, r.mean, r.fastest, r.slowest);
        std::printf("entries %lld (panel %d -> %d), rounds %d: duplicate an entry median %.2f ms, mean %.2f ms, "
                    "fastest %.2f ms, slowest %.2f ms\n",
                    entries, after, duplicated, rounds, d.median, d.mean, d.fastest, d.slowest);
        // Each round adds the viewed plant once through the command and once through the write.
        if (after != before + 2 * rounds || duplicated != after + rounds)
            failed = 1;
    }
    FinishPlantBench();
    return failed;
}
