// The plant chooser (window 26) of the reference editor: a letter list A to Z and the names of
// the plants whose sort names begin with the chosen letter; the name picked becomes the target
// of a plant reference.
#pragma once

#include <string>

// Opens the chooser over the reference editor (which is disabled meanwhile), starting at the
// first character of `target`, or of the plant shown when `target` is empty: that letter is
// marked (none for a character that is not a letter A to Z) and the names beginning with that
// character are listed.
void OpenPlantChooser(const std::string& target);

// Lists the plants of the letter selected in the letter list (all plants when none is selected).
void ListPlantsForRefTarget();

// Puts the name selected in the names list into the chosen-name field.
void PickRefTargetPlant();

// OK: the chosen name (also when empty) becomes the editor's target, and the chooser closes.
void AcceptRefTargetPlant();

// Closes the chooser, when open, and gives the reference editor its input back.
void ClosePlantChooser();

// Adds the chooser's dispatch rows: its lists, its buttons and its close box.
void AddPlantChooserRows();
