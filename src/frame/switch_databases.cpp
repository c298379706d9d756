// Switching the database files in use.
#include "frame/switch_databases.h"

#include "database/database_connections.h"
#include "database/kind_stamp.h"
#include "frame/exit_program.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/open_main_database.h"
#include "frame/preferences_file.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "frame/subsystem.h"
#include "runtime/statusbar.h"

namespace {

// Moves the program from the old database files to the new ones in a fixed order: subsystems close
// their views, the current plant and list go into the old main file, the old files are closed and
// stamped, then the new ones open and the views refill. DatabaseFiles must already hold both the
// new paths and the previous ones. OpenDatabases tells what there is to close, with 0 for the main
// file and 1 to 3 for the libraries.
constexpr int StatusFieldPictures = 3;
const char* const kLibrarySchemas[] = {"", "PicLib1", "PicLib2", "PicLib3"};

// Writes the four paths in use into group `Files` of the settings file.
void WritePathsInUse()
{
    PreferencesFile file;
    if (!OpenSettingsFile(file))
        return;
    WriteSetting(file, SettingPlantDataBase, DatabaseFiles.PlantDataBase);
    for (int n = 1; n <= 3; ++n)
        WriteSetting(file, PictureLibrarySetting(n), LibraryFilePath(n));
    ClosePreferences(file);
}

// Detaches and stamps the old library files, then closes and stamps the old main file. A library
// that would not detach is stamped only after the main file, which held it, is closed.
void CloseAndStampOldFiles()
{
    // Indexed by library number, so entry 0 stays unused. If only library 2 fails to detach, entry
    // 2 becomes 1 and the last loop stamps just that file.
    int stampAfterMain[4] = {};
    for (int n = 1; n <= 3; ++n) {
        if (!OpenDatabases[n])
            continue;
        // The previous path is needed because DatabaseFiles already names the new file here.
        if (DetachLibraryFile(n))
            StampDatabaseHeader(PreviousLibraryFilePath(n), n);
        else
            stampAfterMain[n] = 1;
        OpenDatabases[n] = 0;
        PictureLibraryAvailable[n] = 0;
    }
    NotifySubsystemsOfDatabaseClose(DbMain);
    CloseDatabaseConnection(DbMain);
    OpenDatabases[0] = 0;
    StampDatabaseHeader(DatabaseFiles.PreviousPlantDataBase, DatabaseKindMain);
    for (int n = 1; n <= 3; ++n)
        if (stampAfterMain[n])
            StampDatabaseHeader(PreviousLibraryFilePath(n), n);
}

}  // namespace

std::string& LibraryFilePath(int library)
{
    // Any number outside 1 to 3 falls back to library 1, so 7 gives PictureLib1 and the array is
    // never read out of bounds.
    std::string* paths[] = {&DatabaseFiles.PictureLib1, &DatabaseFiles.PictureLib1, &DatabaseFiles.PictureLib2,
                            &DatabaseFiles.PictureLib3};
    return *paths[library >= 1 && library <= 3 ? library : 1];
}

std::string& PreviousLibraryFilePath(int library)
{
    std::string* paths[] = {&DatabaseFiles.PreviousPictureLib1, &DatabaseFiles.PreviousPictureLib1,
                            &DatabaseFiles.PreviousPictureLib2, &DatabaseFiles.PreviousPictureLib3};
    return *paths[library >= 1 && library <= 3 ? library : 1];
}

int SaveCurrentPlantInControlRow()
{
    BindDatabaseText(DbMain, 0, SessionState.CurrentPlantName);
    BindDatabaseText(DbMain, 1, SessionState.CurrentListName);
    return RunDatabaseUpdate(DbMain, "UPDATE Control SET Current_PlantName=?, Current_List=? WHERE CtrlNum = 1;");
}

int DetachLibraryFile(int library)
{
    // The number indexes the schema names unchecked, so it must be 1 to 3; 2 gives "DETACH
    // DATABASE PicLib2;".
    return RunDatabaseUpdate(DbMain, std::string("DETACH DATABASE ") + kLibrarySchemas[library] + ";");
}

int SwitchDatabases()
{
    if (OpenDatabases[0]) {
        CloseSubsystemsBeforeFilesClose(FilesSwitch);
        // Has to run before the old files close, while DbMain is still connected to the old main
        // file.
        SaveCurrentPlantInControlRow();
        CloseAndStampOldFiles();
    }
    if (!OpenMainDatabase())
        EndProgram();
    WritePathsInUse();
    ReadControlRecord();
    RefillSubsystemsAfterFilesOpen(FilesSwitch);
    const std::int64_t pictures = LibraryPictureCounts[1] + LibraryPictureCounts[2] + LibraryPictureCounts[3];
    runtime::SetStatusBarFieldText(StatusBarMain, StatusFieldPictures,
                                   LookupText("Status", "pictures") + ": " + std::to_string(pictures),
                                   runtime::StatusBarRaised);
    return 0;
}
