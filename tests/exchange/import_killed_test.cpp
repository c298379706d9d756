// An import killed at random moments: the own file always passes the integrity check and holds,
// for each group of tables that one transaction writes, the state before or after a step, never a
// part of one. The states of each step are taken from the same import run step by step.
#include "import_fixture.h"

#include "database/database_connections.h"
#include "database/kind_stamp.h"
#include "exchange/import_driver.h"
#include "exchange/import_job.h"
#include "exchange/import_lookup.h"
#include "exchange/import_pictures.h"
#include "exchange/import_plants.h"
#include "exchange/import_references.h"
#include "exchange/import_rules.h"
#include "frame/program_state.h"
#include "support/commands.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace importtest {
namespace {

// The groups of tables that one transaction of an import writes together.
const char* const kGroups[] = {
    "SELECT * FROM Plant_Family ORDER BY 1", "SELECT * FROM Shape ORDER BY 1",
    "SELECT * FROM Plant_Master ORDER BY Name", "SELECT * FROM Reference ORDER BY Counter",
    "SELECT l.*, hex(b.Picture) FROM PictureLib1 l LEFT JOIN PicBlob1 b USING (Counter) ORDER BY l.Counter",
    "SELECT l.*, hex(b.Picture) FROM PictureLib2 l LEFT JOIN PicBlob2 b USING (Counter) ORDER BY l.Counter",
    "SELECT * FROM PictureLib3 ORDER BY Counter",
};
// Also the length of each Fingerprint: Take pushes one hash per query in the order of kGroups, so
// index g means the same group in both.
constexpr int GroupCount = sizeof kGroups / sizeof kGroups[0];

using Fingerprint = std::vector<std::string>;

// The sha256 of each group's rows in `file`, after the file's journal (if any) was rolled back.
Fingerprint Take(const std::string& file)
{
    // Only equality of the hashes counts. The ORDER BY in each query keeps a hash from depending
    // on the order in which rows happen to be stored, and hex() brings the picture bytes into it,
    // so a library row without its picture gives another hash.
    Fingerprint print;
    for (const char* group : kGroups)
        print.push_back(testsupport::RunCommand("sqlite3 " + testsupport::ShellQuote(file) + " " +
                                                testsupport::ShellQuote(std::string(group) + ";") + " | sha256sum"));
    return print;
}

// A numbered series "prefix00001" … of `count` rows from `first` in a recursive query.
std::string Series(int first, int last)
{
    // Both ends are included: Series(2001, 6000) gives the 4000 numbers 2001 to 6000. The text is
    // only the head of a statement; an INSERT that selects from n must follow it.
    return "WITH RECURSIVE n(i) AS (SELECT " + std::to_string(first) + " UNION ALL SELECT i+1 FROM n WHERE i<" +
           std::to_string(last) + ") ";
}

class KilledImport : public ImportTest {
protected:
    // The number ranges of the two files overlap on purpose of the steps: plants 1 to 4000 are in
    // the own file and 2001 to 6000 in the source, so 2001 to 4000 meet an own row and 4001 to
    // 6000 are new. The deletions name plants 1 to 300 with the Upd and date that the own rows
    // carry. randomblob gives other bytes at each SetUp, so fingerprints can be compared only
    // between copies made from the same pair of files.
    void SetUp() override
    {
        // Ends in SELECT, so each use goes on with its own Upd, date, description and family rule.
        // 1+i%2 gives the own plants family 1 or 2; 1+i%3 gives the source plants 1 to 3, so plant
        // 2001 gets 1 and plant 2003 gets 3, the family that only the source brings.
        const char* plants = "INSERT INTO Plant_Master (Upd,[When],Name,SortName,FamilyID,description) SELECT ";
        MakeMainFile(own(), 30,
                     "INSERT INTO Plant_Family (FamilyID,Family,[When],Upd,checktext) VALUES "
                     "(1,'Aceraceae','2024-01-01 00:00:00',30,'Aceraceae'),(2,'Betulaceae','2024-01-01 00:00:00',30,'Betulaceae');" +
                         Series(1, 4000) + plants + "30,'2024-01-01 00:00:00',printf('Plant %05d',i),"
                         "printf('plant %05d',i),1+i%2,'own' FROM n;" +
                         Series(1, 2000) + "INSERT INTO Reference (Name,RefType,Target,Comment,Upd,[When]) SELECT "
                         "printf('Plant %05d',i),3,'http://example.invalid/'||i,'own',30,'2024-01-01 00:00:00' FROM n;" +
                         Series(1, 100) + "INSERT INTO PictureLib1 (Counter,Name,picwidth,picheight,filesize,path,Upd,[When]) "
                         "SELECT i,printf('Plant %05d',i),40,30,1000,'own'||i,30,'2024-01-01 00:00:00' FROM n;" +
                         Series(1, 100) + "INSERT INTO PicBlob1 SELECT i, randomblob(1000) FROM n;");
        // The 400 pictures of 20000 bytes make 8 million bytes, by far the largest part of what
        // the import has to write.
        MakeMainFile(source(), 31,
                     "INSERT INTO Plant_Family (FamilyID,Family,[When],Upd,checktext) VALUES "
                     "(1,'Aceraceae, maples','2024-06-01 00:00:00',31,'Aceraceae'),(3,'Cornaceae','2024-06-01 00:00:00',31,'Cornaceae');"
                     "INSERT INTO Shape (habitid,growth_habit,[When],Upd) VALUES (1,'upright','2024-06-01 00:00:00',31);" +
                         Series(2001, 6000) + plants + "31,'2024-06-01 00:00:00',printf('Plant %05d',i),"
                         "printf('plant %05d',i),1+i%3,'release' FROM n;" +
                         Series(1, 300) + "INSERT INTO PM_Deletes (Name,Upd,orig_when,del_when) SELECT "
                         "printf('Plant %05d',i),30,'2024-01-01 00:00:00','2024-03-01 00:00:00' FROM n;" +
                         Series(1, 4000) + "INSERT INTO Reference (Name,RefType,Target,Comment,Upd,[When]) SELECT "
                         "printf('Plant %05d',i),3,'http://example.invalid/'||i,'release',31,'2024-06-01 00:00:00' FROM n;" +
                         Series(1, 50) + "INSERT INTO Pic_Deletes (Counter,LibNum,Name,Upd,orig_when,del_when) SELECT "
                         "i,1,printf('Plant %05d',i),30,'2024-01-01 00:00:00','2024-03-01 00:00:00' FROM n;" +
                         Series(1, 300) + "INSERT INTO PictureLib1 (Counter,Name,picwidth,picheight,filesize,path,Upd,[When]) "
                         "SELECT i,printf('Plant %05d',i),64,48,20000,'release'||i,31,'2024-06-01 00:00:00' FROM n;" +
                         Series(1, 300) + "INSERT INTO PicBlob1 SELECT i, randomblob(20000) FROM n;" +
                         Series(1, 100) + "INSERT INTO PictureLib2 (Counter,Name,picwidth,picheight,filesize,path,Upd,[When]) "
                         "SELECT i,printf('Plant %05d',i),64,48,20000,'second'||i,31,'2024-06-01 00:00:00' FROM n;" +
                         Series(1, 100) + "INSERT INTO PicBlob2 SELECT i, randomblob(20000) FROM n;" +
                         Series(1, 100) + "INSERT INTO PictureLib3 (Name,filesize,path,Upd,[When]) "
                         "SELECT printf('Plant %05d',i),5000,'/srv/p'||i||'.jpg',31,'2024-06-01 00:00:00' FROM n;");
        // Only the source is stamped. The test later finds "Florivane2 main" in its first bytes,
        // while the own copies must still begin with "SQLite format 3".
        StampDatabaseHeader(source(), DatabaseKindMain);
        ResetProgramState();
        // StartProgram is not used in this test, so the three libraries are marked as available by
        // hand, after the reset of the program state.
        for (int n = 1; n <= 3; ++n)
            PictureLibraryAvailable[n] = 1;
    }

    // A copy of the own file at its start state.
    std::string FreshCopy(const std::string& name) const
    {
        const std::string copy = folder().file(name);
        // A killed run can leave a journal under this name. SQLite would take it for the journal
        // of the new copy and roll old pages back into it.
        std::filesystem::remove(copy + "-journal");
        std::filesystem::copy_file(own(), copy, std::filesystem::copy_options::overwrite_existing);
        return copy;
    }

    // The fingerprints of `copy` before the import and after each of its steps, run one by one.
    std::vector<Fingerprint> StepStates(const std::string& copy) const
    {
        // The first entry is the state before the import, so six steps give seven states.
        std::vector<Fingerprint> states{Take(copy)};
        EXPECT_EQ(OpenDatabaseConnection(DbMain, copy), 1);
        EXPECT_EQ(OpenReadOnlyDatabaseConnection(DbImportSource, source()), 1);
        ResetImportJob();
        ImportJob.mode = ImportModeNewer;
        // The order has to be that of the whole import, because BetweenTwoSteps compares a killed
        // file with neighbouring states; the test checks this by comparing the last state with the
        // result of a whole run.
        const std::function<void()> steps[] = {
            [] { EXPECT_EQ(ImportLookupTables(ImportModeNewer), 1); },
            [] { ApplyImportedPlantDeletions(); },
            [] { EXPECT_EQ(ImportPlantRecords(ImportModeNewer), 1); },
            [] { ImportReferences(ImportModeNewer); },
            [] { for (int n = 1; n <= 3; ++n) ImportPictureDeletes(n); },
            [this] {
                ImportPictureLibraryRecords(1, ImportModeNewer, source());
                ImportPictureLibraryRecords(2, ImportModeNewer, source());
                ImportLinkPictures(ImportModeNewer);
            },
        };
        for (const auto& step : steps) {
            step();
            // Take reads through a separate sqlite3 process while DbMain is still open here, so it
            // sees only what the step has committed.
            states.push_back(Take(copy));
        }
        // Both connections are closed before the test forks, because an SQLite connection must not
        // be carried into a child process.
        CloseDatabaseConnection(DbImportSource);
        CloseDatabaseConnection(DbMain);
        return states;
    }

    // Starts the whole import of the source into `copy` in a child process; returns its id.
    pid_t StartImport(const std::string& copy) const
    {
        // The child opens its own connection after the fork. It leaves through _exit, which runs
        // no exit handlers and does not flush output buffers copied from the parent, so the child
        // cannot go on as a second test run. Status 0 means that the file opened and the import
        // returned nonzero.
        const pid_t child = fork();
        if (child == 0) {
            const int opened = OpenDatabaseConnection(DbMain, copy);
            const int ran = opened && ImportDatabaseFile(source(), ImportModeNewer, 1, {});
            CloseDatabaseConnection(DbMain);
            _exit(ran ? 0 : 1);
        }
        return child;
    }
};

// 1 when every group of `print` holds its state of step k or step k + 1 for one k.
int BetweenTwoSteps(const Fingerprint& print, const std::vector<Fingerprint>& states)
{
    // One k has to fit all groups. A file with plants from state 3 and references still from state
    // 0 fails if those groups changed in between. Within a step the groups may differ, so
    // PictureLib1 may be done while PictureLib2 is not. Seven states give six pairs.
    for (std::size_t k = 0; k + 1 < states.size(); ++k) {
        int all = 1;
        for (int g = 0; g < GroupCount; ++g)
            all = all && (print[g] == states[k][g] || print[g] == states[k + 1][g]);
        if (all)
            return 1;
    }
    return 0;
}

TEST_F(KilledImport, AKillAtAnyMomentLeavesASoundFileAtTheStateBeforeOrAfterAStep)
{
    const std::string release = testsupport::ReadBytes(source());
    const std::vector<Fingerprint> states = StepStates(FreshCopy("steps.gvb2"));
    ASSERT_EQ(states.size(), 7u);
    // A group that the import left unchanged would match at every step and prove nothing about the
    // kills.
    for (int g = 0; g < GroupCount; ++g)
        EXPECT_NE(states.front()[g], states.back()[g]) << "the import changes " << kGroups[g];

    const std::string whole = FreshCopy("whole.gvb2");
    // The time of one undisturbed run, from fork to exit, sets the range in which the kills are
    // placed.
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = StartImport(whole);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_EQ(Take(whole), states.back());
    EXPECT_NE(HeadBytes(source()).find("Florivane2 main"), std::string::npos);

    // The fixed seed repeats the random sequence, but the moments still scale with the measured
    // span.
    std::mt19937 random(20261227);
    std::uniform_int_distribution<long long> moment(0, span.count());
    int betweenFirstAndLast = 0;
    for (int run = 0; run < 20; ++run) {
        const std::string copy = FreshCopy("killed.gvb2");
        const pid_t killed = StartImport(copy);
        // A wait near 0 can end before the import has begun and one near the span after it has
        // finished; both are valid results, as they match the first or the last state.
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        // SIGKILL cannot be caught, so no rollback or closing code runs in the child. If the child
        // has already ended, its id stays reserved until waitpid, so no other process is hit.
        kill(killed, SIGKILL);
        ASSERT_EQ(waitpid(killed, &status, 0), killed);
        // This is the first read after the kill, so SQLite rolls back a journal left behind before
        // it checks the pages.
        EXPECT_EQ(Sql(copy, "PRAGMA integrity_check;"), "ok") << "run " << run;
        EXPECT_NE(HeadBytes(copy).find("SQLite format 3"), std::string::npos) << "run " << run;
        const Fingerprint print = Take(copy);
        EXPECT_TRUE(BetweenTwoSteps(print, states)) << "run " << run << " holds part of a step";
        betweenFirstAndLast += print != states.front() && print != states.back();
        // Compared inside EXPECT_TRUE so that a failure does not print megabytes of file content.
        EXPECT_TRUE(testsupport::ReadBytes(source()) == release) << "run " << run << ": the release was written";
    }
    // Without this the test could pass with kills that all came before the first commit or after
    // the last one.
    EXPECT_GT(betweenFirstAndLast, 0) << "no kill fell inside the import";
}

}  // namespace
}  // namespace importtest
