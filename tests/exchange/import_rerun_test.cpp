// Imports run as real processes of an ordinary user (nobody when the tests run as root) from a
// stamped release that the user may read but not write: the import works and leaves the release's
// bytes and modification time as they were, whether it ends, is cancelled, fails or is killed;
// after a failed, cancelled or killed import, running it again gives the same file as one clean
// run, and the message of a failed or cancelled one names what was kept and what was undone.
#include "import_fixture.h"

#include "database/database_connections.h"
#include "database/kind_stamp.h"
#include "exchange/import_driver.h"
#include "exchange/import_rules.h"
#include "frame/program_state.h"
#include "runtime/requesters.h"
#include "support/commands.h"
#include "support/file_bytes.h"
#include "support/main_window_startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace importtest {
namespace {

constexpr int ChildCannotBecomeUser = 90;
constexpr int ChildCouldWriteRelease = 91;
constexpr int ChildImportRefused = 92;

// The ordinary user the imports run as: nobody when the tests run as root, else the user running
// them. `usable` is false when the tests run as root and there is no such user.
struct ImportUser {
    bool usable = false;
    bool switchUser = false;
    uid_t uid = 0;
    gid_t gid = 0;
};

ImportUser FindImportUser()
{
    ImportUser user;
    if (geteuid() != 0) {
        user.usable = true;
        return user;
    }
    if (const passwd* nobody = getpwnam("nobody")) {
        user.usable = nobody->pw_uid != 0;
        user.switchUser = true;
        user.uid = nobody->pw_uid;
        user.gid = nobody->pw_gid;
    }
    return user;
}

// The bytes and the modification time of a file.
struct FileState {
    std::string bytes;
    long long modifiedNs = -1;
    bool operator==(const FileState&) const = default;
};

FileState StateOf(const std::string& path)
{
    FileState state;
    state.bytes = testsupport::ReadBytes(path);
    struct stat info {};
    if (stat(path.c_str(), &info) == 0)
        state.modifiedNs = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    return state;
}

// The numbered series of a recursive query from `first` to `last`.
std::string Series(int first, int last)
{
    return "WITH RECURSIVE n(i) AS (SELECT " + std::to_string(first) + " UNION ALL SELECT i+1 FROM n WHERE i<" +
           std::to_string(last) + ") ";
}

const char* const kPlantInsert = "INSERT INTO Plant_Master (Upd,[When],Name,SortName,FamilyID,description) SELECT ";

class ImportRerun : public ImportTest {
protected:
    void SetUp() override
    {
        user_ = FindImportUser();
        if (!user_.usable)
            GTEST_SKIP() << "the tests run as root and there is no user \"nobody\" to import as an ordinary user";
        ASSERT_EQ(chmod(folder().path().c_str(), 0777), 0);
        // Own: 20 plants of the last release, the third changed by the user after it.
        MakeMainFile(folder().file("start.gvb2"), 30,
                     Series(1, 20) + kPlantInsert + "CASE i WHEN 3 THEN 9999 ELSE 30 END,'2024-01-01 00:00:00',"
                     "printf('Plant %05d',i),printf('plant %05d',i),null,'own' FROM n;");
        // The release: 3000 plants (the first 20 newer than the own ones), the deletion of two own
        // plants, and references.
        const std::string release = folder().file("release-plain.gvb2");
        MakeMainFile(release, 31,
                     Series(1, 3000) + kPlantInsert + "31,'2024-06-01 00:00:00',printf('Plant %05d',i),"
                     "printf('plant %05d',i),null,'release ' || hex(randomblob(40)) FROM n;"
                     "DELETE FROM Plant_Master WHERE Name IN ('Plant 00007','Plant 00008');"
                     "INSERT INTO PM_Deletes (Name,Upd,orig_when,del_when) VALUES "
                     "('Plant 00007',30,'2024-01-01 00:00:00','2024-03-01 00:00:00'),"
                     "('Plant 00008',30,'2024-01-01 00:00:00','2024-03-01 00:00:00');" +
                         Series(1, 500) + "INSERT INTO Reference (Name,RefType,Target,Comment,Upd,[When]) SELECT "
                         "printf('Plant %05d',i),3,'http://example.invalid/'||i,'release',31,'2024-06-01 00:00:00' FROM n;");
        std::filesystem::copy_file(release, source());
        StampDatabaseHeader(source(), DatabaseKindMain);
        ASSERT_EQ(chmod(source().c_str(), 0444), 0);
        // A copy with one page of its plant table damaged.
        const std::string page = Sql(release, "SELECT pageno FROM dbstat WHERE name='Plant_Master' AND "
                                              "pagetype='leaf' ORDER BY pageno LIMIT 1 OFFSET 10;");
        ASSERT_FALSE(page.empty());
        std::string bytes = testsupport::ReadBytes(release);
        const std::size_t pageSize = std::stoul(Sql(release, "PRAGMA page_size;"));
        bytes.replace((std::stoul(page) - 1) * pageSize, pageSize, std::string(pageSize, '\x5a'));
        testsupport::WriteBytes(damaged(), bytes);
        StampDatabaseHeader(damaged(), DatabaseKindMain);
        ASSERT_EQ(chmod(damaged().c_str(), 0444), 0);
        testsupport::PrepareStartup("[Windows]\r\nWinMax = 0\r\n");
        for (int n = 1; n <= 3; ++n)
            PictureLibraryAvailable[n] = 1;
        requesters_ = std::make_unique<testsupport::ScriptedRequesters>();
    }

    std::string damaged() const { return folder().file("damaged.gvb2"); }

    // A new copy of the own start file named `name`, writable by the import's user.
    std::string OwnCopy(const std::string& name) const
    {
        const std::string copy = folder().file(name);
        std::filesystem::copy_file(folder().file("start.gvb2"), copy);
        if (user_.switchUser)
            EXPECT_EQ(chown(copy.c_str(), user_.uid, user_.gid), 0);
        return copy;
    }

    // Starts the import of `release` into `own` under `mode` in a child process of the import's
    // user, whose questions and messages take the `answers` in order; it writes the texts of the
    // messages it showed to `own`.messages. Returns its id.
    pid_t StartImport(const std::string& own, const std::string& release, int mode,
                      const std::vector<int>& answers = {}) const
    {
        const pid_t child = fork();
        if (child != 0)
            return child;
        for (int answer : answers)
            runtime::ScriptRequesterAnswer(answer);
        if (user_.switchUser && (setgroups(0, nullptr) != 0 || setgid(user_.gid) != 0 || setuid(user_.uid) != 0))
            _exit(ChildCannotBecomeUser);
        if (access(release.c_str(), W_OK) == 0)
            _exit(ChildCouldWriteRelease);
        const int opened = OpenDatabaseConnection(DbMain, own);
        const int ran = opened && ImportDatabaseFile(release, mode, 1, {});
        CloseDatabaseConnection(DbMain);
        {
            std::ofstream messages(own + ".messages");
            for (const runtime::RequesterCall& call : runtime::RecordedRequesterCalls())
                messages << call.text << "\n--\n";
        }
        _exit(ran ? 0 : ChildImportRefused);
    }

    // Runs the import to its end; returns the child's exit code (-1 when it did not exit).
    int RunImport(const std::string& own, const std::string& release, int mode,
                  const std::vector<int>& answers = {}) const
    {
        const pid_t child = StartImport(own, release, mode, answers);
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The messages that the import into `own` showed.
    static std::string Messages(const std::string& own) { return testsupport::ReadBytes(own + ".messages"); }

    // The sqlite3 dump of `file`.
    static std::string Dump(const std::string& file) { return testsupport::Sqlite3(file, ".dump"); }

    ImportUser user_;
};

const char* const kKeptDeletions = "These parts of the import had already been written and are kept:\r\n"
                                   "PM_Deletes: Records deleted = 2\r\n\r\n"
                                   "Running the import again completes it.";

TEST_F(ImportRerun, AReleaseTheUserMayOnlyReadIsImportedAndKeepsItsBytesAndTime)
{
    const FileState before = StateOf(source());
    const std::string own = OwnCopy("clean.gvb2");
    ASSERT_EQ(RunImport(own, source(), ImportModeNewer), 0) << Messages(own);
    EXPECT_EQ(Messages(own), "");
    EXPECT_EQ(Sql(own, "SELECT count(*) FROM Plant_Master;"), "2998");
    EXPECT_EQ(Sql(own, "SELECT count(*) FROM Plant_Master WHERE Name IN ('Plant 00007','Plant 00008');"), "0");
    EXPECT_EQ(Sql(own, "SELECT count(*) FROM Reference;"), "500");
    EXPECT_TRUE(StateOf(source()) == before) << "the release was written";
    EXPECT_EQ(HeadBytes(source()).substr(0, 50), HeadBytes(damaged()).substr(0, 50));
}

TEST_F(ImportRerun, AfterAFailedStepTheMessageNamesWhatWasKeptAndARunAgainGivesTheCleanFile)
{
    const FileState releaseBefore = StateOf(source()), damagedBefore = StateOf(damaged());
    const std::string clean = OwnCopy("clean.gvb2");
    ASSERT_EQ(RunImport(clean, source(), ImportModeNewer), 0) << Messages(clean);

    const std::string own = OwnCopy("failed.gvb2");
    RunImport(own, damaged(), ImportModeNewer, {runtime::MessageResultOk});
    const std::string message = Messages(own);
    EXPECT_NE(message.find("The import could not write its data; this part of the import was undone: Plant_Master"),
              std::string::npos) << message;
    EXPECT_NE(message.find(kKeptDeletions), std::string::npos) << message;
    EXPECT_EQ(Sql(own, "SELECT count(*) FROM Plant_Master;"), "18");
    EXPECT_TRUE(StateOf(damaged()) == damagedBefore) << "the damaged release was written";

    ASSERT_EQ(RunImport(own, source(), ImportModeNewer), 0) << Messages(own);
    EXPECT_EQ(Dump(own), Dump(clean));
    EXPECT_TRUE(StateOf(source()) == releaseBefore) << "the release was written";
}

TEST_F(ImportRerun, AfterCancelTheMessageNamesWhatWasKeptAndARunAgainGivesTheCleanFile)
{
    const FileState before = StateOf(source());
    const std::string clean = OwnCopy("clean.gvb2");
    ASSERT_EQ(RunImport(clean, source(), ImportModeAskUser, {runtime::MessageResultYes}), 0) << Messages(clean);

    const std::string own = OwnCopy("cancelled.gvb2");
    RunImport(own, source(), ImportModeAskUser, {runtime::MessageResultCancel, runtime::MessageResultOk});
    const std::string message = Messages(own);
    EXPECT_NE(message.find("The import was cancelled; this part of the import was undone: Plant_Master\r\n\r\n" +
                           std::string(kKeptDeletions)),
              std::string::npos)
        << message;
    EXPECT_EQ(Sql(own, "SELECT count(*) FROM Plant_Master;"), "18");
    EXPECT_TRUE(StateOf(source()) == before) << "the release was written";

    ASSERT_EQ(RunImport(own, source(), ImportModeAskUser, {runtime::MessageResultYes}), 0) << Messages(own);
    EXPECT_EQ(Dump(own), Dump(clean));
    EXPECT_TRUE(StateOf(source()) == before) << "the release was written";
}

TEST_F(ImportRerun, AfterAKillARunAgainGivesTheCleanFileAndTheReleaseIsUntouched)
{
    const FileState before = StateOf(source());
    const std::string clean = OwnCopy("clean.gvb2");
    ASSERT_EQ(RunImport(clean, source(), ImportModeNewer), 0) << Messages(clean);
    const std::string cleanDump = Dump(clean);

    int killedInside = 0;
    for (int transaction = 1; transaction <= 4; ++transaction) {
        const std::string own = OwnCopy("killed" + std::to_string(transaction) + ".gvb2");
        const std::string journal = own + "-journal";
        const pid_t child = StartImport(own, source(), ImportModeNewer);
        // Waits until the import's `transaction`th transaction has its journal, or it ended.
        int seen = 0, present = 0, status = 0;
        pid_t ended = 0;
        while (seen < transaction && (ended = waitpid(child, &status, WNOHANG)) == 0) {
            const int now = std::filesystem::exists(journal);
            seen += now && !present;
            present = now;
            std::this_thread::yield();
        }
        if (ended == 0) {
            kill(child, SIGKILL);
            ASSERT_EQ(waitpid(child, &status, 0), child);
        }
        killedInside += WIFSIGNALED(status);
        EXPECT_TRUE(StateOf(source()) == before) << "kill " << transaction << ": the release was written";
        ASSERT_EQ(RunImport(own, source(), ImportModeNewer), 0) << Messages(own);
        EXPECT_EQ(Dump(own), cleanDump) << "kill " << transaction;
        EXPECT_TRUE(StateOf(source()) == before) << "rerun " << transaction << ": the release was written";
    }
    EXPECT_GT(killedInside, 0) << "no kill fell inside an import";
}

}  // namespace
}  // namespace importtest
