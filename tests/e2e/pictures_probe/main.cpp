// Builds the main window as the start-up does, on a copy of the given database with the
// program's subsystems, shows the plant named on the command line and prints what the pictures
// show; then takes the picture on the X clipboard as a pasted picture and prints its file.
// Usage: pictures_probe <database file> <plant name>
// Prints: "database <1|0>", "status <picture count text of the status bar>", "thumbnails <n>",
// "pasted <file>" (or "pasted none" when the clipboard held no picture).
#include <cstdio>
#include <string>

#include "database/database_connections.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/toolbar_statusbar.h"
#include "pictures/picture_files.h"
#include "pictures/picture_state.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "runtime/application.h"
#include "runtime/events.h"
#include "runtime/statusbar.h"
#include "runtime/windows.h"
#include "support/main_window_startup.h"

namespace {

// Shows the plant named `name` from the all-records set, as a jump to a plant does.
void ShowNamedPlant(const std::string& name)
{
    BindDatabaseText(DbMain, 0, name);
    std::int64_t rowid = -1;
    if (RunDatabaseQuery(DbMain, "SELECT rowid FROM Plant_Master WHERE Name=?")) {
        if (NextDatabaseRow(DbMain))
            rowid = DatabaseColumnQuad(DbMain, 0);
        FinishDatabaseQuery(DbMain);
    }
    const std::int64_t index = FindRecordInSet(RecordSetAll, rowid);
    if (index < 0)
        return;
    RecordSetPositions[RecordSetAll] = index;
    ShowPlantRecord(RecordSetAll, StepCurrent);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: pictures_probe <database file> <plant name>\n");
        return 2;
    }
    runtime::EnsureApplication(argc, argv);
    testsupport::PrepareStartup("[Windows]\r\nWinMax = 0\r\n[Config]\r\nSkipSplash = 1\r\n");
    std::printf("database %d\n", testsupport::OpenDatabaseCopy(argv[1]));
    BuildMainWindow();
    runtime::HideWindow(WindowMain, 0);
    ShowNamedPlant(argv[2]);
    for (int i = 0; i < 10; ++i)
        runtime::WaitWindowEvent(20);
    std::printf("status %s\n", runtime::GetStatusBarFieldText(StatusBarMain, StatusFieldPictures).c_str());
    std::printf("thumbnails %lld\n", static_cast<long long>(PictureState.LastThumbnail + 1));
    const int pasted = PasteClipboardPicture();
    std::printf("pasted %s\n", pasted ? PictureForm.PictureFile.c_str() : "none");
    std::fflush(stdout);
    runtime::CloseWindow(WindowMain);
    return 0;
}
