// Showing the row of the plant query on the data view (display form: text fields, tick images,
// colour swatches) and the plant page (icons and the texts it is laid out from), the no-record
// state, emptying the record form, and repainting after a change of the data background colour.
#pragma once

#include <cstdint>
#include <string>

// Fills the data view and the plant page from the current row of the plant query and lays the
// plant page out. Run only by ShowPlantRecord while the row is current. Nothing is reported.
void ShowPlantRecordDetails();

// Puts the tick-on image into `control` when yes/no column `column` of the plant row is not 0,
// else the tick-off image. Returns the flag (1 or 0).
int ShowFlagImage(int control, int column);

// The text of a lookup column into `control`; a lookup row kept as "deleted" shows as empty.
void SetTextFromColumn(int control, int column);

// Draws the 20 x 20 swatch of colour `code` (three nested boxes of its screen colours, black for a
// code not in the colour table, a light grey frame) into `image` and shows it in `control`.
void DrawColourSwatch(int control, int image, std::int64_t code);

// Empties the whole record form: texts, spins, combos, tick images, check boxes, conversion
// tooltips and swatches; the colour buttons are shown only under the edit lock.
void ClearRecordForm();

// The no-record state of both views: "0 / 0" in the position fields, no icons, an empty form and
// an empty plant page; CurrentPlantName becomes empty.
void ClearRecordDisplay();

// Repaints what is drawn in DataBackColour: the tick images, the data fields, the lists that
// exist, and the notes tabs.
void ApplyDataBackColour();
