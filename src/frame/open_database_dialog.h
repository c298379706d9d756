// The open-database dialog (window 14): the user chooses another main database file and, if
// wanted, other picture library files, step by step (main, then libraries 1 to 3), and the choice
// is applied by switching the files. The main form opens from `MenuOpenDB` (Ctrl+O and the
// toolbar), the library form from `MenuOpenLibs`. The step is told by the window's title.
#pragma once

#include <string>

// The paths typed or chosen at the main, library-1 and library-2 steps; they keep their values
// after the dialog closes, except that the library form clears the main path as it opens, so a
// main path of an earlier (or cancelled) use never switches the main file.
extern std::string DialogPlantDataBase;
extern std::string DialogPictureLib1;
extern std::string DialogPictureLib2;

// Opens window 14 in the main form (`libraryForm` 0) at the main step, or in the library form at
// the library-1 step; the main window is disabled while it is open. Nothing opens while a
// subsystem keeps the files open (a record being edited). Returns 0.
int OpenDatabaseFilesDialog(int libraryForm);

// OK or Continue: a path whose file name is empty or holds a character that file names of other
// systems cannot hold is refused with the text `InvalidFileName`; otherwise the step's path is
// kept and the next step follows, or, at the last step, the chosen files are taken (in stored
// form), the files are switched, the main window is enabled and the dialog closes.
void OpenDatabaseDialogNext();

// Browse: the file requester starts at the path field; a chosen file is shown in the path field
// and in the file line of the current step. A cancelled requester changes nothing.
void BrowseDatabaseFile();

// The box "also change the picture libraries": the button reads Continue while it is ticked,
// otherwise OK.
void UpdateOpenDbButtonText();

// 1 when the file-name part of `path` (after its last "/" or "\") is not empty and holds none of
// the characters that a file name of another system cannot hold (control characters,
// \ / : * ? " < > |), else 0.
int IsValidDatabaseFileName(const std::string& path);

// Adds the rows of window 14 to the control, menu and window dispatch.
void AddOpenDatabaseDialogRows();
