// The About window (window 1): the program's name, version, description, tag line and link, the
// maker's web address, the database files in use and the data release.
#pragma once

// Builds and shows window 1 centred on the main window and owned by it; it does not disable the
// main window. Alt+C and Return close it. Nothing happens when the window cannot be opened.
void ShowAboutWindow();

// Closes window 1 with its keyboard shortcuts.
void CloseAboutWindow();

// Adds the About window's rows: its Close button, web-site and tag-line links, its close box and
// the generic close command.
void AddAboutWindowRows();
