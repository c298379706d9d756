// The feet-and-inches entry window (window 2) beside the size fields of the data view (height and
// width) and of the plant selector (minimum and maximum height and width): its opening, the
// handlers of the size fields and of its boxes, and the conversion tooltips of the size fields.
// The event loop's rows call the handlers; a size field and its boxes set each other's texts
// without raising events, so an exchange settles after one round.
#pragma once

// Opens window 2 for size field `control` when sizes are entered in feet and inches, the window is
// not open, no one-shot skip flag is set (a set one is cleared instead) and, on the data view, a
// record is being added or edited. The boxes show the feet and inches of the fields' metres and
// the box of `control` gets the focus.
void OpenImperialSizeDialog(int control);

// A control event of size field `control`: a focus event opens window 2; a change event converts
// the typed metres into the field's boxes (when the window is open) and its conversion tooltip
// (when conversion tooltips are on); a typed character that makes the text no number is refused
// with the "must be numeric" message and removed. Other events do nothing.
void HandleSizeFieldEvent(int control);

// The loop's entry for every event of a size field: the skip flag of window 2 is cleared when the
// event comes from another control than the previous one, then HandleSizeFieldEvent runs.
void HandleSizeFieldControlEvent(int control);

// A change of box `control` of window 2: a character that makes it no number is refused, then the
// box's pair is written into its size field in metres.
void ApplyImperialEntry(int control);

// Writes the metres of the feet box `feetControl` and the inches box `inchesControl` into size
// field `target`, with its conversion tooltip when those are on; empties the field (and its
// tooltip) when both boxes hold only blanks.
void ApplyFeetInchesEntry(int target, int feetControl, int inchesControl);

// The close box of window 2: the next request to open an entry window is skipped, and the window
// closes.
void CloseImperialEntryWindow(int window);
