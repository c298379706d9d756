// The data import window (window 9): the open database files, the source file with the picture
// library files named beside it, the five import modes, the deletions box, the progress bar and
// the result texts.
#pragma once

// Opens the import window over the main window (which is disabled while it is open), mode 2
// chosen, only the source choice usable. Nothing happens when it cannot be opened.
void OpenImportDatabaseWindow();

// The Browse button: asks for the source file, refuses one of the program's open files (by
// device and inode), shows the path, and recognises the file: a main database (stamped, or a
// plain SQLite file with a Control table) offers its deletion journals and each picture library
// file that its control row names and that exists. The file is only read, never written.
// A file that is no database of the program is told. The Import button is usable afterwards.
void ChooseImportSourceFile();

// A Change button (647 to 649): asks for the library file of its row and shows its path; one of
// the program's open files is refused.
void ChooseImportPictureLibrary(int button);

// A library check box (654 to 656): its path field and Change button are usable while it is
// checked. Any other control does nothing.
void ToggleImportLibrary(int box);

// The Close button: the main window is usable again and the import window closes.
void CloseImportDatabaseWindow();

// The import mode of the chosen option (the first chosen in the order 661, 662, 663, 664, 660),
// 0 when none is chosen.
int ChosenImportMode();

// The rows of the import window in the menu, control and window dispatch.
void AddImportWindowRows();
