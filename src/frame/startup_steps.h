// The steps of the start-up that stand on their own: the single-instance check, the locale
// separators, the font table, the language file and the help file of the chosen language.
#pragma once

#include <string>

// The name of the single-instance lock.
constexpr const char* InstanceLockName = "MarrowickFlorivane 2";

// Takes the single-instance lock into SessionState.InstanceSemaphore. When another copy holds
// it, shows the already-running message and returns 0 (the caller ends the program). When no
// lock can be had at all, start-up goes on. Returns 1 to go on.
int TakeSingleInstanceLock();

// Takes the single-instance lock, or shows the already-running message and ends the program.
void EnsureSingleInstance();

// From now on a request to end the program from outside (the desktop session ending: SIGTERM or
// SIGHUP) runs the exit sequence without the quit question, from the event loop: the state is
// saved, the files stamped and Keyvella ended as at a normal exit. Returns 1, or 0 when such
// requests cannot be caught (they then end the process at once).
int ExitOnEndRequests();

// Reads the locale's decimal and thousands separators into SessionState (once per process).
void ReadLocaleSeparators();

// Loads the font table (fonts 0 to 19, number 10 excepted).
void LoadFonts();

// Reads the system colours of the frame into SessionState.
void ReadSystemColours();

// Rebuilds the text table from the built-in texts with the language file of
// ConfigSettings.Language laid over them, when the language is not "English" and its file holds
// at least one byte. Returns 1 when a language file was read, else 0.
int LoadChosenLanguage();

// The help file of the chosen language: program folder + "Florivane2-" + language + ".chm" when
// the language is not "English" and that file holds at least one byte, else program folder +
// "Florivane2.chm".
std::string ChooseHelpFile();
