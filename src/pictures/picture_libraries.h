// The three picture libraries: the names of their tables on the main connection, listing and
// counting them, reading a stored picture's bytes, finding a linked file (with the portable
// lookup under the program folder), and loading a picture's image at full or thumbnail size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Libraries 1 and 2 keep the picture bytes; library 3 links to picture files.
constexpr int PictureLibraryFirst = 1;
constexpr int PictureLibraryLinked = 3;

// Results of ReadPictureBlob and LoadLibraryPicture besides 1 (done).
constexpr int PictureRowMissing = 0;   // no row of that Counter
constexpr int PictureQueryFailed = -1; // the query could not be run
constexpr int PictureNotDecoded = -2;  // bytes or file read, but no picture in them
constexpr int PictureFileUnread = -3;  // the linked file is missing or cannot be read

// "PictureLib" + n and "PicBlob" + n: the picture table and the picture data table of library n.
std::string PictureTableName(int library);
std::string PictureBlobTableName(int library);

// 1 while library `library` (1 to 3) is available, else 0.
int IsPictureLibraryAvailable(int library);

// Lists the Counter values of library `library` into LibraryPictureIds, sets its count and
// shows the total of all libraries in the status bar. Returns the count, -1 when the query fails
// or breaks off part-way (the ids are then empty and the count kept is left as it was).
std::int64_t ListLibraryPictures(int library);

// Counts the pictures of library `library` without listing them, keeps the count and shows the
// total. Returns the count, -1 when the query fails.
std::int64_t CountLibraryPictures(int library);

// Reads the bytes of picture `counter` of library 1 or 2 into `bytes`, as long as the stored
// blob itself. Returns 1, PictureRowMissing or PictureQueryFailed.
int ReadPictureBlob(int library, std::int64_t counter, std::vector<unsigned char>& bytes);

// The file a linked picture stored as `storedPath` is read from: in portable mode the file of the
// same name in the program folder's "PicLib3/<first letter in lower case>/" when it exists and
// is not empty, otherwise the stored path ("\" read as "/").
std::string LinkedPicturePath(const std::string& storedPath);

// Where a picture's bytes come from: the stored bytes (libraries 1 and 2) or the linked file, and
// the size its header declares (0 x 0 when the header cannot be read).
struct PictureSource {
    int library = 0;
    std::vector<unsigned char> bytes;
    std::string path;
    int ownWidth = 0;
    int ownHeight = 0;
};

// Finds picture `counter` of `library`: the blob of libraries 1 and 2, or for library 3 the file
// at `linkedPath` (already looked up), and reads the size its header declares. Returns 1,
// PictureRowMissing, PictureQueryFailed or PictureFileUnread.
int ReadPictureSource(int library, std::int64_t counter, const std::string& linkedPath, PictureSource& source);

// Decodes the picture of `source` into a new image of the runtime's numbering; with `wantWidth`
// and `wantHeight` above 0 a JPEG or JPEG 2000 picture is decoded at the smallest reduction still
// that large. Returns the image's number, or 0 when the bytes hold no picture.
int DecodePictureSource(const PictureSource& source, int wantWidth = 0, int wantHeight = 0);
