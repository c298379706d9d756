// Adding, replacing and saving pictures in the picture maintenance view: the Add picture command,
// choosing a picture file, and the save of a picture record with its moves between libraries.
#pragma once

// The Add picture command: opens the picture maintenance view in the add mode with the plant's
// name filled in, takes the picture from the clipboard or else from a file the user chooses, and
// offers to down-scale a picture larger than the advisory limits of libraries 1 and 2. Nothing
// when no library is available or a picture is already added or edited; refused with
// "Please complete your record change before adding or editing picture" while a plant record is
// added or edited. When no picture is taken the add ends. Added for the plant shown elsewhere,
// the caption field takes the keyboard (the name is filled in already).
void StartAddPicture();

// Asks for a picture file and makes it the picture of the form. Returns 1 when a picture was
// taken; 0 when the user cancelled (the picture chosen before stays) or the file does not load
// ("Sorry - unable to open picture file!", the form unchanged).
int ChoosePictureFile();

// The Replace picture command (a ChoosePictureFile without its result).
void ReplacePictureCommand();

// Reads the size of the picture whose editing began into the form. Returns 1, or 0 after
// "Error - there is a problem locating the picture record to move library!".
int LoadPictureDimensions();

// Saves the picture being added or edited into the library chosen, in one transaction: the new
// rows of an add or a move, the texts (the plant name trimmed and normalised), the sizes and path,
// the picture bytes (libraries 1 and 2), and for a move the source row journalled and deleted.
// A picture going to library 3 without a file of its own (a moved stored picture, a pasted or
// resized one) is first written to a file the user names; when the save then fails, a file it
// made that way is removed again (a file that was there before stays). Returns 1; 0 after telling
// the user why (nothing of the save is then in the database, and the form stays as typed).
int SavePictureRecord();

// The Save command while a picture is added or edited: saves and, on success, leaves the mode.
// A failed save leaves the mode and the form for the user to correct.
void SavePictureEdit();
