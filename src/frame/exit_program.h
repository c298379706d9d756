// Ending the program: the exit sequence (with the quit question while a record is edited, the
// settings, history and control row written, the database files stamped, Keyvella ended and the
// optional restart) and the one program end that every way out goes through.
#pragma once

// Ends the program, or restarts it when `restart` is 1. Every subsystem is asked first (a record
// being edited asks the user); when one refuses it returns 0 and nothing has changed. Otherwise
// (with the main database open) lets the subsystems close the windows and panels that save their
// state, writes the window geometry and the subsystems' keys to the settings file (telling the
// user once when any of what the exit writes there could not be written), saves the
// history, writes the current plant, current list and program version to the control row, tells
// the subsystems the main database closes, closes and stamps the database files; then ends the
// Keyvella it started, releases the single-instance lock, closes the main window, starts a new
// copy of itself when restarting, and ends the process with code 0.
int ExitProgram(int restart);

// The exit sequence of ExitProgram from the closing of the windows on, without the quit question:
// for a request to end that comes from outside the program. Never returns.
[[noreturn]] void ExitWithoutQuestions(int restart);

// The program end: closes the database connections and the program's windows and ends the
// process with exit code 0. Never returns.
[[noreturn]] void EndProgram();

// Writes the settings saved at exit into the settings file in use: the main window's geometry in
// group `Windows`, then each subsystem's own keys (splitters, selector options, …). A settings
// file that does not open is left alone. Returns 1 when the file was written (or needed no
// change), 0 otherwise.
int WriteExitSettings();

// Writes the current plant, the current list, the program version and the time into the control
// row of the main database. Returns 1 when the statement ran, 0 otherwise (the exit reports it).
int WriteExitControlRecord();
