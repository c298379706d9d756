// The plant-list import window (window 8): the source (a text or CSV file, or another database
// file with its lists), the target list, and the import of a text or CSV file. Opened by the
// import command of the File menu; the database source's parts are in list_database_import.h.
#pragma once

#include "lists/list_file_format.h"

#include <string>

// Opens window 8 with the text source chosen, the target combo holding the new-list item and the
// lists of the main database, and Import Now disabled; the main window is disabled meanwhile.
void OpenImportListWindow();

// Closes window 8 and gives the main window its input back.
void CloseImportListWindow();

// Browse: asks for the source file with the filter of the chosen source. The main database is
// refused with a message. A text source enables Import Now when an existing list is chosen as
// target; a database source is inspected (InspectListImportDatabase).
void ChooseListImportFile();

// A change of source option: hides the Done text, empties the counts, disables the source list
// part (a usable database file enables it when inspected), enables the target part for a text
// source only, and enables Import Now for a text source with a file and an existing target list.
void SwitchImportListSource();

// A change of the target combo: enables Import Now when a source file is named.
void EnableListImportStart();

// The target list of a text import or of one list from a database, as typed (not trimmed). When
// it is the new-list item or empty after trimming the user is told, the combo gets the focus and
// "" is returned; a name that is new is added to the combo.
std::string ReadImportTargetList();

// Import Now: imports the chosen source into the target list and shows the counts.
void ImportPlantList();

// Imports the text or CSV file named in the field into the chosen target list: a missing or empty
// file, no target list, a file that cannot be read and an encoding that cannot be read are told;
// the target list is made before the encoding is read. The entries go in in one transaction.
void ImportListFromTextFile();

// Tells the user once, with their counts, how many lines of the list file at `path` were read
// with characters removed or a name shortened and how many were left out for want of a name,
// and logs each of those lines to standard error. Shows nothing when there were none.
void ShowCleanedListFileLines(const std::string& path, const ListFileContents& contents);

// Shows the counts of a finished import (entries stored; placeholder plants added, or nothing
// when none were) and disables Import Now until the target changes.
void ShowListImportCounts(long long stored, long long placeholders);

// Adds the dispatch rows of window 8.
void AddImportListDispatchRows();
