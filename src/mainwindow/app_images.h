// The numbered application images that the main window needs before any control is made: the
// icons carried in the program as PNG pictures and the few images drawn here (tick boxes, the
// Cancel and Save faces, the references marks).
#pragma once

#include <string>

// Makes the 37 images of the main window in their fixed order: the built-in icons decoded from
// memory, then the tick boxes 11 and 10, the faces 15 and 16 and the references marks 86 and 87.
// Reads ConfigSettings.DataBackColour and SessionState.ColourBtnFace, so it runs after the
// settings and the system colours are read. An icon that cannot be decoded is left missing
// (controls that show it stay empty).
void LoadAppImages();

// Draws the tick boxes: image 11 an empty 14 x 14 box in the data background colour with a grey
// frame, image 10 the same box with the tick mark. Also used when the data background changes.
void DrawTickBoxImages();

// Decodes the built-in picture `fileName` into image `number` (-1: a number of the runtime's
// own). Returns the image number, or -1 when the program carries no such picture or it does not
// decode.
int CatchBuiltinPicture(int number, const std::string& fileName);
