// The five notes tabs of the data view's notes box: self-drawn tabs under five stacked note
// editors, with a normal, a hover and a selected face each; the tab chosen shows its editor.
#pragma once

#include <string>

// Draws the three faces of tab `tab` (1 to 5) with `caption`, each a fifth of the notes box wide,
// and shows the selected face when the tab is the current one, else the normal face.
void DrawNotesTabImages(int tab, const std::string& caption);

// DrawNotesTabImages for the five tabs with their captions (description, cultivation,
// propagation, design & use, other notes).
void DrawAllNotesTabImages();

// Mouse enter and leave of a tab canvas: the hover face, and back to the normal face; the
// current tab keeps its selected face.
void ShowNotesTabHover(int canvas);
void HideNotesTabHover(int canvas);

// Click on a tab canvas: hides the current tab's editor, shows this tab's editor with its
// selected face, makes it the current tab and closes the note pop-up window.
void SelectNotesTab(int canvas);
