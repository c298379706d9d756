// bench_import: how long the data import takes on large files, beside the sqlite3 command line
// copying the same rows with INSERT ... SELECT from an attached copy of the release.
//
//     bench_import [runs]
//
// 1. Plants: a main database of 50,000 plants (the sample, filled up with renamed copies) and a
//    release made from it: every plant a day newer with release 2, half of them renamed so that
//    they are new; the release keeps the sample's lookup tables. The import runs in mode 1 with
//    no deletions; the command line replaces the lookup and plant rows of a fresh copy.
// 2. Pictures: 1,000 pictures of 200 KB in library 1 of a release, into the sample database.
// Each is run `runs` times (default 3) on fresh copies; the medians and their ratio are printed.
#include "database/database_connections.h"
#include "database/kind_stamp.h"
#include "exchange/import_driver.h"
#include "exchange/import_rules.h"
#include "exchange/picture_tables.h"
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

fs::path folder;

// Runs `sql` on `file` with the sqlite3 command line; returns its exit code.
int Sqlite3(const fs::path& file, const std::string& sql)
{
    const std::string command = "sqlite3 '" + file.string() + "' \"" + sql + "\" > /dev/null";
    return std::system(command.c_str());
}

// The sample database copied to `file`, unstamped.
bool CopySample(const fs::path& file)
{
    fs::copy_file(std::string(PROGRAM_FOLDER) + "Florivane.gvb2", file, fs::copy_options::overwrite_existing);
    return UnstampDatabaseHeader(file.string()) == DatabaseKindMain;
}

// The column list of Plant_Master with Name and SortName given the suffix `suffix` (an SQL
// expression).
std::string PlantCopyColumns(const std::string& suffix)
{
    return "Upd,[When],Name || " + suffix + ",SortName || " + suffix +
           ",FamilyID,Common_name,synonym,TypeID,evergreen,semi_evergreen,ground_cover,scented,poisonous,"
           "spinescent,invasive,edible,medicinal,PH_tolerance,PH_preference,full_sun,part_shade,shade,clay_soil,"
           "sandy_soil,dry_soil,moist_soil,wet_soil,coastal,high_tolerance,zone,zonemax,minimum_temp,height,width,"
           "growth_rate,habitid,leafid,SeasonID,leaf_colour_code,flower_colour_code,fruit_colour_code,"
           "stem_colour_code,OriginID,description,cultivation,propagation,design_note,user_note";
}

// Makes the own database of 50,000 plants and the release of 50,000 plants.
bool MakePlantFiles(const fs::path& own, const fs::path& release)
{
    if (!CopySample(own))
        return false;
    const std::string fill = "WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 200) "
                             "INSERT INTO Plant_Master SELECT " + PlantCopyColumns("' copy ' || k.n") +
                             " FROM k, (SELECT * FROM Plant_Master) ORDER BY k.n LIMIT 50000 - (SELECT count(*) FROM Plant_Master);";
    if (Sqlite3(own, "BEGIN; " + fill + " COMMIT;") != 0)
        return false;
    fs::copy_file(own, release, fs::copy_options::overwrite_existing);
    return Sqlite3(release, "BEGIN; UPDATE Plant_Master SET Upd = 2, [When] = datetime([When], '+1 day'), "
                            "description = description || ' Revised.'; "
                            "UPDATE Plant_Master SET Name = Name || ' new', SortName = SortName || ' new' WHERE rowid % 2 = 0; "
                            "DELETE FROM Plant_List; COMMIT; VACUUM;") == 0;
}

// Makes the release of 1,000 pictures of 200 KB (the own file is the sample).
bool MakePictureFiles(const fs::path& own, const fs::path& release)
{
    if (!CopySample(own) || !CopySample(release))
        return false;
    return Sqlite3(release, "BEGIN; DELETE FROM Plant_Master; DELETE FROM PicBlob1; DELETE FROM PictureLib1; "
                            "WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 "
                            "FROM k WHERE n < 1000) INSERT INTO PictureLib1 (Counter,Name,picwidth,picheight,filesize,"
                            "path,Caption,Photo,PicNote,Upd,[When]) SELECT n,'Plant ' || n,1600,1200,200000,"
                            "'picture' || n || '.jpg','','','',2,datetime('now') FROM k; "
                            "INSERT INTO PicBlob1 SELECT Counter, randomblob(200000) FROM PictureLib1; COMMIT;") == 0;
}

// Seconds taken by `run`.
template <typename Run>
double Seconds(Run run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The import of `release` into a fresh copy of `own`; returns the seconds, or -1 on failure.
double TimeImport(const fs::path& own, const fs::path& release, TransferCounts& counts)
{
    const fs::path copy = folder / "import-target.gvb2";
    fs::copy_file(own, copy, fs::copy_options::overwrite_existing);
    ResetProgramState();
    LoadLanguage("");
    DatabaseFiles.PlantDataBase = copy.string();
    if (!OpenMainDatabase())
        return -1;
    int ran = 0;
    const double seconds = Seconds([&] { ran = ImportDatabaseFile(release.string(), ImportModeNewer, 0, {}); });
    counts = ImportCounts;
    CloseDatabaseConnection(DbMain);
    return ran ? seconds : -1;
}

// The command line's copy of `tables` from `release` into a fresh copy of `own`.
double TimeCommandLine(const fs::path& own, const fs::path& release, const std::vector<std::string>& tables)
{
    const fs::path copy = folder / "cli-target.gvb2";
    fs::copy_file(own, copy, fs::copy_options::overwrite_existing);
    std::string sql = "ATTACH '" + release.string() + "' AS r; BEGIN;";
    for (const std::string& table : tables)
        sql += " INSERT OR REPLACE INTO main." + table + " SELECT * FROM r." + table + ";";
    sql += " COMMIT;";
    int rc = 0;
    const double seconds = Seconds([&] { rc = Sqlite3(copy, sql); });
    return rc == 0 ? seconds : -1;
}

// The median, fastest and slowest of `values` (at least one), in that order.
std::array<double, 3> Spread(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

// Runs one comparison `runs` times and prints it. Returns false when a run failed.
bool Compare(const char* what, const fs::path& own, const fs::path& release, const std::vector<std::string>& tables,
             int runs)
{
    std::vector<double> imports, lines;
    TransferCounts counts;
    for (int i = 0; i < runs; ++i) {
        imports.push_back(TimeImport(own, release, counts));
        lines.push_back(TimeCommandLine(own, release, tables));
    }
    const std::array<double, 3> import = Spread(imports), line = Spread(lines);
    std::printf("%s: import median %.3f s, fastest %.3f s, slowest %.3f s (plants %lld, lookup %lld, pictures %lld), "
                "sqlite3 INSERT ... SELECT median %.3f s, fastest %.3f s, slowest %.3f s, ratio %.2f\n",
                what, import[0], import[1], import[2], static_cast<long long>(counts.PlantRows),
                static_cast<long long>(counts.LeafRows + counts.OriginAreaRows + counts.PlantFamilyRows +
                                       counts.PlantTypeRows + counts.ShapeRows + counts.ColourRows),
                static_cast<long long>(counts.PictureRows[1]), line[0], line[1], line[2],
                line[0] > 0 ? import[0] / line[0] : 0.0);
    return import[1] > 0 && line[1] > 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    char pattern[] = "/tmp/bench-import-XXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    folder = pattern;
    const fs::path own = folder / "own.gvb2", release = folder / "release.gvb2";
    if (!MakePlantFiles(own, release)) {
        std::fprintf(stderr, "bench_import: the plant files could not be made\n");
        return 1;
    }
    bool compared = Compare("50,000 plants into 50,000", own, release,
                            {"Leaf", "OriginArea", "Plant_Family", "Plant_Type", "Shape", "Colour", "Plant_Master"}, runs);
    if (!MakePictureFiles(own, release)) {
        std::fprintf(stderr, "bench_import: the picture files could not be made\n");
        return 1;
    }
    compared = Compare("1,000 pictures of 200 KB", own, release, {"PictureLib1", "PicBlob1"}, runs) && compared;
    fs::remove_all(folder);
    return compared ? 0 : 1;
}
