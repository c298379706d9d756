// The program's own files: what an output the user names must never overwrite.
#include "frame/own_files.h"

#include "database/files_in_use.h"
#include "frame/program_state.h"
#include "platform/file_paths.h"
#include "platform/files.h"

int IsProgramOwnFile(const std::string& path)
{
    if (IsFileInUse(path))
        return 1;
    for (const std::string* own : {&DatabaseFiles.PlantDataBase, &DatabaseFiles.PictureLib1, &DatabaseFiles.PictureLib2,
                                   &DatabaseFiles.PictureLib3, &DatabaseFiles.PrefsFile})
        if (!own->empty() && (path == *own || platform::IsSameFile(path, platform::ResolveProgramPath(*own))))
            return 1;
    return 0;
}
