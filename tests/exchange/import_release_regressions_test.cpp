// The release files kept from fuzzing (tests/exchange/release_regressions/): each is imported
// into a fresh main database, in the mode and with the deletion choice its length picks as the
// fuzz target does, with every question and message answered as closed. None may crash the
// import, damage the main database or be written to.
#include "import_fixture.h"

#include "database/database_connections.h"
#include "exchange/import_driver.h"
#include "exchange/import_job.h"
#include "frame/program_state.h"
#include "runtime/requesters.h"
#include "support/file_bytes.h"
#include "support/main_window_startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace importtest {
namespace {

// Answers nothing: an unanswered question counts as closed.
void IgnoreUnansweredRequester(const runtime::RequesterCall&) {}

// The kept inputs, in name order.
std::vector<std::filesystem::path> KeptInputs()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(TEST_SOURCE_DIR "/exchange/release_regressions"))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class ReleaseRegressions : public ImportTest {};

TEST_F(ReleaseRegressions, EveryKeptFuzzedReleaseIsImportedWithoutHarm)
{
    const std::vector<std::filesystem::path> inputs = KeptInputs();
    ASSERT_FALSE(inputs.empty());
    testsupport::PrepareStartup("[Windows]\r\nWinMax = 0\r\n");
    MakeMainFile(folder().file("start.gvb2"), 30,
                 PlantRow("Acer campestre", 30, "2024-01-01 00:00:00", "own") +
                     PlantRow("Acer griseum", 9999, "2024-01-01 00:00:00", "changed"));
    runtime::StartRequesterScript();
    runtime::SetRequesterFailureHandler(IgnoreUnansweredRequester);
    for (const auto& input : inputs) {
        const std::string name = input.filename().string();
        const std::string bytes = testsupport::ReadBytes(input.string());
        testsupport::WriteBytes(source(), bytes);
        std::filesystem::copy_file(folder().file("start.gvb2"), own(), std::filesystem::copy_options::overwrite_existing);
        for (int n = 1; n <= 3; ++n)
            PictureLibraryAvailable[n] = 1;
        ASSERT_EQ(OpenDatabaseConnection(DbMain, own()), 1) << name;
        ImportDatabaseFile(source(), static_cast<int>(bytes.size() % 5), static_cast<int>((bytes.size() / 5) % 2), {});
        ClearImportIdMaps();
        CloseDatabaseConnection(DbMain);
        EXPECT_EQ(Sql(own(), "PRAGMA integrity_check;"), "ok") << name;
        EXPECT_TRUE(testsupport::ReadBytes(source()) == bytes) << name << ": the release was written";
    }
    runtime::StopRequesterScript();
}

}  // namespace
}  // namespace importtest
