// The main window's plug-in record: its dispatch rows (button panel, panel toggles, view switch,
// splitters) and the keys it writes at exit (splitter positions of the views).
#pragma once

#include "frame/subsystem.h"

struct PreferencesFile;

// Writes the remembered splitter positions of views 0 to 2 into group `Windows` of the open
// settings `file`.
void WriteMainWindowExitSettings(PreferencesFile& file);

extern const Subsystem MainWindowSubsystem;
