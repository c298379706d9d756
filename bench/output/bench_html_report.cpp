// Times the HTML report: 200 plants of a list, every field, two stored pictures of 100 KB each per
// plant in library 1, HTML 5. Prints the median, fastest and slowest of the runs in milliseconds.
// Usage: bench_html_report [runs]
#include "database/database_connections.h"
#include "database/kind_stamp.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "lookup/lookup_services.h"
#include "output/html_report.h"
#include "plants/plant_query.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

constexpr int PictureBytes = 100 * 1024;

// Copies the sample database to `path`, opens it as the main database and makes the list "Bench"
// of the first 200 plants by sort name, each with two stored pictures (and no other picture).
bool MakeDatabase(const std::string& path)
{
    std::filesystem::copy_file(std::string(PROGRAM_FOLDER) + "Florivane.gvb2", path,
                               std::filesystem::copy_options::overwrite_existing);
    if (UnstampDatabaseHeader(path) != DatabaseKindMain || !OpenDatabaseConnection(DbMain, path))
        return false;
    const std::string bytes = std::to_string(PictureBytes);
    return RunDatabaseUpdate(
               DbMain,
               "BEGIN; DELETE FROM PictureLib1; DELETE FROM PicBlob1; DELETE FROM PictureLib2; DELETE FROM PicBlob2;"
               " DELETE FROM PictureLib3; INSERT INTO Plant_List_Name (List_Name) VALUES ('Bench');"
               " INSERT INTO Plant_List (List_Name, Name) SELECT 'Bench', Name FROM Plant_Master ORDER BY SortName"
               " LIMIT 200;"
               " WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 2)"
               " INSERT INTO PictureLib1 (Name, picwidth, picheight, filesize, path, Photo)"
               " SELECT l.Name, 1200, 800, " + bytes + ", 'picture.jpg', 'Photo ' || k.n FROM Plant_List l, k"
               " WHERE l.List_Name = 'Bench';"
               " INSERT INTO PicBlob1 (Counter, Picture) SELECT Counter, randomblob(" + bytes + ") FROM PictureLib1;"
               " COMMIT;") == 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bench_report_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    ResetProgramState();
    LoadLanguage("");
    SessionState.DecimalSeparator = ".";
    if (!MakeDatabase((folder / "Florivane.gvb2").string()) || !PreparePlantQuery()) {
        std::fprintf(stderr, "The benchmark database could not be made.\n");
        std::filesystem::remove_all(folder);
        return 1;
    }
    InitCodeTables();
    PictureLibraryAvailable[1] = 1;

    ReportRequest request;
    request.listName = "Bench";
    request.title = "Bench";
    request.path = (folder / "bench.html").string();
    request.includePictures = 1;
    request.picturesBefore = 1;
    request.pageBreak = 1;
    request.fields.fill(1);
    std::vector<double> times;
    int result = 0;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const ReportOutcome outcome = WriteReportFile(request);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (outcome.result != ReportWritten || outcome.count != 200 || outcome.picturesFailed != 0) {
            std::fprintf(stderr, "Run %d wrote %d plants (result %d, %d pictures left out).\n", run, outcome.count,
                         outcome.result, outcome.picturesFailed);
            result = 1;
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("HTML report of 200 plants with 2 pictures of %d KB each, %d runs: median %.1f ms, fastest %.1f ms,"
                " slowest %.1f ms\n",
                PictureBytes / 1024, runs, times[times.size() / 2], times.front(), times.back());
    ReleasePlantQuery();
    CloseDatabaseConnection(DbMain);
    std::filesystem::remove_all(folder);
    return result;
}
