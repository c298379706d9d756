// The plant selector of the select plants view (view 2): every criterion that has a value
// becomes one SQL condition, the conditions are joined by AND, and the matching plants, in
// SortName order, fill the results list and become the Selected set.
#pragma once

#include <cstdint>
#include <string>

// The WHERE condition of the criteria the view shows now ("1" when none has a value). Returns 1
// with `where` (and `joinsOrigin`, 1 when the origin area is chosen) set, or 0 when a number
// field holds a text that is not one number: the user is told and the field gets the focus.
int BuildSelectorCondition(std::string& where, int& joinsOrigin);

// The query of the selector for `where`: in SortName order, or with `sortsHere` 1 unsorted with
// the SortName value and its kind (SortNameNull, SortNameText, SortNameBlob) as two more columns, for the
// selector to put the rows in SortName order itself.
std::string SelectorQuery(const std::string& where, int joinsOrigin, int sortsHere = 0);

// Runs the selector: normalises the name fields, builds and runs the query and shows the results
// (creating the results panel when needed). A query that fails is reported and the former
// results stay; a refused number runs nothing. A run keeps the Selected position within the new
// set and, without results, leaves no empty set to browse. Returns 1 when the results were
// replaced, else 0.
int RunPlantSelector();

// The user's run of the selector (the Search button, Alt+S, Return): runs it and, when the
// selection is the set being browsed, shows at once the plant at its kept position with the
// counter of the new set. Under the edit lock the form is left as it is.
void RunPlantSelectorForUser();

// Reruns the selector while the results list is shown on the screen, after a plant record was
// saved (`savedRowid`) or deleted (-1). After a save the Selected position moves to the saved
// plant; when the plant is no longer among the results while they are browsed, browsing moves to
// all records at that plant.
void RefreshSelectorResults(std::int64_t savedRowid);

// After an import: reruns the selector while its results list is shown on the screen. Returns 1
// when it ran and replaced the results, else 0.
int RerunSelectorWhenShown();

// The Yes/No boxes: ticking one unticks its partner; unticking changes nothing.
void UncheckYesNoPartner(int control);

// Clear All: empties the name, size, temperature and free-text criteria and the free-text
// condition, sets every combo to no choice and unticks the flag boxes. The option boxes and the
// results are left as they are.
void ClearSelectorCriteria();

// The Return shortcut of the name and size fields: added on a focus event (`eventType`) of one of
// them, removed on its lost-focus event.
void SetSelectReturnShortcut(int control, int eventType);

// Menu event 123: Return in one of those fields runs the selector while view 2 is current.
void RunSelectorOnReturn();
