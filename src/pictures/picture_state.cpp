// The state records of the pictures.
#include "pictures/picture_state.h"

#include "platform/files.h"
#include "platform/temp_files.h"

#include <filesystem>

// Holds the records shared by the picture code and guards the deletion of temporary picture files:
// a file goes when its path is entered in ProgramTempPictureFiles and also lies inside the
// temporary folder.
PictureStateRecord PictureState;
PictureFormRecord PictureForm;
std::vector<PictureItem> Thumbnails(1);
std::vector<PictureItem> PictureWindows(1);
std::int64_t PictureWindowCount = 0;
std::vector<std::int64_t> LibraryPictureIds;
std::set<std::string> ProgramTempPictureFiles;
std::string NewPicturePlantName;

int IsPathInsideFolder(const std::string& path, const std::string& folder)
{
    if (path.empty() || folder.empty())
        return 0;
    const std::filesystem::path file = std::filesystem::path(path).lexically_normal();
    if (!file.has_filename())
        return 0;
    std::filesystem::path inside = std::filesystem::path(folder).lexically_normal();
    // "/tmp/" ends in an empty component that would not match "a.jpg" in "/tmp/a.jpg", so it is
    // cut to "/tmp" first.
    if (!inside.has_filename())
        inside = inside.parent_path();
    auto f = file.begin();
    for (auto part = inside.begin(); part != inside.end(); ++part, ++f)
        if (f == file.end() || *f != *part)
            return 0;
    // Nothing left over means the path is the folder itself, which does not count as inside.
    return f != file.end() ? 1 : 0;
}

void DeleteProgramTempFile(const std::string& path)
{
    // The entry is erased before the folder test, so a path outside the folder is forgotten while
    // its file stays.
    if (ProgramTempPictureFiles.erase(path) > 0 && IsPathInsideFolder(path, platform::TempFolder()))
        platform::DeleteFile(path);
}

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
    NewPicturePlantName.clear();
}
