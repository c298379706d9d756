// The start-up of Florivane2: from nothing to the shown main window, then the event loop.
#pragma once

// The program's entry: takes the single-instance lock, reads the settings and the texts, shows
// the splash, opens the main database, builds and shows the main window and runs the event loop.
// Never returns: every way out ends the process with exit code 0.
[[noreturn]] void RunMainProgram();
