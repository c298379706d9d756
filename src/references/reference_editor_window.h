// The reference editor (window 25): adding a reference to the plant shown or editing the one
// selected in the references panel, with its type, target and comment, and the "..." button that
// helps to fill a file or plant target. Reached from the references pop-up menu.
#pragma once

// Opens the editor: adding (`add` 1) with empty fields, or editing (`add` 0) the selected row of
// the references panel (nothing with no row or the placeholder selected). The main window is
// disabled while the editor is open; Alt+C closes it.
void OpenReferenceWindow(int add);

// Shows the "..." button while the chosen type is a plant or a file, hides it otherwise.
void UpdateReferenceBrowseButton();

// The "..." button: for a file target a file requester (the chosen path becomes the target), for
// a plant target the plant chooser; other types nothing.
void ChooseReferenceTarget();

// Saves the reference (added to the plant shown, or the edited one changed), marked as changed
// by the user, refills the references panel and closes the editor. Without a type or with an
// empty target the user is told and nothing is written. A statement that fails is shown to the
// user and the editor stays open with what was typed.
void SaveReference();

// Closes the editor (and the plant chooser when it is open) and gives the main window its input
// back.
void CloseReferenceWindow();

// Adds the editor's dispatch rows: its buttons, type combo, close box and Alt+C.
void AddReferenceEditorRows();
