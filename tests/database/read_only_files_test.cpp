// Files opened for reading only: a stamped or plain file reads as its rows while its bytes and
// modification time stay as they were, a kind is read without writing, and every kind of write
// through such a connection fails.
#include "database/database_connections.h"
#include "database/kind_stamp.h"
#include "support/commands.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace {

using testsupport::ReadBytes;
using testsupport::WriteBytes;

// The modification time of `path` in nanoseconds, -1 when it cannot be read.
long long ModifiedNs(const std::string& path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return -1;
    // Whole seconds would miss a write within the same second. For example, 2 s and 5 ns give
    // 2000000005.
    return static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
}

// Makes a small database at `path` with a table of 500 rows, so that it spans several pages,
// then writes `header` over its first 15 bytes when not empty.
void MakeFile(const std::string& path, const std::string& header)
{
    // The page size only takes effect when set before the first table is created. The zero padding
    // makes text order equal number order, so max(Name) is "Plant 500".
    testsupport::Sqlite3(path, "PRAGMA page_size=512; CREATE TABLE Plant_Master (Name TEXT);"
                               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<500) "
                               "INSERT INTO Plant_Master SELECT printf('Plant %03d', i) FROM n;");
    if (!header.empty()) {
        std::string bytes = ReadBytes(path);
        // The stamps are 15 characters long, like the text "SQLite format 3" they replace, so the
        // file keeps its size and nothing after them moves.
        bytes.replace(0, header.size(), header);
        WriteBytes(path, bytes);
    }
}

// An empty header leaves the file as SQLite wrote it.
struct ReadCase {
    const char* what;
    const char* header;
    int kind;
};

const ReadCase kReadCases[] = {
    {"main stamp", "Florivane2 main", DatabaseKindMain},
    {"library 1 stamp", "Florivane2 lib1", DatabaseKindLibrary1},
    {"library 3 stamp", "Florivane2 lib3", DatabaseKindLibrary3},
    {"plain SQLite header", "", DatabaseKindPlain},
};

TEST(ReadOnlyFiles, AStampedOrPlainFileIsReadAsItStandsAndNotWritten)
{
    testsupport::ScratchFolder folder;
    for (const auto& c : kReadCases) {
        const std::string file = folder.file("source.gvb2");
        // Each pass uses the same name, and CREATE TABLE would fail on the file left by the pass
        // before. On the first pass there is nothing to remove.
        std::remove(file.c_str());
        MakeFile(file, c.header);
        // The file's own mode forbids writing too, so opening must manage without write access. A
        // chmod does not change the modification time.
        ASSERT_EQ(chmod(file.c_str(), 0444), 0);
        const std::string before = ReadBytes(file);
        const long long modified = ModifiedNs(file);

        EXPECT_EQ(ReadDatabaseFileKind(file), c.kind) << c.what;
        ASSERT_EQ(OpenReadOnlyDatabaseConnection(DbImportSource, file), 1) << c.what << DatabaseErrorText(DbImportSource);
        // Count and maximum together read the whole table, so pages beyond the stamped first one
        // are read as well.
        ASSERT_EQ(RunDatabaseQuery(DbImportSource, "SELECT count(*), max(Name) FROM Plant_Master;"), 1) << c.what;
        ASSERT_EQ(NextDatabaseRow(DbImportSource), 1) << c.what << DatabaseErrorText(DbImportSource);
        EXPECT_EQ(DatabaseColumnLong(DbImportSource, 0), 500) << c.what;
        EXPECT_EQ(DatabaseColumnText(DbImportSource, 1), "Plant 500") << c.what;
        // VACUUM fails while a query is open, so the query ends first; otherwise that failure
        // would prove nothing about the read-only connection.
        FinishDatabaseQuery(DbImportSource);
        // These change rows, the schema, a header field and the whole file in turn.
        for (const char* write : {"DELETE FROM Plant_Master;", "CREATE TABLE Other (x);", "PRAGMA user_version = 7;",
                                  "VACUUM;"})
            EXPECT_EQ(RunDatabaseUpdate(DbImportSource, write), 0) << c.what << ": " << write;
        CloseDatabaseConnection(DbImportSource);

        // Comparing inside EXPECT_TRUE keeps a failure from printing the whole binary file.
        EXPECT_TRUE(ReadBytes(file) == before) << c.what << ": the file's bytes changed";
        EXPECT_EQ(ModifiedNs(file), modified) << c.what;
        // SQLite puts its rollback journal beside the database under this name when it starts to
        // write.
        EXPECT_FALSE(std::filesystem::exists(file + "-journal")) << c.what;
        ASSERT_EQ(chmod(file.c_str(), 0644), 0);
    }
}

TEST(ReadOnlyFiles, TwoConnectionsReadTheSameStampedFile)
{
    testsupport::ScratchFolder folder;
    const std::string file = folder.file("source.gvb2");
    MakeFile(file, "Florivane2 main");
    ASSERT_EQ(OpenReadOnlyDatabaseConnection(DbImportSource, file), 1);
    ASSERT_EQ(OpenReadOnlyDatabaseConnection(DbImportSourceSecond, file), 1);
    // Neither query is finished before the other slot is used, so both reads are open on the file
    // at once.
    for (int connection : {DbImportSource, DbImportSourceSecond}) {
        ASSERT_EQ(RunDatabaseQuery(connection, "SELECT count(*) FROM Plant_Master;"), 1);
        ASSERT_EQ(NextDatabaseRow(connection), 1);
        EXPECT_EQ(DatabaseColumnLong(connection, 0), 500);
    }
    CloseDatabaseConnection(DbImportSourceSecond);
    CloseDatabaseConnection(DbImportSource);
    EXPECT_EQ(ReadBytes(file).substr(0, 15), "Florivane2 main");
}

TEST(ReadOnlyFiles, AFileOfNoKindIsRefusedAndLeftAlone)
{
    testsupport::ScratchFolder folder;
    const std::string file = folder.file("other.gvb2");
    // Only the case of the last word differs from the accepted main stamp, so this pins a
    // comparison that minds case.
    MakeFile(file, "Florivane2 MAIN");
    const std::string before = ReadBytes(file);
    EXPECT_EQ(ReadDatabaseFileKind(file), DatabaseKindUnknown);
    // SQLite can open a file without reading its header, so either the opening or the first query
    // may be the one to fail.
    if (OpenReadOnlyDatabaseConnection(DbImportSource, file))
        EXPECT_EQ(RunDatabaseQuery(DbImportSource, "SELECT count(*) FROM Plant_Master;"), 0);
    CloseDatabaseConnection(DbImportSource);
    EXPECT_TRUE(ReadBytes(file) == before);
    // A file that is not there gives the same answer as one with a foreign header.
    EXPECT_EQ(ReadDatabaseFileKind(folder.file("missing.gvb2")), DatabaseKindUnknown);
}

}  // namespace
