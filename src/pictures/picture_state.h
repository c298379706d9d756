// The state of the pictures: one picture shown as a thumbnail or in a picture window
// (`PictureItem`), the thumbnails and picture windows (`PictureState`, `Thumbnails`,
// `PictureWindows`), the picture being shown, added or edited in the picture maintenance view
// (`PictureForm`), and the temporary picture files the program made itself.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// The position value that centres the first picture window.
constexpr std::int64_t PictureWindowCentred = -999;

// One picture shown as a thumbnail (in Thumbnails) or in a picture window (in PictureWindows).
// Numbers of objects are 0 while the object was never made.
struct PictureItem {
    std::int64_t Library = 0;     // picture library 1 to 3
    std::int64_t Counter = -1;    // Counter in that library; -1 marks a free picture-window slot
    std::int64_t FileSize = 0;    // bytes of the stored picture (the blob's own length for 1 and 2)
    std::int64_t Width = 0;       // the picture's size in pixels
    std::int64_t Height = 0;
    std::int64_t Image = 0;       // thumbnail-sized image, or the full picture of a window
    std::int64_t CellControl = 0;     // container of the thumbnail cell (thumbnails)
    std::int64_t TipWindow = 0;       // tooltip of the thumbnail (thumbnails)
    std::int64_t ImageControl = 0;    // image control of the thumbnail, or canvas of the window
    std::int64_t CaptionControl = 0;  // caption under the thumbnail, or caption field of the window
    std::int64_t Window = 0;          // the picture window (picture windows)
    std::string PlantName;
    std::string Caption;
    std::string FilePath;
};

// The state of the thumbnails and the picture windows.
struct PictureStateRecord {
    std::int64_t ActivePictureWindow = 0;  // slot of PictureWindows being acted on
    std::int64_t ClickedThumbnail = 0;     // thumbnail last clicked; its pop-up menu acts on it
    std::int64_t ThumbnailRow = 0;         // row of the strip that takes the next thumbnail
    std::int64_t LastThumbnail = -1;       // index of the last thumbnail, -1 for none
    std::int64_t FoundPictureIndex = 0;
    std::int64_t EditedPictureCounter = 0;
    std::int64_t EditedPictureLibrary = 0;
    std::int64_t PicWinX = PictureWindowCentred;  // position kept for the first picture window
    std::int64_t PicWinY = PictureWindowCentred;
};

// The picture shown, added or edited in the picture maintenance view.
struct PictureFormRecord {
    std::int64_t PictureLibrary = 0;
    std::int64_t PictureIndex = 0;  // index into LibraryPictureIds
    std::int64_t PictureWidth = 0;
    std::int64_t PictureHeight = 0;
    std::int64_t PictureFileSize = 0;
    std::int64_t PictureChanged = 0;     // the picture must be stored anew
    std::int64_t PictureReturnView = 0;  // view the picture work began in
    std::int64_t PictureMode = 0;        // PictureModeViewing, PictureModeAdding or PictureModeEditing
    std::string PictureFile;             // the file the picture save will store
};

// Modes of the picture maintenance view (PictureForm.PictureMode).
constexpr std::int64_t PictureModeViewing = 0;
constexpr std::int64_t PictureModeAdding = 1;
constexpr std::int64_t PictureModeEditing = 2;

extern PictureStateRecord PictureState;
extern PictureFormRecord PictureForm;

// The thumbnails of the plant shown, indexes 0 to PictureState.LastThumbnail, in the order
// library 1, 2, 3 and within a library the order of its query.
extern std::vector<PictureItem> Thumbnails;

// One slot per picture window, reused lowest first; a free slot has Counter -1.
extern std::vector<PictureItem> PictureWindows;
extern std::int64_t PictureWindowCount;

// The Counter values of the library shown in the picture maintenance view.
extern std::vector<std::int64_t> LibraryPictureIds;

// The temporary picture files that the program itself made (pasted and resized pictures): the
// only files that picture editing ever deletes.
extern std::set<std::string> ProgramTempPictureFiles;

// The plant name given to a picture being added.
extern std::string NewPicturePlantName;

// 1 when `path` lies inside `folder` (a folder path, with or without the closing "/"), compared
// component by component, so "/tmpx/a.jpg" is not inside "/tmp". Else 0.
int IsPathInsideFolder(const std::string& path, const std::string& folder);

// Deletes the temporary picture file `path` when the program made it itself and it lies inside
// the program's temporary folder; any other file is left alone. No result.
void DeleteProgramTempFile(const std::string& path);

// Puts the picture state back to its start: no thumbnail, one free picture-window slot, the
// first window centred (process start and tests).
void ResetPictureState();
