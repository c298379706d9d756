// Saving a stored picture to a file of the user's choice, unchanged, and taking a picture from
// the clipboard as the picture being added or edited.
#pragma once

#include <string>

// Sources of SavePictureToFile: the menu event that asks.
constexpr int SaveFromPictureWindow = 65;
constexpr int SaveFromThumbnail = 117;
constexpr int SaveFromMaintenance = 83;

// Asks for a file and writes the picture of `source` (65 the active picture window, 117 the
// thumbnail last clicked, 83 the picture maintenance view) into it, byte for byte as stored. A
// picture that cannot be read shows "Could not read image file!" (also for a missing stored
// picture) or "Could not read the picture from the database storage!" and asks nothing. One of
// the program's own files is refused with "This is a Florivane system file. You cannot
// overwrite it!"; an existing file is replaced only after the user agrees; a file that cannot be
// written shows "Could not save output picture file!".
void SavePictureToFile(int source);

// Takes the clipboard's picture as the edited picture (image 21), saved as a temporary JPEG of
// quality 7, fills the form's fields and empties the clipboard. Returns 1 when the clipboard held
// a picture (also when it could not be saved, which shows "Could not save output picture
// file!" and leaves the form and the clipboard as they were), 0 when it held none.
int PasteClipboardPicture();

// Reads the whole file at `path` into `bytes`. Returns 1, or 0 when it cannot be read or is
// larger than any picture file read.
int ReadPictureFileBytes(const std::string& path, std::string& bytes);

// Asks for the file a picture is written to, proposing `path` with its extension as the file
// type. Returns the chosen path, or "" when the user cancelled.
std::string AskPictureOutputFile(const std::string& path);

// 1 when `file` may be written: not one of the program's own files (refused with "This is a
// Florivane system file. You cannot overwrite it!"), and not an existing file the user does not
// want replaced. Else 0.
int MayWritePictureOutput(const std::string& file);
