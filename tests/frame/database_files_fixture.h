// A fixture for the tests of the windows that open, switch and compact the database files: a
// stand-in main window with the frame's dispatch rows, a subsystem that records the hooks of a
// switch or compaction, fixture main and library files made by the program, and the user's
// clicks and typing simulated on the real widgets.
#pragma once

#include "database/database_connections.h"
#include "database/database_schema.h"
#include "database/kind_stamp.h"
#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/frame_dispatch_rows.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/open_main_database.h"
#include "frame/program_state.h"
#include "frame/subsystem.h"
#include "frame/window_numbers.h"
#include "runtime/application.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/registry.h"
#include "runtime/windows.h"
#include "support/commands.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/window_events.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace filestest {

// The hooks seen: "close:<reason>" and "open:<reason>".
inline std::vector<std::string>& SeenHooks()
{
    static std::vector<std::string> seen;
    return seen;
}

inline void RecordClose(int reason) { SeenHooks().push_back("close:" + std::to_string(reason)); }
inline void RecordOpen(int reason) { SeenHooks().push_back("open:" + std::to_string(reason)); }

inline const Subsystem RecordingSubsystem = {
    .name = "recording", .beforeFilesClose = RecordClose, .afterFilesOpen = RecordOpen};
inline const Subsystem* const kSubsystems[] = {&RecordingSubsystem};

// The columns of a picture library's index table.
inline std::string LibraryTable(int n)
{
    return "CREATE TABLE PictureLib" + std::to_string(n) +
           " (Counter INTEGER PRIMARY KEY Not NULL, Name TEXT(70) Not NULL, picwidth INTEGER Default 0,"
           " picheight INTEGER Default 0, filesize INTEGER Default 0, path TEXT(255), Caption TEXT(255),"
           " Photo TEXT(255), PicNote TEXT(0), Upd INTEGER Default 0, [When] DATETIME);";
}

// The first 15 bytes of the file at `path`: its kind stamp, or "SQLite format 3" while plain.
inline std::string Header(const std::string& path)
{
    return testsupport::ReadBytes(path).substr(0, 15);
}

class DatabaseFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        runtime::EnsureApplication();
        ResetProgramState();
        LoadLanguage("");
        ClearMenuDispatchRows();
        ClearControlDispatchRows();
        ClearWindowDispatchRows();
        SetSubsystems(kSubsystems);
        AddFrameDispatchRows();
        SeenHooks().clear();
        UseRecordedLibraryPaths = 0;
        DatabaseFiles.PrefsFile = folder.file("Florivane.prefs");
        testsupport::WriteBytes(DatabaseFiles.PrefsFile, "");
        ASSERT_EQ(runtime::OpenWindow(WindowMain, 50, 50, 900, 600, "Florivane", runtime::WindowSystemMenu), 1);
    }

    void TearDown() override
    {
        for (int connection = 0; connection < DatabaseConnectionCount; ++connection)
            CloseDatabaseConnection(connection);
        for (int window = 30; window >= 0; --window)
            runtime::CloseWindow(window);
        testsupport::DrainEvents();
        ClearSubsystems();
        ClearMenuDispatchRows();
        ClearControlDispatchRows();
        ClearWindowDispatchRows();
    }

    // A new main file made by the program with the library tables of `insideLibraries` (a list of
    // numbers), the plants `plants` and `extra` run on it, stamped as a main file.
    std::string MainFile(const std::string& name, const std::vector<int>& insideLibraries, const std::string& plants,
                         const std::string& extra = "")
    {
        const std::string path = folder.file(name);
        EXPECT_EQ(CreateDatabaseFile(DbExtractOutput, path), 1);
        std::string sql;
        for (int n : insideLibraries)
            sql += LibraryTable(n);
        for (std::size_t start = 0; start < plants.size();) {
            std::size_t end = plants.find(',', start);
            if (end == std::string::npos)
                end = plants.size();
            const std::string plant = plants.substr(start, end - start);
            sql += "INSERT INTO Plant_Master (Name, SortName) VALUES ('" + plant + "', '" + plant + "');";
            start = end + 1;
        }
        EXPECT_EQ(testsupport::Sqlite3(path, sql + extra), "");
        StampDatabaseHeader(path, DatabaseKindMain);
        return path;
    }

    // A picture library file of library `n` with `pictures` rows, stamped with its kind.
    std::string LibraryFile(const std::string& name, int n, int pictures, const std::string& extra = "")
    {
        const std::string path = folder.file(name);
        std::string sql = LibraryTable(n);
        for (int i = 0; i < pictures; ++i)
            sql += "INSERT INTO PictureLib" + std::to_string(n) + " (Name) VALUES ('Plant " + std::to_string(i) + "');";
        EXPECT_EQ(testsupport::Sqlite3(path, sql + extra), "");
        StampDatabaseHeader(path, n);
        return path;
    }

    // Opens `main` with library 1 at `library1` (libraries 2 and 3 are inside the main file) as
    // the start-up does.
    void OpenFiles(const std::string& main, const std::string& library1)
    {
        DatabaseFiles.PlantDataBase = main;
        DatabaseFiles.PictureLib1 = library1;
        ASSERT_EQ(OpenMainDatabase(), 1);
        ReadControlRecord();
    }

    static void RunEvents()
    {
        while (DispatchNextEvent(0) != runtime::EventKindNone) {
        }
    }

    // Posts menu event `event` from the main window and dispatches it.
    static void RunMenu(int event)
    {
        runtime::PostMenuEvent(WindowMain, event);
        RunEvents();
    }

    // The user clicks `control` (a button or check box).
    static void Click(int control)
    {
        QWidget* widget = runtime::ControlWidget(control);
        ASSERT_NE(widget, nullptr) << control;
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
        RunEvents();
    }

    // The user replaces the text of field `control` with `text`.
    static void TypeInto(int control, const std::string& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(runtime::ControlWidget(control));
        ASSERT_NE(edit, nullptr) << control;
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromStdString(text));
        RunEvents();
    }

    testsupport::ScratchFolder folder;
};

}  // namespace filestest
