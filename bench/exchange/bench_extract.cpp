// bench_extract: how long the extract of the user's own plants takes on a large database, beside
// the sqlite3 command line copying the same rows into a new main file.
//
//     bench_extract [runs] [plants] [keep-folder]
//
// The main database is the sample filled up with renamed copies to `plants` plants (default
// 50,000; fewer than the sample holds leaves the sample as it is), every one
// marked as changed by the user. The extract copies the lookup tables and the plants (no
// pictures, references, lists or journals) into a new file that it makes and stamps; the command
// line copies the same rows with INSERT ... SELECT from the attached main file into a copy of an
// empty main file made beforehand. Each is run `runs` times (default 3); the medians and their
// ratio are printed. With `keep-folder`, the last extract file is left there as "extract.gvb2".
#include "database/database_connections.h"
#include "database/database_schema.h"
#include "database/kind_stamp.h"
#include "exchange/extract_driver.h"
#include "exchange/import_rules.h"
#include "frame/language_table.h"
#include "frame/open_main_database.h"
#include "frame/program_state.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs `sql` on `file` with the sqlite3 command line; returns its exit code.
int Sqlite3(const fs::path& file, const std::string& sql)
{
    const std::string command = "sqlite3 '" + file.string() + "' \"" + sql + "\" > /dev/null";
    return std::system(command.c_str());
}

// The main database of `plants` plants changed by the user, made from the sample at `file`.
bool MakeMainFile(const fs::path& file, long long plants)
{
    fs::copy_file(std::string(PROGRAM_FOLDER) + "Florivane.gvb2", file, fs::copy_options::overwrite_existing);
    if (UnstampDatabaseHeader(file.string()) != DatabaseKindMain)
        return false;
    std::string columns;
    for (const char* column : PlantMasterColumns) {
        const std::string name = std::string("[") + column + "]";
        columns += (columns.empty() ? "" : ",") +
                   (name == "[Name]" || name == "[SortName]" ? name + " || ' copy ' || k.n" : name);
    }
    const std::string count = std::to_string(plants);
    const std::string fill = "WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n <= " + count +
                             " / (SELECT max(1, count(*)) FROM Plant_Master)) INSERT INTO Plant_Master SELECT " + columns +
                             " FROM k, (SELECT * FROM Plant_Master) ORDER BY k.n LIMIT max(0, " + count +
                             " - (SELECT count(*) FROM Plant_Master));";
    return Sqlite3(file, "BEGIN; " + fill + " UPDATE Plant_Master SET Upd = 9999; COMMIT;") == 0;
}

// Seconds taken by `run`.
template <typename Run>
double Seconds(Run run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The extract of the own plants of the open main database into `output`; -1 on failure.
double TimeExtract(const fs::path& output)
{
    fs::remove(output);
    ExtractSelection selection;
    selection.pictures = selection.references = selection.lists = selection.deletes = 0;
    int done = 0;
    const double seconds = Seconds([&] { done = ExtractDatabaseFile(output.string(), selection); });
    return done ? seconds : -1;
}

// The command line's copy of the same rows from `main` into a copy of the empty main file `empty`.
double TimeCommandLine(const fs::path& main, const fs::path& empty, const fs::path& output)
{
    fs::copy_file(empty, output, fs::copy_options::overwrite_existing);
    std::string sql = "ATTACH '" + main.string() + "' AS m; BEGIN;";
    for (const char* table : {"Leaf", "OriginArea", "Plant_Family", "Plant_Type", "Shape", "Colour"})
        sql += std::string(" INSERT INTO main.") + table + " SELECT * FROM m." + table + " WHERE Upd > -1;";
    sql += " INSERT INTO main.Plant_Master SELECT * FROM m.Plant_Master WHERE Upd = 9999 ORDER BY SortName; COMMIT;";
    int rc = 0;
    const double seconds = Seconds([&] { rc = Sqlite3(output, sql); });
    return rc == 0 ? seconds : -1;
}

// `count` written with "," between groups of three digits, as "200,000".
std::string WithThousands(long long count)
{
    std::string digits = std::to_string(count);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

// The median, fastest and slowest of `values` (at least one), in that order.
std::array<double, 3> Spread(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const long long plants = argc > 2 ? std::max(0LL, std::atoll(argv[2])) : 50000;
    char pattern[] = "/tmp/bench-extract-XXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    const fs::path folder = pattern;
    const fs::path main = folder / "main.gvb2", empty = folder / "empty.gvb2";
    const fs::path output = folder / "extract.gvb2", cliOutput = folder / "cli.gvb2";
    ResetProgramState();
    LoadLanguage("");
    if (!MakeMainFile(main, plants) || !CreateDatabaseFile(DbExtractOutput, empty.string())) {
        std::fprintf(stderr, "bench_extract: the database files could not be made\n");
        return 1;
    }
    DatabaseFiles.PlantDataBase = main.string();
    if (!OpenMainDatabase()) {
        std::fprintf(stderr, "bench_extract: the main database does not open\n");
        return 1;
    }
    std::vector<double> extracts, lines;
    for (int i = 0; i < runs; ++i) {
        extracts.push_back(TimeExtract(output));
        lines.push_back(TimeCommandLine(main, empty, cliOutput));
    }
    CloseDatabaseConnection(DbMain);
    const std::array<double, 3> extract = Spread(extracts), line = Spread(lines);
    std::printf("%s own plants with lookups: extract median %.3f s, fastest %.3f s, slowest %.3f s (plants %lld, "
                "lookup %lld, all rows %lld), sqlite3 INSERT ... SELECT into a new file median %.3f s, fastest %.3f s, "
                "slowest %.3f s, ratio %.2f\n",
                WithThousands(ExtractCounts.PlantRows).c_str(), extract[0], extract[1], extract[2],
                static_cast<long long>(ExtractCounts.PlantRows),
                static_cast<long long>(ExtractCounts.LeafRows + ExtractCounts.OriginAreaRows +
                                       ExtractCounts.PlantFamilyRows + ExtractCounts.PlantTypeRows +
                                       ExtractCounts.ShapeRows + ExtractCounts.ColourRows),
                ExtractedRowTotal(), line[0], line[1], line[2], line[0] > 0 ? extract[0] / line[0] : 0.0);
    if (argc > 3)
        fs::copy_file(output, fs::path(argv[3]) / "extract.gvb2", fs::copy_options::overwrite_existing);
    fs::remove_all(folder);
    return extract[1] > 0 && line[1] > 0 ? 0 : 1;
}
