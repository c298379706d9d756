// The import tests' fixture files and program.
#include "import_fixture.h"

#include "database/database_connections.h"
#include "database/database_schema.h"
#include "exchange/exchange_numbers.h"
#include "exchange/import_driver.h"
#include "exchange/import_window.h"
#include "exchange/picture_tables.h"
#include "frame/open_main_database.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "mainwindow/main_window.h"
#include "runtime/controls.h"
#include "runtime/windows.h"
#include "support/commands.h"
#include "support/main_window_startup.h"

#include <sqlite3.h>

namespace importtest {

// A failed open ends only this function, since ASSERT returns from the function it stands in; the
// caller runs on with the failure recorded. sqlite3_exec stops at the first statement that fails,
// and the statements before it stay done unless `sql` opened a transaction.
void Exec(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK) << path;
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "") << "\n" << sql;
    sqlite3_free(error);
    sqlite3_close(db);
}

void MakeMainFile(const std::string& path, int release, const std::string& sql)
{
    ASSERT_EQ(CreateDatabaseFile(DbExtractOutput, path), 1) << path;
    // The library tables come before the caller's sql, which may insert into PictureLib1 to
    // PictureLib3.
    Exec(path, PictureLibraryTableStatements(1) + PictureLibraryTableStatements(2) + PictureLibraryTableStatements(3) +
                   "UPDATE Control SET DBRelease = " + std::to_string(release) + ";" + sql);
}

std::string PlantRow(const std::string& name, int upd, const std::string& when, const std::string& description,
                     const std::string& familyId)
{
    // The texts go in unescaped, so they must hold no apostrophe. `familyId` goes in without
    // quotes, so "null" becomes SQL NULL and "10" a number.
    return "INSERT INTO Plant_Master (Upd,[When],Name,SortName,FamilyID,description) VALUES (" + std::to_string(upd) +
           ",'" + when + "','" + name + "','" + name + "'," + familyId + ",'" + description + "');";
}

std::string HeadBytes(const std::string& path)
{
    return testsupport::RunCommand("xxd -l 16 " + testsupport::ShellQuote(path));
}

std::string BlobSha256(const std::string& file, const std::string& sql)
{
    const std::string out = file + ".blob";
    // writefile is a function of the sqlite3 command line, not of the library. `sql` becomes a
    // scalar subquery here, so it must not end in a semicolon.
    testsupport::Sqlite3(file, "SELECT writefile(" + std::string("'") + out + "', (" + sql + "));");
    const std::string sum = testsupport::RunCommand("sha256sum " + testsupport::ShellQuote(out) + " | cut -c1-64");
    std::remove(out.c_str());
    return sum;
}

void ImportTest::StartProgram()
{
    testsupport::PrepareStartup("[Windows]\r\nWinMax = 0\r\n");
    requesters_ = std::make_unique<testsupport::ScriptedRequesters>();
    DatabaseFiles.PlantDataBase = own();
    ASSERT_EQ(OpenMainDatabase(), 1);
    ReadControlRecord();
    BuildMainWindow();
    OpenImportDatabaseWindow();
    ASSERT_EQ(runtime::IsWindow(WindowImportData), 1);
}

void ImportTest::Import(int mode, int applyDeletes, const std::string& path)
{
    // The position in this array is the mode number: mode 2 sets ControlImportUserModProtect and
    // clears the other four.
    const int options[] = {ControlImportOnlyNew, ControlImportNewer, ControlImportUserModProtect,
                           ControlImportUserModAsk, ControlImportAll};
    for (int i = 0; i < 5; ++i)
        runtime::SetControlState(options[i], i == mode);
    runtime::SetControlState(ControlImportDeletes, applyDeletes);
    runtime::SetControlText(ControlImportSourcePath, path.empty() ? source() : path);
    ImportFromDatabaseFile();
}

std::string ImportTest::Sql(const std::string& file, const std::string& sql)
{
    std::string out = testsupport::Sqlite3(file, sql);
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

// Has to stand a second call and a program that was never started: LookupImport calls it after
// each case and gtest once more at the end, while KilledImport opens no window. calls() must not
// be used afterwards, because requesters_ is then empty.
void ImportTest::TearDown()
{
    if (runtime::IsWindow(WindowImportData))
        CloseImportDatabaseWindow();
    runtime::CloseWindow(WindowMain);
    CloseDatabaseConnection(DbMain);
    requesters_.reset();
}

}  // namespace importtest
