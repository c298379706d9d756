// Picture windows: one small window per picture opened from a thumbnail, showing the picture
// fitted to the desktop with its caption, titled with its plant. They cascade from the first one,
// zoom in tenths of the picture's own size, nudge sideways, copy the picture to the clipboard,
// lead back to their plant and close one by one or all together; the first window remembers
// where it was.
#pragma once

#include <string>

// Opens the picture window of thumbnail `thumbnail`, or brings forward the one that shows it
// already. A picture that cannot be read shows "Could not read the picture from the database
// storage!" (query failed) or "Could not read image file!" and opens nothing.
void OpenPictureWindow(int thumbnail);

// After another plant was shown: closes every picture window but the first and shows the new
// plant's first picture in it at the zoom it had; hides it while the plant has no picture. When
// that picture cannot be read, the window shows a blank picture and the error is reported.
void ReloadFirstPictureWindow();

// Closes the window of slot PictureState.ActivePictureWindow (the first remembers its place).
void ClosePictureWindow();

// Closes every picture window (the first remembers its place).
void CloseAllPictureWindows();

// Zooms the active picture window one step: 1 larger, -1 smaller, 0 back to the picture's own
// size. A size outside 120 to 4096 pixels is refused silently.
void ZoomPictureWindow(int step);

// Moves the active picture window 10 pixels left (-1) or right (1).
void NudgePictureWindow(int direction);

// Puts the full picture of the active picture window on the clipboard.
void CopyPictureToClipboard();

// Shows the plant of the picture window in slot ActivePictureWindow from the all-records set,
// which becomes the current set. While a record is being edited it refuses with "Unable to
// locate plant record while the current one is being changed.".
void ShowPlantOfPictureWindow();

// Shows plant `name` from the all-records set, which becomes the current set, and pushes it onto
// the history. Returns 1 when a plant record of that name exists (also when it is not among the
// loaded records, which shows nothing), 0 when there is none.
int ShowPlantFromAllRecords(const std::string& name);

// The event callback of each picture window's canvas: right click the pop-up menu, double click
// closes, the wheel zooms and the middle button goes back to the picture's own size.
void HandlePictureWindowEvent();

// The close box of a picture window `window` (for the event loop's other-window close handler).
void ClosePictureWindowOfEvent(int window);

// The slot of PictureWindows whose window is `window`, or -1.
int PictureWindowSlot(int window);

// The Reset window command: the open picture windows are cascaded from the centre of the
// desktop and the first window's remembered place is forgotten.
void CascadePictureWindows();
