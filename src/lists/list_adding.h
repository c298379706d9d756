// Adding plants to the active list: one plant (the plant on the screen, a selector result) or all
// selector results, with the duplicate rule, and the plant kept pending while the panel is hidden.
// The selector's results panel calls AddSelectedResultToList and AddAllResultsToList with the
// names of its rows.
#pragma once

#include <string>
#include <vector>

// Adds `name` to the active list in one transaction; the list's row in Plant_List_Name is made
// first when it is missing. With duplicates refused, a name already in the list (compared with
// letter case) is not added again. Returns 1 when an entry was written, else 0; a failed statement
// is rolled back and told once.
int AddPlantToCurrentList(const std::string& name);

// Adds `name` (nothing for an empty name), then brings the list panel to what a refill shows (its
// new row put in at its place when the rows shown are still those of the file, else refilled) and
// refills an open list-detail view.
void AddPlantToListAndRefresh(const std::string& name);

// The Add to list command: adds the plant of the current view (the data view's name on the plant
// page and the data view; the name a view's source gives on the other views, see
// SetListPlantNameSource). With the panel hidden the plant is kept pending and the panel shown,
// which adds it once a list is active.
void AddViewedPlantToList();

// Adds the selector result `name` as AddViewedPlantToList adds the plant on the screen (an empty
// name, no selected row, only shows the panel).
void AddSelectedResultToList(const std::string& name);

// Adds every name of `names` (the selector results, in their order) to the active list in one
// transaction, then refills the panel, showing it when it is hidden. Without an active list it
// tells the user and adds nothing. Returns the number of entries written.
int AddAllResultsToList(const std::vector<std::string>& names);

// Makes `source` give the plant name that Add to list takes on view `view` (the selector view and
// the picture maintenance view register theirs); null removes it.
void SetListPlantNameSource(int view, std::string (*source)());
