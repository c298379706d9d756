// The state records of the pictures.
#include "pictures/picture_state.h"

PictureStateRecord PictureState;
PictureFormRecord PictureForm;
std::vector<PictureItem> Thumbnails(1);
std::vector<PictureItem> PictureWindows(1);
std::int64_t PictureWindowCount = 0;
std::vector<std::int64_t> LibraryPictureIds;
std::set<std::string> ProgramTempPictureFiles;

// Every record back to its start value.
void ResetPictureState()
{
    PictureState = PictureStateRecord{};
    PictureForm = PictureFormRecord{};
    Thumbnails.assign(1, PictureItem{});
    PictureWindows.assign(1, PictureItem{});
    PictureWindowCount = 0;
    LibraryPictureIds.clear();
    ProgramTempPictureFiles.clear();
}
