// The exit sequence, the restart and the program end.
#include "frame/exit_program.h"

#include "database/database_connections.h"
#include "database/kind_stamp.h"
#include "frame/control_helpers.h"
#include "frame/language_table.h"
#include "frame/plant_history_store.h"
#include "frame/preferences_file.h"
#include "frame/program_identity.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "frame/window_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "platform/instance_lock.h"
#include "platform/processes.h"
#include "platform/special_folders.h"
#include "runtime/controls.h"
#include "runtime/requesters.h"
#include "runtime/windows.h"

#include <cstdio>
#include <cstdlib>

ExitProgramActions ExitActions;

namespace {

constexpr int WindowCount = 31;
constexpr int CentredPosition = -999;

// 1 while a plant or picture record is being added or edited: the save/delete button shows its
// save face.
int EditLockHolds()
{
    return runtime::IsControl(ControlButtonDelete) && runtime::GetControlImage(ControlButtonDelete) == ImageFaceSave;
}

// Asks whether to quit while a record is being edited. Returns 1 to go on.
int ConfirmQuitWhileEditing()
{
    const std::string title = LookupText("Menu", "Exit") + " Florivane";
    const std::string text = LookupText("Msg", "QuitWarn") + "\r\n\r\n" + LookupText("Msg", "RecAmendWarn");
    return runtime::MessageRequester(title, text, runtime::MessageButtonsYesNo | runtime::MessageIconQuestion) ==
           runtime::MessageResultYes;
}

// Closes the windows and panels whose state is saved as they close.
void CloseStatefulWindows()
{
    if (ExitActions.CloseAllPictureWindows)
        ExitActions.CloseAllPictureWindows();
    if (SessionState.ListDetailTab >= 0 && ExitActions.CloseListDetailTab)
        ExitActions.CloseListDetailTab();
    if (runtime::IsControl(ControlResultsPane) && ExitActions.CloseSelectorResultsPanel)
        ExitActions.CloseSelectorResultsPanel();
    if (runtime::IsControl(ControlReferencesPane) && ExitActions.CloseReferencesPanel)
        ExitActions.CloseReferencesPanel();
    if (runtime::IsWindow(WindowFindPlant) && ExitActions.CloseFindPlantWindow)
        ExitActions.CloseFindPlantWindow();
    if (runtime::IsWindow(WindowFindPicture) && ExitActions.CloseFindPictureWindow)
        ExitActions.CloseFindPictureWindow();
}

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
    if (ExitActions.ViewSplitterPosition) {
        WriteSetting(file, SettingMainSplitH1View0, ExitActions.ViewSplitterPosition(0, 1));
        WriteSetting(file, SettingMainSplitH2View0, ExitActions.ViewSplitterPosition(0, 2));
        WriteSetting(file, SettingMainSplitH1View1, ExitActions.ViewSplitterPosition(1, 1));
        WriteSetting(file, SettingMainSplitH2View1, ExitActions.ViewSplitterPosition(1, 2));
        WriteSetting(file, SettingMainSplitH1View2, ExitActions.ViewSplitterPosition(2, 1));
    }
    if (ExitActions.PictureWindowPosition) {
        std::int64_t x = CentredPosition, y = CentredPosition;
        ExitActions.PictureWindowPosition(x, y);
        if (x != CentredPosition) {
            WriteSetting(file, SettingPicWinX, x);
            WriteSetting(file, SettingPicWinY, y);
        }
    }
    WriteSetting(file, SettingSelectCultivars, IsControlChecked(ControlSelectIncludeCultivars));
    WriteSetting(file, SettingSelectSynonyms, IsControlChecked(ControlSelectIncludeSynonyms));
    WriteSetting(file, SettingSelectNearColours, IsControlChecked(ControlSelectNearColours));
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

}  // namespace

int ExitProgram(int restart)
{
    if (EditLockHolds() && !ConfirmQuitWhileEditing())
        return runtime::MessageResultNo;
    ExitWithoutQuestions(restart);
}

void ExitWithoutQuestions(int restart)
{
    if (OpenDatabases[0]) {
        CloseStatefulWindows();
        WriteExitSettings();
        SaveSessionInDatabase();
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
