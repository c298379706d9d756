// A fixture for the picture tests: the sample database open as the main database with its three
// libraries, window 0 with the plant views and the thumbnail strip, the program's texts and
// scripted requesters, and pictures of every format made with ImageMagick in a scratch folder
// and stored with the sqlite3 command line.
#pragma once

#include "frame/program_state.h"
#include "mainwindow/main_window_state.h"
#include "pictures/picture_state.h"
#include "pictures/pictures_numbers.h"
#include "pictures/picture_windows.h"
#include "pictures/thumbnail_strip.h"
#include "plants/plant_window_fixture.h"
#include "runtime/controls.h"
#include "support/commands.h"
#include "support/file_bytes.h"
#include "support/requesters.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace picturetest {

// The plant the fixture's own pictures belong to (a sample plant without photographs).
inline const std::string kPlant = "Acer griseum";

class PicturesTest : public planttest::PlantViewsTest {
protected:
    void SetUp() override
    {
        planttest::PlantViewsTest::SetUp();
        ResetPictureState();
        ResetMainWindowState();
        for (int n = 1; n <= 3; ++n)
            PictureLibraryAvailable[static_cast<size_t>(n)] = 1;
        ConfigSettings.SizePictures = 1;
        runtime::UseWindowControls(WindowMain);
        runtime::CreateScrollArea(ControlThumbnailStrip, 0, 400, 710, 166, 690, 160, 30, runtime::ScrollAreaBorderless);
        runtime::CloseControlList();
        requesters_ = std::make_unique<testsupport::ScriptedRequesters>(false);
    }
    void TearDown() override
    {
        CloseAllPictureWindows();
        ClearThumbnails();
        runtime::CloseWindow(WindowPictureDetails);
        requesters_.reset();
        planttest::PlantViewsTest::TearDown();
    }

    // A picture file `name` made by ImageMagick from `spec` (for example "-size 600x400
    // gradient:red-blue") in the scratch folder; returns its path.
    std::string MakePicture(const std::string& name, const std::string& spec)
    {
        const std::string path = scratch_ / name;
        testsupport::RunCommand("convert " + spec + " " + testsupport::ShellQuote(path));
        EXPECT_TRUE(std::filesystem::exists(path)) << name;
        return path;
    }

    // Stores the file at `path` as a picture of `plant` in library 1 or 2 with the row size
    // `width` x `height` and `filesize` (-1: the file's own size). Returns its Counter.
    std::int64_t AddStoredPicture(int library, const std::string& plant, const std::string& path, int width,
                                  int height, long long filesize = -1, const std::string& caption = "")
    {
        const std::string n = std::to_string(library);
        const std::string size = filesize < 0 ? "length(readfile(" + Quote(path) + "))" : std::to_string(filesize);
        const std::string out = database_->Sql(
            "INSERT INTO PictureLib" + n + " (Name, picwidth, picheight, filesize, path, Caption, Upd, [When]) VALUES (" +
            Quote(plant) + ", " + std::to_string(width) + ", " + std::to_string(height) + ", " + size + ", " +
            Quote(path) + ", " + Quote(caption) + ", 1, datetime('now')); INSERT INTO PicBlob" + n +
            " (Counter, Picture) VALUES (last_insert_rowid(), readfile(" + Quote(path) + ")); SELECT max(Counter) FROM PicBlob" +
            n + ";");
        return std::stoll(out);
    }

    // Links the file at `path` (as stored) as a picture of `plant` in library 3. Returns its Counter.
    std::int64_t AddLinkedPicture(const std::string& plant, const std::string& path, int width, int height,
                                  const std::string& caption = "")
    {
        const std::string out = database_->Sql(
            "INSERT INTO PictureLib3 (Name, picwidth, picheight, filesize, path, Caption, Upd, [When]) VALUES (" +
            Quote(plant) + ", " + std::to_string(width) + ", " + std::to_string(height) + ", 0, " + Quote(path) + ", " +
            Quote(caption) + ", 1, datetime('now')); SELECT max(Counter) FROM PictureLib3;");
        return std::stoll(out);
    }

    // Shows the thumbnails of `plant` as showing that plant does, and waits for their pictures.
    void ShowThumbnailsOf(const std::string& plant)
    {
        runtime::SetControlText(ControlDataName, plant);
        ClearThumbnails();
        ReloadPlantThumbnails();
        WaitForThumbnails();
    }

    static std::string Quote(const std::string& text)
    {
        std::string quoted = "'";
        for (char c : text)
            quoted += c == '\'' ? std::string("''") : std::string(1, c);
        return quoted + "'";
    }

    testsupport::ScratchFolder scratch_;
    std::unique_ptr<testsupport::ScriptedRequesters> requesters_;
};

}  // namespace picturetest
