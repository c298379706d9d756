// The database code's messages shown as message boxes once the frame has installed its reporter:
// the same titles, texts, buttons and icons for each kind, and the user's answer handed back.
#include "database/database_connections.h"
#include "database/database_schema.h"
#include "database/sql_helpers.h"
#include "frame_test_support.h"

#include <gtest/gtest.h>

namespace {

// Drives the database code through a refused overwrite, an accepted one, a failed creation and a
// failed statement, with the user's answers scripted in advance. The return values and the file's
// bytes show that each answer came back to the caller. The boxes recorded on the way are then
// compared by position with a table, so the table must keep the order of the calls.
TEST(DatabaseReporter, EachKindOfMessageShowsItsButtonsAndIconAndGivesBackTheAnswer)
{
    dbtest::ScratchFolder folder;
    dbtest::ScriptedRequesters requesters;
    const std::string file = folder.file("kept.gvb2");
    dbtest::WriteBytes(file, "precious");

    // The answer is queued before the call, because the box is shown and answered inside
    // CreateDatabaseFile. No gives 0 and leaves the old bytes.
    runtime::ScriptRequesterAnswer(runtime::MessageResultNo);
    EXPECT_EQ(CreateDatabaseFile(DbExtractOutput, file), 0);
    EXPECT_EQ(dbtest::ReadBytes(file), "precious");
    runtime::ScriptRequesterAnswer(runtime::MessageResultYes);
    EXPECT_EQ(CreateDatabaseFile(DbExtractOutput, file), 1);

    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    // The parent folder does not exist, so creation fails with an error box and no question about
    // an existing file.
    EXPECT_EQ(CreateDatabaseFile(DbExtractOutput, folder.file("no such folder/new.gvb2")), 0);

    // This can open only because the accepted overwrite put a database in place of the plain text
    // "precious".
    ASSERT_EQ(OpenDatabaseConnection(DbImportSource, file), 1);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    EXPECT_EQ(ExecuteSql(DbImportSource, "UPDATE nowhere SET x = 1;"), 0);
    CloseDatabaseConnection(DbImportSource);

    struct Shown {
        std::string title, text;
        int flags;
    };
    const Shown expected[] = {
        {"", file + "\r\n\r\nMsg/FileExists", runtime::MessageButtonsYesNo | runtime::MessageIconQuestion},
        {"", file + "\r\n\r\nMsg/FileExists", runtime::MessageButtonsYesNo | runtime::MessageIconQuestion},
        {"Msg/Error", "Msg/DatabaseCreateErr", runtime::MessageButtonsOk | runtime::MessageIconError},
        {"Msg/Error", "no such table: nowhere\r\n\r\nUPDATE nowhere SET x = 1;",
         runtime::MessageButtonsOk | runtime::MessageIconNone},
    };
    // A wrong count ends the test here, before the loop indexes past the recorded calls.
    ASSERT_EQ(requesters.calls().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(requesters.calls()[i].title, expected[i].title) << i;
        EXPECT_EQ(requesters.calls()[i].text, expected[i].text) << i;
        EXPECT_EQ(requesters.calls()[i].flags, expected[i].flags) << i;
    }
}

}  // namespace
