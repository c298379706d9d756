// The select-colour window (window 24): one swatch per colour of the colour table, a hatched
// swatch for no colour, a marker under the chosen swatch that can be dragged, the choice combo
// and OK and Cancel. It sets one colour combo of the data view (while a plant is edited) or of the
// selector. Also the data view's swatch beside a colour combo, which shows the chosen colour or,
// with none chosen, the button that opens this window; the plants name those rows here.
#pragma once

#include <array>

// A data view colour combo with its swatch, the image drawn in it and its colour button.
struct ColourSwatchRow {
    int combo;
    int swatch;
    int image;
    int button;
};

// Names the data view's four colour combos (leaf, flower, fruit, stem) with their swatches, which
// UpdateColourSwatch serves from then on.
void SetColourSwatchRows(const std::array<ColourSwatchRow, 4>& rows);

// The window's geometry for `count` colours (the none swatch comes after them): its inner width,
// the x of swatch `index`, the marker's x under swatch `index`, the swatch under a marker at `x`,
// and how far the marker may be dragged in a window `windowWidth` wide.
int ColourWindowWidth(int count);
int ColourSwatchX(int index);
int ColourMarkerX(int index);
int ColourSwatchUnderMarker(int markerX);
int LimitColourMarkerX(int markerX, int windowWidth);

// Opens the window for colour combo `combo` beside it, with the combo's colour chosen; the main
// window is disabled while it is open. On the data view it opens only while a plant record is
// added or edited.
void OpenSelectColourWindow(int combo);

// A control dispatch command: a colour button or swatch opens the window for colour combo `combo`,
// the argument of its row.
void PickColourForCombo(int control, int combo);

// Bound to every swatch: a click chooses that swatch and moves the marker under it.
void HandleColourSwatchEvent();

// The choice combo changed: the marker moves under the chosen swatch.
void MoveColourMarker();

// The marker's drag: the left button pressed on it, the mouse moved, and the button released
// (the marker snaps under the swatch below its centre, which the combo then chooses).
void StartColourMarkerDrag();
void DragColourMarker();
void EndColourMarkerDrag();
// The same steps for the mouse at `mouseX` inside the marker: grabbing it, and moving it while it
// is grabbed (its x stays between 0 and the window width less 20).
void GrabColourMarker(int mouseX);
void MoveGrabbedColourMarker(int mouseX);

// OK: the target combo selects the chosen colour, or nothing for no choice or the none swatch;
// the data view's swatch follows; the window closes.
void AcceptColourChoice();

// Cancel and the close box (and OK after it set the combo): closes the window with its images and
// enables the main window again.
void CloseSelectColourWindow();

// Shows beside data view colour combo `combo` the swatch of its colour, or, with no colour (or the
// unknown item, which is then deselected) chosen, the button that opens the select-colour window.
// Nothing for other combos.
void UpdateColourSwatch(int combo);
