// The start-up sequence of Florivane2.
#include "app/startup.h"

#include "app/program_subsystems.h"

#include "frame/database_reporter.h"
#include "frame/event_loop.h"
#include "frame/exit_program.h"
#include "frame/language_table.h"
#include "frame/open_main_database.h"
#include "frame/program_state.h"
#include "frame/settings_file.h"
#include "frame/settings_keys.h"
#include "frame/splash_window.h"
#include "frame/startup_steps.h"
#include "frame/subsystem.h"
#include "frame/window_numbers.h"
#include "mainwindow/main_window.h"
#include "mainwindow/panel_toggles.h"
#include "pictures/pictures_subsystem.h"
#include "platform/clock.h"
#include "platform/system_colours.h"
#include "runtime/application.h"
#include "runtime/events.h"
#include "runtime/windows.h"
#include "tabbar/tabbar_records.h"

#include <cstdint>

namespace {

// Runs start-up as one fixed sequence whose steps share globals such as StartupSettings and
// DatabaseFiles. Program state and the subsystem list come first, then settings, fonts and
// language, then the database, and last the main window. A failed preferences, database or window
// step ends the process through EndProgram.
constexpr int SplashPauseMs = 500;
constexpr int ShowPauseMs = 20;

// Closes the splash at once before a question of the database opening (at start-up, or at a
// switch of files while the splash is still up).
void CloseSplashBeforeQuestion()
{
    CloseSplashWindow(0);
}

}  // namespace

void RunMainProgram()
{
    runtime::EnsureApplication();
    InstallDatabaseFailureReporter();
    ResetProgramState();
    UseProgramSubsystems();
    AddSubsystemDispatchRows();
    InitTabBarDefaults();
    LoadLanguage("");
    EnsureSingleInstance();
    SessionState.ThemeActive = platform::IsThemeActive();
    if (!SetUpPreferencesFile())
        EndProgram();
    ConfigSettings.DataBackColour = SettingDataBackColour.fallback;
    std::int64_t pictureWindowX = SettingPicWinX.fallback, pictureWindowY = SettingPicWinY.fallback;
    ReadStartupSettings(pictureWindowX, pictureWindowY);
    SetPictureWindowStartPlace(pictureWindowX, pictureWindowY);
    ReadSystemColours();
    ReadLocaleSeparators();
    LoadFonts();
    LoadChosenLanguage();
    DatabaseFiles.HelpFile = ChooseHelpFile();
    if (StartupSettings.SkipSplash == 0) {
        ShowSplashWindow();
        // No event loop runs yet, so the splash is painted explicitly before the sleep blocks this
        // thread.
        runtime::RepaintNow();
        platform::SleepMilliseconds(SplashPauseMs);
    }
    // Must be set before OpenMainDatabase, which may ask a question; it stays set for later file
    // switches.
    BeforeDatabaseQuestion = CloseSplashBeforeQuestion;
    if (!OpenMainDatabase())
        EndProgram();
    ReadControlRecord();
    // Paired with ShowHeldPicturesOfPlant below, so the pictures wait until the main window is
    // built and repainted.
    HoldPicturesOfPlant();
    if (!BuildMainWindow())
        EndProgram();
    // This flips the panel's state rather than setting it, so it must run just once, after the
    // window is built.
    if (StartupSettings.MenuPanel == 0)
        ToggleMenuPanel();
    EndStartupSettingsReads();
    ExitOnEndRequests();
    platform::SleepMilliseconds(ShowPauseMs);
    runtime::HideWindow(WindowMain, 0);
    runtime::RepaintNow();
    ShowHeldPicturesOfPlant();
    // Must not return: RunMainProgram is [[noreturn]], and running off its end would be undefined
    // behaviour.
    RunEventLoop();
}
