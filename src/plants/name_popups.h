// The read-only pop-ups of the data view in window 13: the note of the plant's family when the
// family field gets the focus, and a common-name or synonym list one name per line.
#pragma once

// Focus of the family field: shows the family name, an empty line and the family's note under the
// field; a family without a note (or a failed query) shows nothing.
void ShowFamilyNotePopup();

// Focus of the common-name or synonym field: a list of names joined by ", " is shown one name per
// line over the field; a single name shows nothing.
void ShowNameListPopup(int control);
