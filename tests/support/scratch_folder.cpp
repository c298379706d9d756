// Scratch folders made with mkdtemp under the system's temporary folder.
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace testsupport {

// Makes a folder with a unique name and removes it with the object; path_ stays empty when mkdtemp
// fails, and the destructor then has nothing to remove.
ScratchFolder::ScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "florivane-test-XXXXXX").string();
    if (mkdtemp(pattern.data()))
        path_ = pattern;
    else
        ADD_FAILURE() << "cannot make a scratch folder under " << std::filesystem::temp_directory_path();
}

ScratchFolder::~ScratchFolder()
{
    if (path_.empty())
        return;
    // With an error code, remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

const std::string& ProgramScratchFolder()
{
    static const ScratchFolder folder;
    // Built after the folder, whose path it reads.
    static const std::string path = folder.path() + "/";
    return path;
}

}  // namespace testsupport
