// The plant-list export window (window 5): the form (simple or CSV), the output file and the
// export of the active list. Opened by the export command of the File menu while the list panel
// is shown.
#pragma once

#include <string>

// Opens window 5 for the active list, with the simple form chosen and Export Now disabled; the
// main window is disabled while it is open.
void OpenExportListWindow();

// Closes window 5 and gives the main window its input back.
void CloseExportListWindow();

// Browse: asks for the output file, adding ".txt" or ".csv" for the chosen filter unless the name
// ends so already (letter case counts). One of the program's own files in use is refused with a
// message and the field keeps its text; otherwise the path is put into the field.
void ChooseExportListFile();

// After a change of form or file: hides the Done text, empties the count and enables Export Now.
void ResetExportListStatus();

// Export Now: writes the active list to the file named in the field, in the chosen form. One of
// the program's own files in use (however the path is spelt) is refused with a message, and so
// is an empty path; a failed query or a file that cannot be written is told and leaves no file
// behind. After an export the Done text and the count are shown and Export Now is disabled until
// the next change of form or file.
void ExportListToTextFile();


// Adds the dispatch rows of window 5.
void AddExportListDispatchRows();
