// A fixture for the picture maintenance tests: the whole main window built on a copy of the
// sample database with the program's subsystems and their dispatch rows, the copy's pictures
// removed, scripted requesters, pictures made with ImageMagick in a scratch folder and stored
// with the sqlite3 command line, and helpers that drive the view as a user does.
#pragma once

#include "database/database_connections.h"
#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/menu_dispatch.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/subsystem.h"
#include "mainwindow/mainwindow_numbers.h"
#include "pictures/picture_maintenance.h"
#include "pictures/picture_state.h"
#include "pictures/pictures_numbers.h"
#include "runtime/images.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/requesters.h"
#include "runtime/windows.h"
#include "support/commands.h"
#include "support/main_window_startup.h"
#include "support/requesters.h"
#include "support/scratch_folder.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace picturemainttest {

// The plant the tests' pictures belong to, and a second one.
inline const std::string kPlant = "Acer griseum";
inline const std::string kOtherPlant = "Tagetes patula";

class PictureMaintenanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(testsupport::BuildMainWindowOnSampleCopy("[Config]\r\nToolbar = 1\r\nStatusbar = 1\r\n"
                                                           "PicMaxWidth = 960\r\nPicMaxHeight = 660\r\n"
                                                           "PicMaxFileSize = 10000000\r\n[Windows]\r\nWinMax = 0\r\n"),
                  1);
        runtime::HideWindow(WindowMain, 0);
        QApplication::processEvents();
        ClearMenuDispatchRows();
        ClearControlDispatchRows();
        ClearWindowDispatchRows();
        AddSubsystemDispatchRows();
        Sql("DELETE FROM PictureLib1; DELETE FROM PicBlob1; DELETE FROM PictureLib2; DELETE FROM PicBlob2; "
            "DELETE FROM PictureLib3; DELETE FROM Pic_Deletes;");
        for (int n = 1; n <= 3; ++n)
            ASSERT_EQ(PictureLibraryAvailable[static_cast<size_t>(n)], 1) << n;
        ResetPictureState();
        runtime::ClearClipboard();
        requesters_ = std::make_unique<testsupport::ScriptedRequesters>(false);
    }
    void TearDown() override
    {
        requesters_.reset();
        for (int window : {WindowPictureDetails, WindowResizePicture, WindowMain})
            runtime::CloseWindow(window);
        CloseDatabaseConnection(DbMain);
    }

    // The sqlite3 command line's output on the open copy ("|" between columns, a row a line),
    // without the last line's end.
    static std::string Sql(const std::string& sql)
    {
        std::string out = testsupport::Sqlite3(DatabaseFiles.PlantDataBase, sql);
        while (!out.empty() && out.back() == '\n')
            out.pop_back();
        return out;
    }

    // `text` as an SQL literal.
    static std::string Q(const std::string& text)
    {
        std::string quoted = "'";
        for (char c : text)
            quoted += c == '\'' ? std::string("''") : std::string(1, c);
        return quoted + "'";
    }

    // A picture file `name` made by ImageMagick from `spec` in the scratch folder; its path.
    std::string MakePicture(const std::string& name, const std::string& spec)
    {
        const std::string path = scratch_ / name;
        testsupport::RunCommand("convert " + spec + " " + testsupport::ShellQuote(path));
        EXPECT_TRUE(std::filesystem::exists(path)) << name;
        return path;
    }

    // Stores the file at `path` as a picture of `plant` in library 1 or 2 with the given Upd.
    // Returns its Counter.
    static std::int64_t StorePicture(int library, const std::string& plant, const std::string& path, int width,
                                     int height, const std::string& caption = "", int upd = 1)
    {
        const std::string n = std::to_string(library);
        return std::stoll(Sql("INSERT INTO PictureLib" + n +
                              " (Name, picwidth, picheight, filesize, path, Caption, Photo, PicNote, Upd, [When]) VALUES (" +
                              Q(plant) + ", " + std::to_string(width) + ", " + std::to_string(height) +
                              ", length(readfile(" + Q(path) + ")), " + Q(path) + ", " + Q(caption) + ", 'A. Gardener', '', " +
                              std::to_string(upd) + ", '2024-03-05 10:11:12'); INSERT INTO PicBlob" + n +
                              " (Counter, Picture) VALUES (last_insert_rowid(), readfile(" + Q(path) +
                              ")); SELECT max(Counter) FROM PicBlob" + n + ";"));
    }

    // Links the file at `path` as a picture of `plant` in library 3. Returns its Counter.
    static std::int64_t LinkPicture(const std::string& plant, const std::string& path, int width, int height,
                                    const std::string& caption = "")
    {
        return std::stoll(Sql("INSERT INTO PictureLib3 (Name, picwidth, picheight, filesize, path, Caption, Upd, [When]) "
                              "VALUES (" + Q(plant) + ", " + std::to_string(width) + ", " + std::to_string(height) +
                              ", length(readfile(" + Q(path) + ")), " + Q(path) + ", " + Q(caption) +
                              ", 1, '2024-03-05 10:11:12'); SELECT max(Counter) FROM PictureLib3;"));
    }

    // A menu command, as its item, toolbar button or shortcut raises it.
    static void Command(int event) { DispatchMenuEvent(event); }

    // A left click on control `control` of the main window.
    static void Click(int control) { DispatchControlEvent(WindowMain, control, runtime::EventTypeLeftClick); }

    // Chooses library option `library` (1 to 3) as a click on it does.
    static void ChooseLibrary(int library)
    {
        const int options[] = {ControlPicMaintLibPrimary, ControlPicMaintLibSecondary, ControlPicMaintLibLink};
        for (int n = 1; n <= 3; ++n)
            runtime::SetControlState(options[n - 1], n == library ? 1 : 0);
        Click(options[library - 1]);
    }

    // Types `text` into field `control` (the view's fields are editable only in the modes).
    static void Type(int control, const std::string& text) { runtime::SetControlText(control, text); }

    // The text of a control.
    static std::string Text(int control) { return runtime::GetControlText(control); }

    // True when `cmp` finds the blob of `counter` in library `library` equal to the file at `path`.
    bool BlobEqualsFile(int library, std::int64_t counter, const std::string& path)
    {
        const std::string out = scratch_ / ("blob" + std::to_string(library) + "-" + std::to_string(counter));
        Sql("SELECT writefile(" + Q(out) + ", Picture) FROM PicBlob" + std::to_string(library) +
            " WHERE Counter=" + std::to_string(counter) + ";");
        return testsupport::RunCommand("cmp " + testsupport::ShellQuote(out) + " " + testsupport::ShellQuote(path) +
                                       " >/dev/null 2>&1 && echo same || echo different")
                   .rfind("same", 0) == 0;
    }

    testsupport::ScratchFolder scratch_;
    std::unique_ptr<testsupport::ScriptedRequesters> requesters_;
};

}  // namespace picturemainttest
