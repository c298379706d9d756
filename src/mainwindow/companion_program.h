// Starting the companion keyboard program Keyvella, or bringing its window to the front when it
// already runs, so that it types into the main window.
#pragma once

// The file name of the companion program in the program folder.
constexpr const char* CompanionProgramFile = "Keyvella";

// Looks for a top-level window titled exactly "Keyvella", else "Keyvella Pro"; when one is found
// brings it to the front, forgets any companion process kept before (SessionState
// .CompanionProgram = 0) and waits 50 ms. Otherwise starts `Keyvella` from the program folder
// with the one argument `Florivane` (the main window's title) and keeps its process id in
// SessionState.CompanionProgram. When the file is missing, empty or may not be run, or the start
// fails, the user sees the warning `KeyvellaErr` titled `Error` (group `Msg`) and no process is
// kept.
void StartKeyvella();
