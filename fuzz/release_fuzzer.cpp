// A libFuzzer entry point over the data-release import: each input is written as the release
// file and imported into a fresh copy of a small main database with its three picture libraries,
// through the import's own checks (the kind stamp, the tables and columns it needs) and its row
// readers and writers. The input's length picks the import mode and whether the release's
// deletion journals are applied, so that every mode is reached without spending bytes of the file.
// Every question and message is answered as if closed. After each import the main database must
// still pass SQLite's integrity check; a crash, a sanitizer report or a damaged main file stops
// the run with the input kept.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "database/database_connections.h"
#include "database/database_schema.h"
#include "exchange/import_driver.h"
#include "exchange/import_job.h"
#include "exchange/import_rules.h"
#include "exchange/picture_tables.h"
#include "frame/program_state.h"
#include "runtime/application.h"
#include "runtime/requesters.h"

namespace {

std::string folder;
std::string pristineMain;
std::string ownMain;
std::string release;

// Answers nothing: an unanswered question counts as closed.
void IgnoreUnansweredRequester(const runtime::RequesterCall&) {}

// Runs `sql` on the open main database; a failure stops the run.
void MustRun(const std::string& sql)
{
    if (!RunDatabaseUpdate(DbMain, sql)) {
        std::fprintf(stderr, "fuzz setup failed: %s\n", DatabaseErrorText(DbMain).c_str());
        std::abort();
    }
}

// Makes the scratch folder and the pristine main database, with one plant, one family, one
// picture of each library and a journal row, so that updates and deletions have rows to meet.
void PrepareOnce()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    runtime::EnsureApplication();
    char pattern[] = "/tmp/release-fuzz-XXXXXX";
    if (!mkdtemp(pattern))
        std::abort();
    folder = pattern;
    pristineMain = folder + "/pristine.gvb2";
    ownMain = folder + "/own.gvb2";
    release = folder + "/release.gvb2";
    if (CreateDatabaseFile(DbMain, pristineMain) != 1 || !OpenDatabaseConnection(DbMain, pristineMain))
        std::abort();
    MustRun(PictureLibraryTableStatements(1) + PictureLibraryTableStatements(2) + PictureLibraryTableStatements(3));
    MustRun("UPDATE Control SET DBRelease = 30;"
            "INSERT INTO Plant_Family (FamilyID,Family,[When],Upd,checktext) VALUES (1,'Aceraceae','2024-01-01 00:00:00',30,'Aceraceae');"
            "INSERT INTO Plant_Master (Upd,[When],Name,SortName,FamilyID,description) VALUES "
            "(30,'2024-01-01 00:00:00','Acer campestre','acer campestre',1,'own'),"
            "(-1,'2024-01-01 00:00:00','Acer griseum','acer griseum',1,'changed');"
            "INSERT INTO Reference (Name,RefType,Target,Comment,Upd,[When]) VALUES "
            "('Acer campestre',3,'http://example.invalid/','own',30,'2024-01-01 00:00:00');"
            "INSERT INTO PictureLib1 (Counter,Name,picwidth,picheight,filesize,path,Upd,[When]) VALUES "
            "(1,'Acer campestre',2,2,4,'a.jpg',30,'2024-01-01 00:00:00');"
            "INSERT INTO PicBlob1 VALUES (1, x'00010203');"
            "INSERT INTO PictureLib3 (Name,filesize,path,Upd,[When]) VALUES "
            "('Acer campestre',5,'/srv/a.jpg',30,'2024-01-01 00:00:00');");
    CloseDatabaseConnection(DbMain);
    runtime::SetRequesterFailureHandler(IgnoreUnansweredRequester);
}

// Writes `size` bytes at `data` to `path`. Returns 1, or 0 when the file cannot be written.
int WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return out.good() ? 1 : 0;
}

// Stops the run when the main database at `path` fails SQLite's integrity check.
void CheckMainIntact(const std::string& path)
{
    sqlite3* db = nullptr;
    sqlite3_stmt* check = nullptr;
    std::string result;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "PRAGMA integrity_check;", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW)
        result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
    sqlite3_close(db);
    if (result != "ok") {
        std::fprintf(stderr, "the main database was damaged by the import: %s\n", result.c_str());
        std::abort();
    }
}

}  // namespace

// Fontconfig, which Qt's fonts use, keeps its caches until the process ends: not a fault here.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::error_code ignored;
    std::filesystem::remove(ownMain + "-journal", ignored);
    std::filesystem::remove(release + "-journal", ignored);
    std::filesystem::copy_file(pristineMain, ownMain, std::filesystem::copy_options::overwrite_existing, ignored);
    if (!WriteBytes(release, data, size))
        return 0;
    ResetProgramState();
    for (int n = 1; n <= 3; ++n)
        PictureLibraryAvailable[n] = 1;
    runtime::StartRequesterScript();
    if (OpenDatabaseConnection(DbMain, ownMain)) {
        const int mode = static_cast<int>(size % 5);
        const int applyDeletes = static_cast<int>((size / 5) % 2);
        ImportDatabaseFile(release, mode, applyDeletes, {});
        ClearImportIdMaps();
    }
    CloseDatabaseConnection(DbMain);
    runtime::StopRequesterScript();
    CheckMainIntact(ownMain);
    return 0;
}
