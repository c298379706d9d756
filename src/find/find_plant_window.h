// The find-plant window (window 17) and the plant finder: a part or the whole of a botanical
// name, a common name or a synonym finds the matching plants in SortName order; the first is
// shown as a record of all records, Find Next and Find Prev step through the others. The
// window is hidden by Close and Alt+C and shown again unchanged; its close box and the exit
// close it, keeping its position in the settings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Creates window 17 from the settings (position, options), or shows and activates it when it
// exists.
void OpenFindPlantWindow();

// The Plant_Master rowids of the plants that the finder finds for `text` (trimmed here; none for an empty text) with the options
// `what`, `how` and `synonyms`, in SortName order: the plants of "SELECT rowid FROM Plant_Master
// WHERE <BuildFindCondition> ORDER BY SortName", answered from the plant names in memory. Returns
// 1, or 0 when the names cannot be read (the reason goes to standard error).
int FindPlantIds(const std::string& text, int what, int how, int synonyms, std::vector<std::int64_t>& ids);

// Runs a find with the text and options of window 17. Refused under the edit lock (message);
// an empty text does nothing; a query that fails tells the user "SQL Query Error" and keeps the
// last hits; no hit tells the user that no plant was found.
void FindPlants();

// Steps to the next or previous hit of the last find, skipping (with a message) hits whose
// plant is no longer among all records. Refused under the edit lock.
void FindNextPlant();
void FindPreviousPlant();

// Stores the options of window 17 in the settings (FindWhat, FindHow, FindSynonyms), disables
// the step buttons and gives the focus back to the find text.
void SaveFindOptions();

// Disables Find Prev and Find Next (the find text changed).
void DisableFindPrevNext();

// Writes the window's position (PMFindX, PMFindY) and closes window 17.
void CloseFindPlantWindow();

// Hides window 17 (Close button, Alt+C).
void HideFindPlantWindow();

// The Reset window command: puts window 17, when it exists, in the middle of the main window.
void CentreFindPlantWindow();

// 1 while window 17 is the active window (the find commands of menu events 18 to 20 go to it).
int IsFindPlantWindowActive();
