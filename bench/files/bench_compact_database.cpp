// A timing tool: makes a main database of about the given size (plant records with long notes)
// of which about 30% are free pages (a large table filled and dropped again), then, on fresh
// copies of that file, times the program's compaction of one file (VacuumDatabase on the main
// connection, as the compaction window runs it) and the sqlite3 command line's "VACUUM;", in
// turns (the files written out to disk before each timed pair, the first of each pair taking turns),
// and prints each run and the medians with the sizes before and after.
// Each run works in a new folder of its own in the temporary folder, removed at the end.
// Usage: bench_compact_database [megabytes] [runs]   (default 200 and 3)
#include "database/database_connections.h"
#include "database/database_schema.h"
#include "frame/compact_window.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "platform/files.h"
#include "runtime/application.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr double FreeShare = 0.30;
constexpr int NoteBytes = 900;

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs `sql` on the file at `path` through SQLite directly. Returns 1 when it ran.
int RunOnFile(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK)
        return 0;
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK)
        std::fprintf(stderr, "sqlite: %s\n", error ? error : "?");
    sqlite3_free(error);
    sqlite3_close(db);
    return rc == SQLITE_OK;
}

// Makes the fixture: a new main file holding plants worth (1 - FreeShare) of `megabytes` and a
// table worth the rest that is dropped again, leaving its pages free.
int MakeFixture(const std::string& path, long long megabytes)
{
    if (!CreateDatabaseFile(DbExtractOutput, path))
        return 0;
    const long long bytes = megabytes * 1024 * 1024;
    const long long plants = static_cast<long long>(bytes * (1 - FreeShare)) / (NoteBytes + 200);
    const long long junk = static_cast<long long>(bytes * FreeShare) / 1024;
    const std::string sql =
        "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(plants) + ") "
        "INSERT INTO Plant_Master (Name, SortName, Common_name, description) "
        "SELECT 'Plant ' || i, 'plant ' || i, 'common ' || i, hex(randomblob(" + std::to_string(NoteBytes / 2) + ")) FROM n;"
        "CREATE TABLE Junk (x BLOB);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(junk) + ") "
        "INSERT INTO Junk SELECT randomblob(1000) FROM n;"
        "COMMIT; DROP TABLE Junk;";
    return RunOnFile(path, sql);
}

// Runs the sqlite3 command line on `path` with `sql` as its one statement argument (no shell) and
// waits for it. Returns 1 when it ended with code 0.
int RunSqliteCommandLine(const std::string& path, const std::string& sql)
{
    std::string program = "sqlite3";
    std::string file = path;
    std::string statement = sql;
    char* arguments[] = {program.data(), file.data(), statement.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "sqlite3", nullptr, nullptr, arguments, environ) != 0)
        return 0;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return 0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 1 : 0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    const long long megabytes = argc > 1 ? std::atoll(argv[1]) : 200;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
    runtime::EnsureApplication(argc, argv);
    LoadLanguage("");
    ResetProgramState();
    // A folder of this run's own, so that runs at the same time never share or remove each other's files.
    std::string pattern = (std::filesystem::temp_directory_path() / "bench_compact_database-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "no folder for the fixture could be made\n");
        return 1;
    }
    const std::string folder = pattern;
    // Prints `message`, removes the run's folder and gives the exit code of a failed run.
    const auto fail = [&folder](const std::string& message) {
        std::fprintf(stderr, "%s\n", message.c_str());
        std::filesystem::remove_all(folder);
        return 1;
    };
    const std::string fixture = folder + "/fixture.gvb2";
    const std::string ours = folder + "/program.gvb2";
    const std::string theirs = folder + "/cli.gvb2";
    if (!MakeFixture(fixture, megabytes))
        return fail("the fixture could not be made");
    const long long before = platform::FileSize(fixture);
    std::printf("fixture: %.1f MB, free pages about %.0f%%\n", before / 1048576.0, FreeShare * 100);
    std::vector<double> program, cli;
    long long programAfter = 0, cliAfter = 0;
    for (int run = 0; run < runs; ++run) {
        std::filesystem::copy_file(fixture, ours, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(fixture, theirs, std::filesystem::copy_options::overwrite_existing);
        sync();
        DatabaseFiles.PlantDataBase = ours;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == (run % 2 == 0)) {
                const auto start = std::chrono::steady_clock::now();
                if (!OpenDatabaseConnection(DbMain, ours) || !VacuumDatabase(0))
                    return fail("the program's compaction failed: " + DatabaseErrorText(DbMain));
                CloseDatabaseConnection(DbMain);
                program.push_back(Seconds(start));
                programAfter = platform::FileSize(ours);
            } else {
                const auto start = std::chrono::steady_clock::now();
                if (!RunSqliteCommandLine(theirs, "VACUUM;"))
                    return fail("sqlite3 failed");
                cli.push_back(Seconds(start));
                cliAfter = platform::FileSize(theirs);
            }
        }
        std::printf("run %d: program %.3f s, sqlite3 %.3f s\n", run + 1, program.back(), cli.back());
    }
    std::printf("after: program %.1f MB, sqlite3 %.1f MB\n", programAfter / 1048576.0, cliAfter / 1048576.0);
    std::printf("median: program %.3f s, sqlite3 %.3f s, ratio %.2f\n", Median(program), Median(cli),
                Median(program) / Median(cli));
    std::filesystem::remove_all(folder);
    return 0;
}
