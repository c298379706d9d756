// A report run in a process of its own that is killed mid-way, or whose files cannot grow (a full
// disk): the earlier report and every picture it shows stay as they were, a failed run leaves no
// file of its own (nor the pictures folder it made), and the next run removes what a killed run
// left under its temporary names.
#include "report_fixture.h"

#include "platform/file_paths.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace reporttest {
namespace {

using testsupport::ReadBytes;

// The files of `folder` with their bytes ("" for a folder), by name.
std::map<std::string, std::string> FolderFiles(const std::string& folder)
{
    std::vector<platform::FolderEntry> entries;
    platform::ListFolder(folder, "*", entries);
    std::map<std::string, std::string> files;
    for (const platform::FolderEntry& entry : entries)
        files[entry.name] = entry.isFolder ? std::string() : ReadBytes(folder + "/" + entry.name);
    return files;
}

// The names of `files` that end in ".tmp".
int CountTemporaryNames(const std::map<std::string, std::string>& files)
{
    int count = 0;
    for (const auto& [name, bytes] : files)
        count += name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0;
    return count;
}

class KilledReport : public ReportTest {
protected:
    // Gives each plant of the sample list `count` stored pictures of `bytes` bytes.
    void AddPictures(int count, int bytes) const
    {
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(Sql("INSERT INTO PictureLib1 (Name, picwidth, picheight, filesize, path, Photo) SELECT DISTINCT "
                          "Name, 100, 80, 0, 'p.jpg', 'credit' FROM Plant_List WHERE List_Name = " +
                          Quote(kSampleList) +
                          "; INSERT INTO PicBlob1 (Counter, Picture) SELECT Counter, randomblob(" +
                          std::to_string(bytes) + ") FROM PictureLib1 WHERE Counter NOT IN (SELECT Counter FROM "
                          "PicBlob1);"),
                      "");
    }

    // A request for the sample list into `name` with the pictures after the plant names.
    ReportRequest PictureRequest(const std::string& name) const
    {
        ReportRequest request = ListRequest(name, 1);
        request.includePictures = 1;
        request.picturesBefore = 1;
        return request;
    }

    // Runs the report of `request` in a child process whose files may grow to `fileLimit` bytes
    // at most (0: no limit); its message requesters answer OK. Returns its id.
    static pid_t StartReportProcess(const ReportRequest& request, rlim_t fileLimit)
    {
        const pid_t child = fork();
        if (child == 0) {
            if (fileLimit) {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{fileLimit, fileLimit};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
            const ReportOutcome outcome = WriteReportFile(request);
            _exit(outcome.result == ReportWritten ? 0 : 10 + static_cast<int>(runtime::PendingRequesterAnswers()));
        }
        return child;
    }
};

// The number of entries of `folder`.
int CountEntries(const std::string& folder)
{
    std::vector<platform::FolderEntry> entries;
    return platform::ListFolder(folder, "*", entries);
}

TEST_F(KilledReport, AKilledRunLeavesAWholeReportAndTheNextRunRemovesItsLeftovers)
{
    AddPictures(4, 200000);
    const ReportRequest request = PictureRequest("garden.html");
    const std::string pictures = folder_ / "garden_files";
    int killedMidWay = 0;
    for (int run = 0; run < 3; ++run) {
        ASSERT_EQ(WriteReportFile(request).result, ReportWritten) << "run " << run;
        const std::string earlier = ReadBytes(request.path);
        const std::map<std::string, std::string> earlierPictures = FolderFiles(pictures);
        ASSERT_GT(ShownPictures(earlier, "garden_files").size(), 10u);
        ASSERT_EQ(CountTemporaryNames(earlierPictures), 0) << "run " << run;

        const pid_t child = StartReportProcess(request, 0);
        const int entriesBefore = CountEntries(pictures);
        int changed = 0;
        while (!changed && waitpid(child, nullptr, WNOHANG) == 0)
            changed = CountEntries(pictures) != entriesBefore;
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run << ": the child was killed before it finished";

        const std::string report = ReadBytes(request.path);
        const std::map<std::string, std::string> afterKill = FolderFiles(pictures);
        for (const std::string& name : ShownPictures(report, "garden_files")) {
            ASSERT_EQ(afterKill.count(name), 1u) << "run " << run << ": " << name << " of the report is missing";
            if (report == earlier)
                EXPECT_EQ(afterKill.at(name), earlierPictures.at(name)) << name;
        }
        killedMidWay += report == earlier && CountTemporaryNames(afterKill) > 0;
    }
    EXPECT_GE(killedMidWay, 1) << "a run was killed while it wrote its pictures";

    ASSERT_EQ(WriteReportFile(request).result, ReportWritten);
    const std::map<std::string, std::string> next = FolderFiles(pictures);
    EXPECT_EQ(CountTemporaryNames(next) + CountTemporaryNames(FolderFiles(folder_.path())), 0);
    std::set<std::string> names;
    for (const auto& [name, bytes] : next)
        names.insert(name);
    EXPECT_EQ(names, ShownPictures(ReadBytes(request.path), "garden_files"))
        << "the folder holds the pictures of the last report and nothing else";
}

TEST_F(KilledReport, ARunOntoAFullDiskIsToldOnceAndLeavesNothingOfItsOwn)
{
    AddPictures(1, 1000);
    const struct {
        const char* name;
        int earlier;
    } cases[] = {{"new.html", 0}, {"again.html", 1}};
    for (const auto& c : cases) {
        ReportRequest request = PictureRequest(c.name);
        request.source = ReportSourceAll;
        request.title = "All plants";
        const std::string pictures = folder_ / (platform::NameWithoutExtension(c.name) + "_files");
        std::string earlier;
        std::map<std::string, std::string> earlierPictures;
        if (c.earlier) {
            ReportRequest small = PictureRequest(c.name);
            ASSERT_EQ(WriteReportFile(small).result, ReportWritten);
            earlier = ReadBytes(request.path);
            earlierPictures = FolderFiles(pictures);
            ASSERT_FALSE(earlierPictures.empty());
        }
        const std::map<std::string, std::string> before = FolderFiles(folder_.path());
        const pid_t child = StartReportProcess(request, 100000);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << c.name;
        EXPECT_EQ(WEXITSTATUS(status), 10) << c.name << ": the run failed and took its one answer";
        EXPECT_EQ(FolderFiles(folder_.path()), before) << c.name;
        EXPECT_EQ(platform::FileExists(pictures), c.earlier) << c.name << ": no pictures folder made by the run";
        if (c.earlier) {
            EXPECT_EQ(ReadBytes(request.path), earlier);
            EXPECT_EQ(FolderFiles(pictures), earlierPictures);
        }
    }
}

}  // namespace
}  // namespace reporttest
