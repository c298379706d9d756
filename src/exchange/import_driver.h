// The data import as the Import button runs it.
#pragma once

#include <array>
#include <string>

// Imports the source file named in the import window into the open database under the chosen
// mode: recognises the source (a main database, or a picture library file), counts its rows for
// the progress bar, checks the library files chosen beside it, runs the steps (lookup tables,
// plant deletions and plants, references, picture deletions, pictures) each in its own
// transaction, reading the source and its library files without writing them (a stamped file
// keeps its stamp, one the user may only read is imported), shows again what the import changed and reports the rows read, imported and deleted. Refused while a
// record is being added or edited, and for a source that is one of the program's open files.
void ImportFromDatabaseFile();

// The import of the source file at `path` (existing, not empty) under `mode`, applying its
// deletion journals when `applyDeletes` is set; `inUse[n]` says that the library file chosen for
// row n is one of the program's open files. Runs the steps with the library rows of the import
// window (none when it is closed) and leaves the source's bytes as they were, but shows nothing
// again. A failed or cancelled step tells what the earlier steps keep. Returns 1
// when the steps ran (also when one stopped the import), 0 when the source was refused (the
// user was told) or could not be opened.
int ImportDatabaseFile(const std::string& path, int mode, int applyDeletes, const std::array<int, 4>& inUse);
