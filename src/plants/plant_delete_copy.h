// Deleting the shown plant record with its journal row, and copying the shown record to start a
// new one from its values.
#pragma once

// Asks, then deletes the shown plant with its list entries and references and writes its journal
// row, all in one transaction; every record set that held it loses it and the plant before it is
// shown (the display is cleared when no plant is left). A failed delete is reported once and the
// display stays on the plant. Does nothing while a record is added or edited, or with no plant.
void DeletePlantRecord();

// Keeps the values shown on the data view (texts, and the tick images) as the copied record and
// enables Paste record.
void CopyPlantRecord();

// Starts adding a plant on the data view (unless one is already added or edited there) and fills
// the edit form from the copied record; the colour swatches or buttons follow the pasted colours.
void PastePlantRecord();
