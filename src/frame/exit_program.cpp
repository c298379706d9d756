// The exit sequence, the restart and the program end.
#include "frame/exit_program.h"

#include "database/database_connections.h"
#include "database/kind_stamp.h"
#include "frame/language_table.h"
#include "frame/plant_history_store.h"
#include "frame/preferences_file.h"
#include "frame/program_identity.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "frame/subsystem.h"
#include "frame/window_numbers.h"
#include "platform/instance_lock.h"
#include "platform/processes.h"
#include "platform/special_folders.h"
#include "runtime/requesters.h"
#include "runtime/windows.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int WindowCount = 31;

// Stamps the main file and every picture library that was attached from a file of its own.
void StampDatabaseFiles()
{
    StampDatabaseHeader(DatabaseFiles.PlantDataBase, DatabaseKindMain);
    const std::string* libraries[] = {nullptr, &DatabaseFiles.PictureLib1, &DatabaseFiles.PictureLib2,
                                      &DatabaseFiles.PictureLib3};
    for (int n = 1; n <= 3; ++n)
        if (OpenDatabases[n])
            StampDatabaseHeader(*libraries[n], n);
}

}  // namespace

int WriteExitSettings()
{
    PreferencesFile file;
    if (!OpenSettingsFile(file))
        return 0;
    WriteSetting(file, SettingWinMax, MainWindowLayout.WinMax);
    WriteSetting(file, SettingMainWinX, MainWindowLayout.MainWinX);
    WriteSetting(file, SettingMainWinY, MainWindowLayout.MainWinY);
    WriteSetting(file, SettingMainWinW, MainWindowLayout.MainWinW);
    WriteSetting(file, SettingMainWinH, MainWindowLayout.MainWinH);
    WriteSetting(file, SettingMainSplitV, MainWindowLayout.MainSplitV);
    WriteSubsystemExitSettings(file);
    return ClosePreferences(file);
}

int WriteExitControlRecord()
{
    BindDatabaseText(DbMain, 0, SessionState.CurrentPlantName);
    BindDatabaseText(DbMain, 1, SessionState.CurrentListName);
    BindDatabaseText(DbMain, 2, ProgramVersion);
    return RunDatabaseUpdate(DbMain, std::string("UPDATE Control SET Current_PlantName = ?, Current_List = ?, ProgVer = ?,") +
                                         " [When] = datetime('now') WHERE CtrlNum = 1;");
}

namespace {

// Saves the plant history and writes the control row of DbMain. When either fails (another
// program holding the file past the busy wait, say), tells the user that the current plant and the
// history were not saved, with the database's error text.
void SaveSessionInDatabase()
{
    const int historySaved = SavePlantHistory();
    const std::string historyError = DatabaseErrorText(DbMain);
    const int controlWritten = WriteExitControlRecord();
    if (historySaved && controlWritten)
        return;
    runtime::MessageRequester(LookupText("Msg", "Error"),
                              LookupText("Msg", "DBWriteErr") + "\r\n\r\n" +
                                  (historySaved ? DatabaseErrorText(DbMain) : historyError),
                              runtime::MessageButtonsOk | runtime::MessageIconError);
}

// Tells the user once that settings written since `failuresBefore` (a count of
// PreferencesWriteFailures) could not be saved in the settings file; nothing when all were saved.
void TellUnsavedExitSettings(int failuresBefore)
{
    if (PreferencesWriteFailures() == failuresBefore)
        return;
    runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "ExitSettingsErr"),
                              runtime::MessageButtonsOk | runtime::MessageIconError);
}

}  // namespace

int ExitProgram(int restart)
{
    if (!SubsystemsAllowExit())
        return 0;
    ExitWithoutQuestions(restart);
}

void ExitWithoutQuestions(int restart)
{
    if (OpenDatabases[0]) {
        const int settingsFailures = PreferencesWriteFailures();
        CloseSubsystemsBeforeExit();
        WriteExitSettings();
        TellUnsavedExitSettings(settingsFailures);
        SaveSessionInDatabase();
        NotifySubsystemsOfDatabaseClose(DbMain);
        CloseDatabaseConnection(DbMain);
        StampDatabaseFiles();
    }
    if (SessionState.CompanionProgram > 0) {
        platform::EndProcess(static_cast<int>(SessionState.CompanionProgram));
        SessionState.CompanionProgram = 0;
    }
    if (SessionState.InstanceSemaphore > 0) {
        platform::ReleaseInstanceLock(static_cast<int>(SessionState.InstanceSemaphore));
        SessionState.InstanceSemaphore = 0;
    }
    if (runtime::IsWindow(WindowMain))
        runtime::CloseWindow(WindowMain);
    if (restart == 1)
        platform::StartProcess(platform::ProgramFile(), {});
    EndProgram();
}

void EndProgram()
{
    for (int connection = 0; connection < DatabaseConnectionCount; ++connection)
        if (IsDatabaseConnectionOpen(connection))
            CloseDatabaseConnection(connection);
    for (int window = WindowCount - 1; window >= 0; --window)
        if (runtime::IsWindow(window))
            runtime::CloseWindow(window);
    std::fflush(nullptr);
    std::exit(0);
}
