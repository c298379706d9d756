// Writing and copying the files of long jobs in each of their sync modes.
#include "platform/job_files.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using testsupport::ScratchFolder;

namespace {

// The bytes of the file at `path`.
std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A file of `bytes` at `path`.
void MakeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

// Each mode leaves exactly the new bytes (a longer earlier content cut off, bytes of every value
// and more than one copy buffer), as the write and as the copy; a file that is not there, or a
// folder as the source, is refused.
TEST(JobFiles, EveryModeWritesAndCopiesTheWholeContent)
{
    ScratchFolder folder;
    std::string bytes;
    for (int i = 0; i < 300000; ++i)
        bytes += static_cast<char>(i * 7 % 256);
    for (int mode : {platform::JobFileNoSync, platform::JobFileSync, platform::JobFileStartWriteback}) {
        const std::string written = folder / ("written" + std::to_string(mode));
        const std::string copied = folder / ("copied" + std::to_string(mode));
        MakeFile(written, bytes + bytes);
        MakeFile(copied, "an earlier, longer content of the copy");
        ASSERT_EQ(platform::WriteJobFile(written, bytes, mode), 1) << mode;
        EXPECT_EQ(Contents(written), bytes) << mode;
        ASSERT_EQ(platform::CopyIntoJobFile(written, copied, mode), 1) << mode;
        EXPECT_EQ(Contents(copied), bytes) << mode;
        EXPECT_EQ(platform::WriteJobFile(folder / "missing", bytes, mode), 0) << mode;
        EXPECT_EQ(platform::CopyIntoJobFile(folder / "missing", copied, mode), 0) << mode;
        EXPECT_EQ(platform::CopyIntoJobFile(folder.path(), copied, mode), 0) << mode;
    }
}
