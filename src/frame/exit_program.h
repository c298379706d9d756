// Ending the program: the exit sequence (with the quit question while a record is edited, the
// settings, history and control row written, the database files stamped, Keyvella ended and the
// optional restart) and the one program end that every way out goes through.
#pragma once

#include <cstdint>

// What the exit asks of the subsystems that own the windows, panels and values it saves. Each
// is set by its owner when it is built; the exit skips what is not set.
struct ExitProgramActions {
    void (*CloseAllPictureWindows)() = nullptr;
    void (*CloseListDetailTab)() = nullptr;         // run while SessionState.ListDetailTab >= 0
    void (*CloseSelectorResultsPanel)() = nullptr;  // run while control 397 exists
    void (*CloseReferencesPanel)() = nullptr;       // run while control 400 exists
    void (*CloseFindPlantWindow)() = nullptr;       // run while window 17 exists
    void (*CloseFindPictureWindow)() = nullptr;     // run while window 18 exists
    // The remembered y of splitter bar `bar` (1 or 2) of view `view` (0 to 2).
    std::int64_t (*ViewSplitterPosition)(int view, int bar) = nullptr;
    // The picture windows' position; x is -999 while they open centred.
    void (*PictureWindowPosition)(std::int64_t& x, std::int64_t& y) = nullptr;
};

extern ExitProgramActions ExitActions;

// Ends the program, or restarts it when `restart` is 1. While a record is being added or edited
// asks first; answered No it returns MessageResultNo and nothing has changed. Otherwise (with the
// main database open) closes the windows and panels that save their state, writes the window
// geometry, splitters and selector options to the settings file, saves the history, writes the
// current plant, current list and program version to the control row, closes and stamps the
// database files; then ends the Keyvella it started, releases the single-instance lock, closes
// the main window, starts a new copy of itself when restarting, and ends the process with code 0.
int ExitProgram(int restart);

// The exit sequence of ExitProgram from the closing of the windows on, without the quit question:
// for a request to end that comes from outside the program. Never returns.
[[noreturn]] void ExitWithoutQuestions(int restart);

// The program end: closes the database connections and the program's windows and ends the
// process with exit code 0. Never returns.
[[noreturn]] void EndProgram();

// Writes the settings saved at exit into the settings file in use: group `Windows` (geometry and
// splitters, and the picture windows' position unless they open centred) and the three selector
// options of group `Config`. A settings file that does not open is left alone. Returns 1 when
// the file was written (or needed no change), 0 otherwise.
int WriteExitSettings();

// Writes the current plant, the current list, the program version and the time into the control
// row of the main database. Returns 1 when the statement ran, 0 otherwise (the exit reports it).
int WriteExitControlRecord();
