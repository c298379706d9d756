// Times the HTML report: 200 plants of a list, every field, two stored pictures of 100 KB each per
// plant in library 1, HTML 5; and, in turn with it in each run as its reference, the sqlite3
// command line writing the same plant rows as an HTML table (".mode html") and the same 400
// pictures as files with writefile() into a folder of its own. Prints the median, fastest and
// slowest of the runs in milliseconds.
// Usage: bench_html_report [runs]
#include "database/database_connections.h"
#include "database/kind_stamp.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "lookup/lookup_services.h"
#include "output/html_report.h"
#include "plants/plant_query.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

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

// The reference: the sqlite3 command line (started without a shell) on the database at
// `database`, writing the plants of the list "Bench" with every column as an HTML table into
// `folder`/report.html and the stored pictures of those plants into `folder` by writefile().
// Returns 1 when it ran and wrote the 400 pictures, else 0.
int WriteReportWithSqlite(const std::string& database, const std::filesystem::path& folder)
{
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string html = ".output " + (folder / "report.html").string();
    const std::string pictures = "SELECT count(writefile('" + folder.string() +
                                 "/' || p.Counter || '.jpg', b.Picture)) FROM Plant_List l"
                                 " JOIN PictureLib1 p ON p.Name = l.Name JOIN PicBlob1 b ON b.Counter = p.Counter"
                                 " WHERE l.List_Name = 'Bench';";
    const std::string counted = ".output " + (folder / "count.txt").string();
    const char* argv[] = {"sqlite3", "-batch", database.c_str(), ".mode html", html.c_str(),
                          "SELECT m.* FROM Plant_List l JOIN Plant_Master m ON m.Name = l.Name"
                          " WHERE l.List_Name = 'Bench' ORDER BY m.SortName;",
                          ".mode list", counted.c_str(), pictures.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "sqlite3", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return 0;
    int status = 0;
    waitpid(pid, &status, 0);
    std::FILE* file = std::fopen((folder / "count.txt").c_str(), "r");
    int count = 0;
    if (file) {
        if (std::fscanf(file, "%d", &count) != 1)
            count = 0;
        std::fclose(file);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && count == 400;
}

// Prints the median, fastest and slowest of `times` (sorted here) after `what`.
void PrintTimes(const char* what, int runs, std::vector<double>& times)
{
    std::sort(times.begin(), times.end());
    std::printf("%s, %d runs: median %.1f ms, fastest %.1f ms, slowest %.1f ms\n", what, runs, times[times.size() / 2],
                times.front(), times.back());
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
    std::vector<double> times, referenceTimes;
    int result = 0;
    for (int run = 0; run < runs; ++run) {
        const auto referenceStart = std::chrono::steady_clock::now();
        if (!WriteReportWithSqlite((folder / "Florivane.gvb2").string(), folder / "sqlite3")) {
            std::fprintf(stderr, "Run %d: the sqlite3 reference did not write the rows and 400 pictures.\n", run);
            result = 1;
        }
        referenceTimes.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - referenceStart).count());
        const auto start = std::chrono::steady_clock::now();
        const ReportOutcome outcome = WriteReportFile(request);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (outcome.result != ReportWritten || outcome.count != 200 || outcome.picturesFailed != 0) {
            std::fprintf(stderr, "Run %d wrote %d plants (result %d, %d pictures left out).\n", run, outcome.count,
                         outcome.result, outcome.picturesFailed);
            result = 1;
        }
    }
    const std::string what = "HTML report of 200 plants with 2 pictures of " + std::to_string(PictureBytes / 1024) +
                             " KB each";
    PrintTimes(what.c_str(), runs, times);
    PrintTimes("sqlite3 .mode html of the same rows and writefile() of the 400 pictures", runs, referenceTimes);
    ReleasePlantQuery();
    CloseDatabaseConnection(DbMain);
    std::filesystem::remove_all(folder);
    return result;
}
