// The resize window (window 19): while a picture is being added or edited, proposes a smaller
// size that keeps its proportions and a JPEG quality, and replaces the edited picture (image 21)
// by the resized one, saved as a temporary JPEG file for the picture save.
#pragma once

// Opens window 19 over the disabled main window with the proposed width, height and quality
// (from PicResizeW, PicResizeH and PicResizeJPEG; the picture is never enlarged). Nothing when
// the window cannot be opened; with an unreadable settings file the fields stay empty.
void OpenResizePictureWindow();

// The width field was typed in: a character that makes it no number is refused with
// "Entered value must be Numeric!"; the height follows in proportion. Sizes above 16384 become
// 16384.
void MatchResizeHeightToWidth();

// The height field was typed in: the same the other way round.
void MatchResizeWidthToHeight();

// OK, Return or Alt+C: resizes image 21 to the typed size, saves it as a temporary JPEG of the
// chosen quality and makes it the picture the save stores; the form's size, bytes and file-name
// fields follow. A size of 0, above 16384, or a failed resize or save shows "Could not resize
// image - an error occured!" and changes nothing. Closes window 19 in every case.
void ApplyPictureResize();

// Cancel and the close box: closes window 19 without a change.
void CancelPictureResize();
