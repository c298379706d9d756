// The import steps of the pictures: the picture rows of libraries 1 and 2 with their bytes, the
// rows of the link library 3, and the deletions recorded in the source's picture journal.
#pragma once

#include <cstdint>
#include <string>

// The largest picture, in bytes, that an import copies by default; a larger stored value is left
// out, and its length is checked before any memory is taken for it.
constexpr std::int64_t MaxImportedPictureBytes = 256LL * 1024 * 1024;

// The limit in force (MaxImportedPictureBytes unless changed).
extern std::int64_t ImportedPictureByteLimit;

// Merges the rows of PictureLib`library` (1 or 2) read on the import source connection, with the
// bytes read through a second connection on `file`, into the own library of that number under
// `mode`. A picture is the same when plant name, width, height, file size and path are equal; a
// new one gets the next own counter and its bytes are copied whole, by their own length. A
// picture whose bytes are missing or larger than ImportedPictureByteLimit is left out (counted for
// the one notice at the end of the import). One transaction; ImportCounts.PictureRows[library]
// counts the rows written once it committed. A library the open database lacks is told and
// skipped; Cancel in the question or a failed write undoes the step.
void ImportPictureLibraryRecords(int library, int mode, const std::string& file);

// The same for the link library 3: rows only, the linked files stay where they are.
void ImportLinkPictures(int mode);

// Deletes the own pictures of `library` (1 to 3) that the source's Pic_Deletes journal records:
// the picture of the plant with the journal's release and date; when several own pictures share
// them, the one whose counter the journal names, and none when it names none of them (counted
// for the notice at the end). One transaction; adds to ImportCounts.PictureDeleteRows once it
// committed. A source without the journal is told once per import.
void ImportPictureDeletes(int library);

// Tells the user once, at the end of an import, of the pictures left out and the journal rows that
// named no single picture; nothing when there were none.
void ReportSkippedPictures();
