// Compacting the database files (window 30): the main file and every picture library kept in a
// file of its own are rebuilt with SQLite's VACUUM, each showing its status and size reduction,
// and then the files are opened again and browsing starts again. Opened by the menu event
// `MenuCompactDatabase`.
#pragma once

#include <cstdint>
#include <string>

// Opens window 30 with the files in use; the main window is disabled while it is open. Nothing
// opens while a subsystem keeps the files open (a record being edited).
void OpenCompactDatabaseWindow();

// Compact Now: lets the subsystems close what shows data of the files, writes the current plant
// and list into the control row, detaches the library files, compacts the main file and each
// library file in turn (a failure is told per file and the job goes on), then opens the files
// again and lets the subsystems show them. When the files cannot be opened again the user is told
// and the program ends. Returns 0.
int CompactDatabase();

// Compacts the file of `number` (0 main, 1 to 3 a library file) through connection `number`,
// which must be open on it: its status text shows the compacting text (painted at once), then
// the reduction, or the compacting text stays and the failure is told. Returns 1 when the VACUUM
// ran, 0 when it failed.
int VacuumDatabase(int number);

// The status text of a compacted file that measured `before` bytes and then `after` bytes:
// "done...reduced by" (in the current language), a blank and the reduction in percent, rounded
// to a whole number ("25%"; a file that grew gives a negative number). When a size is unknown
// (-1) or the file measured 0 bytes before, the done text alone.
std::string FormatCompactReduction(std::int64_t before, std::int64_t after);

// Adds the rows of window 30 to the control, menu and window dispatch.
void AddCompactWindowRows();
