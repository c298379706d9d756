// The copy steps of an extract that write the picture records of the selection, with the bytes
// of the pictures stored in libraries 1 and 2, into the extract file.
#pragma once

// Copies the picture records of library `library` (1 or 2; any other number does nothing) that
// the selection covers, keeping their counters, and the bytes of each picture whole, read through
// a connection of their own on the library's file (the main file when the library is kept
// inside it). A file that cannot be opened gives up the extract.
void ExtractPictureLibrary(int library);

// Copies the records of the linked pictures (library 3) that the selection covers, keeping
// their counters; the linked files stay where they are.
void ExtractCopyLinkPictures();

// The picture records of library `library` (1 to 3) that the selection covers; 0 when they
// cannot be counted.
long long CountExtractPictures(int library);
