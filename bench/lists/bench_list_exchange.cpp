// A timing tool: builds the main window offscreen on a database of 100,000 plants (the sample
// plants copied under new names), writes a CSV file of 10,000 lines with planting details (nine
// in ten names of the database, one in ten unknown, so that it adds placeholder plant records),
// imports it through the list import window into a new list, as Import Now does, and exports
// that list again to a CSV file, as Export Now does. Each round imports into a list of its own;
// prints the median, mean and slowest time of the import and of the export.
// The two files live in the program's private temporary folder and are removed at the end.
// Usage: bench_list_exchange [plants] [lines] [rounds]   (QT_QPA_PLATFORM=offscreen when unset)
#include "bench_plant_database.h"

#include "database/database_connections.h"
#include "database/sql_helpers.h"
#include "frame/program_state.h"
#include "lists/list_export_file.h"
#include "lists/list_import_window.h"
#include "lists/lists_numbers.h"
#include "plants/record_sets.h"
#include "platform/files.h"
#include "runtime/controls.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int UnknownNameEvery = 10;

// Writes the CSV file of `lines` lines at `path`: every n-th plant by SortName, each tenth line
// a name the database does not know. Returns 1, or 0 when the names cannot be read or written.
int WriteBenchFile(const std::string& path, long long plants, long long lines)
{
    const long long step = std::max(1LL, plants / lines);
    if (!RunDatabaseQuery(DbMain, "SELECT Name FROM Plant_Master ORDER BY SortName"))
        return 0;
    std::ofstream out(path, std::ios::binary);
    out << "\xEF\xBB\xBFName,Size,Qty,Location,Plan Ref,Lat,Lon,Ele,Notes,Cost\r\n";
    long long row = 0, written = 0;
    while (written < lines && NextDatabaseRow(DbMain)) {
        if (row++ % step != 0)
            continue;
        const std::string name = written % UnknownNameEvery == 0 ? "Unknown plant " + std::to_string(written)
                                                                 : DatabaseColumnText(DbMain, 0);
        out << '"' << name << "\",\"1 m\"," << written % 7 + 1 << ",\"bed " << written % 12 << "\"," << written
            << ",\"51.477812\",\"-0.001400\",\"12.500000\",\"water weekly, \"\"deep\"\"\",\"4.75\"\r\n";
        ++written;
    }
    FinishDatabaseQuery(DbMain);
    return out.good() && written == lines;
}

}  // namespace

int main(int argc, char** argv)
{
    const long long plants = argc > 1 ? std::atoll(argv[1]) : 100000;
    const long long lines = argc > 2 ? std::atoll(argv[2]) : 10000;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 5;
    if (!StartPlantBench(argc, argv, plants))
        return 1;
    const std::string source = MakeTempFileName("csv");
    const std::string exported = MakeTempFileName("csv");
    if (source.empty() || exported.empty() || !WriteBenchFile(source, plants, lines)) {
        std::fprintf(stderr, "cannot write the import file\n");
        FinishPlantBench();
        return 1;
    }
    OpenImportListWindow();
    std::vector<double> imports, exports;
    long long stored = 0, exportedLines = 0;
    int ok = 1;
    for (int i = 0; ok && i < rounds; ++i) {
        const std::string list = "Bench import " + std::to_string(i);
        runtime::SetControlText(ControlImportListFile, source);
        runtime::SetControlText(ControlImportListTarget, list);
        auto start = std::chrono::steady_clock::now();
        ImportListFromTextFile();
        imports.push_back(MillisecondsSince(start));
        stored = CountTableRows(DbMain, "Plant_List", "List_Name='" + list + "'");
        std::string error;
        start = std::chrono::steady_clock::now();
        ok = ExportPlantListFile(list, exported, 1, exportedLines, error) == ListExportWritten;
        exports.push_back(MillisecondsSince(start));
        ok = ok && stored == lines && exportedLines == lines;
    }
    CloseImportListWindow();
    std::printf("plants: %lld, file lines: %lld, entries stored per round: %lld, lines exported: %lld, "
                "placeholders: %lld, rounds %d\n",
                static_cast<long long>(RecordSetCounts[RecordSetAll]), lines, stored, exportedLines,
                CountTableRows(DbMain, "Plant_Master", "Upd=9999 AND TypeID=12"), static_cast<int>(imports.size()));
    const struct {
        const char* what;
        Figures f;
    } rows[] = {{"import of the CSV file", Summarise(imports)}, {"export of the list", Summarise(exports)}};
    for (const auto& row : rows)
        std::printf("%s: median %.2f ms, mean %.2f ms, fastest %.2f ms, slowest %.2f ms\n", row.what, row.f.median,
                    row.f.mean, row.f.fastest, row.f.slowest);
    platform::DeleteFile(source);
    platform::DeleteFile(exported);
    FinishPlantBench();
    return ok ? 0 : 1;
}
