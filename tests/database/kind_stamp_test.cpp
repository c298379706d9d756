// The kind stamp: what each file start reads as, what unstamping writes, round trips, blanks
// around the path, and files the program holds open.
#include "database/database_connections.h"
#include "database/files_in_use.h"
#include "database/kind_stamp.h"
#include "support/commands.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/sqlite_lock_holder.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using testsupport::ReadBytes;
using testsupport::WriteBytes;

// The explicit length of 27 is needed because the text begins with a zero byte and would otherwise
// be empty. It follows the 15 characters of a stamp, so that zero is the 16th byte of the file, as
// in a real SQLite header.
const std::string kTail = std::string("\0\x10\x00\x01\x01\x00\x40\x20 rest of the header", 27);

// One file start and what is expected of it: the kind that both reading and unstamping must
// report, and the bytes that unstamping must leave. Mere reading has to leave the contents as they
// were.
struct StampCase {
    const char* what;
    std::string contents;
    int kind;
    std::string afterwards;
};

// A stamp is 15 characters and must match exactly: other capitals are unknown, and so are the 14
// characters of the shortened one, while 15 with nothing after them suffice. The table uses kTail,
// which must stay above it because both are built at run time in the order they stand.
const StampCase kStampCases[] = {
    {"main stamp", "Florivane2 main" + kTail, DatabaseKindMain, "SQLite format 3" + kTail},
    {"library 1 stamp", "Florivane2 lib1" + kTail, DatabaseKindLibrary1, "SQLite format 3" + kTail},
    {"library 2 stamp", "Florivane2 lib2" + kTail, DatabaseKindLibrary2, "SQLite format 3" + kTail},
    {"library 3 stamp", "Florivane2 lib3" + kTail, DatabaseKindLibrary3, "SQLite format 3" + kTail},
    {"plain SQLite header", "SQLite format 3" + kTail, DatabaseKindPlain, "SQLite format 3" + kTail},
    {"stamp in other letter case", "Florivane2 MAIN" + kTail, DatabaseKindUnknown, "Florivane2 MAIN" + kTail},
    {"older SQLite header", "SQLite format 2" + kTail, DatabaseKindUnknown, "SQLite format 2" + kTail},
    {"text file", "[Files]\r\nPlantDataBase = x\r\n", DatabaseKindUnknown, "[Files]\r\nPlantDataBase = x\r\n"},
    {"empty file", "", DatabaseKindUnknown, ""},
    {"shorter than a stamp", "Florivane2 mai", DatabaseKindUnknown, "Florivane2 mai"},
    {"stamp without anything after it", "Florivane2 lib2", DatabaseKindLibrary2, "SQLite format 3"},
};

TEST(KindStamp, UnstampReadsEachKindAndRestoresOnlyStampedHeaders)
{
    testsupport::ScratchFolder folder;
    for (const auto& c : kStampCases) {
        const std::string file = folder.file("case.gvb2");
        // The same file name serves for every case; writing cuts off whatever the case before left
        // in it.
        WriteBytes(file, c.contents);
        EXPECT_EQ(UnstampDatabaseHeader(file), c.kind) << c.what;
        EXPECT_EQ(ReadBytes(file), c.afterwards) << c.what;
    }
}

TEST(KindStamp, ReadingTheKindFindsEachKindAndLeavesTheFileAsItWas)
{
    testsupport::ScratchFolder folder;
    for (const auto& c : kStampCases) {
        const std::string file = folder.file("case.gvb2");
        WriteBytes(file, c.contents);
        EXPECT_EQ(ReadDatabaseFileKind(file), c.kind) << c.what;
        // The comparison is with the contents and not with afterwards, so a stamped file must
        // still carry its stamp.
        EXPECT_EQ(ReadBytes(file), c.contents) << c.what;
    }
}

TEST(KindStamp, UnstampingTwiceGivesPlainTheSecondTime)
{
    testsupport::ScratchFolder folder;
    const std::string file = folder.file("lib2.gvb2");
    WriteBytes(file, "Florivane2 lib2" + kTail);
    EXPECT_EQ(UnstampDatabaseHeader(file), DatabaseKindLibrary2);
    // The hex form makes the zero byte at the end of the header visible and shows that unstamping
    // neither moved nor changed it.
    const std::string firstBytes = testsupport::RunCommand("head -c 16 " + testsupport::ShellQuote(file) + " | xxd -p");
    EXPECT_EQ(firstBytes, "53514c69746520666f726d6174203300\n");  // "SQLite format 3" and the zero byte
    EXPECT_EQ(UnstampDatabaseHeader(file), DatabaseKindPlain);
    EXPECT_EQ(ReadBytes(file), "SQLite format 3" + kTail);
}

TEST(KindStamp, StampThenUnstampRoundTripsEveryKindAndLeavesTheRestAlone)
{
    testsupport::ScratchFolder folder;
    const std::string file = folder.file("file.gvb2");
    // The array is indexed by the kind itself, so the order of the stamps must follow the values
    // of the kinds, from main to library 3.
    const char* stamps[] = {"Florivane2 main", "Florivane2 lib1", "Florivane2 lib2", "Florivane2 lib3"};
    for (int kind = DatabaseKindMain; kind <= DatabaseKindLibrary3; ++kind) {
        WriteBytes(file, "SQLite format 3" + kTail);
        EXPECT_EQ(StampDatabaseHeader(file, kind), 1);
        const std::string hex = testsupport::RunCommand("head -c 16 " + testsupport::ShellQuote(file) + " | xxd -p");
        std::string expectedHex;
        // The stamp has 15 characters; the added zero is the first byte of kTail, which stamping
        // must not touch.
        for (unsigned char ch : std::string(stamps[kind]) + std::string(1, '\0')) {
            char two[3];
            snprintf(two, sizeof(two), "%02x", ch);
            expectedHex += two;
        }
        EXPECT_EQ(hex, expectedHex + "\n") << kind;
        // Position 15 is the first byte after the stamp, so this shows that nothing behind it was
        // overwritten or cut off.
        EXPECT_EQ(ReadBytes(file).substr(15), kTail) << kind;
        EXPECT_EQ(UnstampDatabaseHeader(file), kind);
        EXPECT_EQ(ReadBytes(file), "SQLite format 3" + kTail) << kind;
    }
}

TEST(KindStamp, StampIsWrittenWhateverTheFileHeldButNotForUnknownKinds)
{
    testsupport::ScratchFolder folder;
    const std::string file = folder.file("notes.txt");
    WriteBytes(file, "0123456789abcdefghij");
    // Stamping does not ask what the file holds: the first 15 bytes, 0123456789abcde, are replaced
    // and fghij stays.
    StampDatabaseHeader(file, DatabaseKindLibrary3);
    EXPECT_EQ(ReadBytes(file), "Florivane2 lib3fghij");
    // Neither 4 nor the plain kind has a stamp to write, so both calls must leave the library 3
    // stamp standing.
    StampDatabaseHeader(file, 4);
    StampDatabaseHeader(file, DatabaseKindPlain);
    EXPECT_EQ(ReadBytes(file), "Florivane2 lib3fghij");
    EXPECT_EQ(StampDatabaseHeader(folder.file("missing.gvb2"), DatabaseKindMain), 0);
    EXPECT_EQ(UnstampDatabaseHeader(folder.file("missing.gvb2")), DatabaseKindUnknown);
    // A missing file must not come into being through an attempt to stamp or unstamp it.
    EXPECT_NE(access(folder.file("missing.gvb2").c_str(), F_OK), 0);
}

TEST(KindStamp, BlanksAroundThePathNameTheSameFile)
{
    testsupport::ScratchFolder folder;
    const std::string file = folder.file("main.gvb2");
    WriteBytes(file, "SQLite format 3" + kTail);
    // Spaces and tabs at both ends are dropped before the file is opened, in stamping here and in
    // unstamping below.
    StampDatabaseHeader("  " + file + " \t", DatabaseKindMain);
    EXPECT_EQ(ReadBytes(file).substr(0, 15), "Florivane2 main");
    EXPECT_EQ(UnstampDatabaseHeader("\t" + file + "  "), DatabaseKindMain);
    EXPECT_EQ(ReadBytes(file).substr(0, 15), "SQLite format 3");
}

TEST(KindStamp, FilesTheProgramHoldsOpenAreNeverStampedHoweverThePathIsSpelt)
{
    testsupport::ScratchFolder folder;
    const std::string file = folder.file("open.gvb2");
    ASSERT_EQ(CreateDatabaseConnection(DbExtractOutput, file), 1);
    ASSERT_EQ(RunDatabaseUpdate(DbExtractOutput, "CREATE TABLE t (x INTEGER);"), 1);
    // A hard link is a second name for the same file, so comparing paths cannot reveal that it is
    // open; the files themselves have to be compared.
    ASSERT_EQ(link(file.c_str(), folder.file("hard-link.gvb2").c_str()), 0);

    StampDatabaseHeader(file, DatabaseKindMain);
    StampDatabaseHeader(folder.file("./sub/../open.gvb2"), DatabaseKindMain);
    StampDatabaseHeader(folder.file("hard-link.gvb2"), DatabaseKindLibrary1);
    EXPECT_EQ(ReadBytes(file).substr(0, 15), "SQLite format 3");
    // Unstamping keeps away from an open file as well: the answer is unknown although the header
    // on disk is plain.
    EXPECT_EQ(UnstampDatabaseHeader(file), DatabaseKindUnknown);
    // The connection must still work after the refused attempts.
    EXPECT_EQ(RunDatabaseUpdate(DbExtractOutput, "INSERT INTO t VALUES (1);"), 1);

    // Closing the connection lifts the refusal, and the same call that did nothing before now
    // writes the stamp.
    CloseDatabaseConnection(DbExtractOutput);
    StampDatabaseHeader(file, DatabaseKindMain);
    EXPECT_EQ(ReadBytes(file).substr(0, 15), "Florivane2 main");
}

TEST(KindStamp, AttachedFilesAndRegisteredFilesInUseAreRefusedToo)
{
    testsupport::ScratchFolder folder;
    const std::string main = folder.file("main.gvb2"), library = folder.file("lib 1.gvb2");
    ASSERT_EQ(CreateDatabaseConnection(DbImportSourceSecond, library), 1);
    ASSERT_EQ(RunDatabaseUpdate(DbImportSourceSecond, "CREATE TABLE PictureLib1 (Counter INTEGER);"), 1);
    // The library's own connection is closed, so that afterwards the attachment alone keeps the
    // file in use.
    CloseDatabaseConnection(DbImportSourceSecond);
    ASSERT_EQ(CreateDatabaseConnection(DbImportSource, main), 1);
    ASSERT_EQ(RunDatabaseUpdate(DbImportSource, "ATTACH DATABASE '" + library + "' AS PicLib1;"), 1);
    StampDatabaseHeader(library, DatabaseKindLibrary1);
    EXPECT_EQ(ReadBytes(library).substr(0, 15), "SQLite format 3");
    // Detaching frees the library although the connection it was attached to stays open.
    ASSERT_EQ(RunDatabaseUpdate(DbImportSource, "DETACH DATABASE PicLib1;"), 1);
    StampDatabaseHeader(library, DatabaseKindLibrary1);
    EXPECT_EQ(ReadBytes(library).substr(0, 15), "Florivane2 lib1");
    CloseDatabaseConnection(DbImportSource);

    const std::string settings = folder.file("Florivane.prefs");
    WriteBytes(settings, "0123456789abcdefghij");
    // Registering protects files that are not databases and that no connection knows of. The
    // protection lasts until ForgetFileInUse is called for the same path.
    RegisterFileInUse(settings);
    StampDatabaseHeader(settings, DatabaseKindMain);
    EXPECT_EQ(ReadBytes(settings), "0123456789abcdefghij");
    ForgetFileInUse(settings);
    StampDatabaseHeader(settings, DatabaseKindMain);
    EXPECT_EQ(ReadBytes(settings), "Florivane2 mainfghij");
}

struct HolderCase {
    const char* what;
    const char* sql;  // what the other process runs and then keeps
};

// The three cases hold the file in different ways: a shared lock, an exclusive lock, and no lock
// at all. In the last one the SELECT has finished outside a transaction, so the file is merely
// open, and looking for locks alone would miss it.
const HolderCase kOtherHolders[] = {
    {"a read transaction", "BEGIN; SELECT count(*) FROM t;"},
    {"a write lock", "BEGIN EXCLUSIVE;"},
    {"an idle connection with the file open", "SELECT count(*) FROM t;"},
};

TEST(KindStamp, AFileThatAnotherProcessHoldsIsLeftPlainUntilItLetsGo)
{
    testsupport::ScratchFolder folder;
    const std::string file = folder.file("shared.gvb2");
    ASSERT_EQ(testsupport::Sqlite3(file, "CREATE TABLE t (x); INSERT INTO t VALUES (1);"), "");
    for (const auto& c : kOtherHolders) {
        {
            // The holder lives only in this inner block. Its destructor waits until the other
            // process has ended, so the stamping after the block cannot meet a file that is still
            // held.
            testsupport::SqliteLockHolder other(file, c.sql);
            EXPECT_EQ(StampDatabaseHeader(file, DatabaseKindMain), 0) << c.what;
            EXPECT_EQ(ReadBytes(file).substr(0, 15), "SQLite format 3") << c.what;
        }
        EXPECT_EQ(StampDatabaseHeader(file, DatabaseKindMain), 1) << c.what;
        // Unstamping also makes the header plain again, which the next case needs: sqlite3 must be
        // able to open the file, and the check for a plain header must hold.
        EXPECT_EQ(UnstampDatabaseHeader(file), DatabaseKindMain) << c.what;
    }
    // After three rounds of stamping and unstamping, sqlite3 still reads the row, so the data came
    // through unharmed.
    EXPECT_EQ(testsupport::Sqlite3(file, "SELECT x FROM t;"), "1\n");
}

}  // namespace
