// make_sample_db: the build-time tool that makes the sample main database Florivane.gvb2 from
// the plant data in data/sample/, with the program's own database creation and kind stamp.
//
//     make_sample_db <sample data folder> <database file>
//
// A file already at the target path is never touched, so a rebuild keeps a user's database.
// The new file is made under a temporary name beside the target and linked into place only when
// it is complete; a failure leaves no target behind and ends with exit code 1.
#include "sample_data.h"

#include "database/database_connections.h"
#include "database/database_messages.h"
#include "database/database_schema.h"
#include "database/kind_stamp.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Prints a message of the database code; the tool runs without windows, so a question is
// answered No. Returns 0.
int PrintDatabaseMessage(int, const std::string& title, const std::string& text)
{
    std::fprintf(stderr, "make_sample_db: %s%s%s\n", title.c_str(), title.empty() ? "" : ": ", text.c_str());
    return 0;
}

// 1 when the file at `path` begins with the main database's kind stamp and SQLite's zero byte.
int HasMainStamp(const std::string& path)
{
    char head[16] = {};
    std::ifstream in(path, std::ios::binary);
    in.read(head, sizeof head);
    return in.gcount() == 16 && std::string(head, 15) == "Florivane2 main" && head[15] == 0;
}

// Makes the complete, stamped sample database at `file` from `data`. Returns 1, or 0 after
// printing why (the half-made file is removed).
int MakeSampleDatabase(const SampleData& data, const std::string& file)
{
    if (!CreateDatabaseFile(DbExtractOutput, file))
        return 0;
    std::string error;
    int result = OpenDatabaseConnection(DbExtractOutput, file);
    if (!result)
        error = "cannot open the new file: " + DatabaseErrorText(DbExtractOutput);
    else
        result = WriteSampleData(DbExtractOutput, data, error);
    CloseDatabaseConnection(DbExtractOutput);
    if (result) {
        StampDatabaseHeader(file, DatabaseKindMain);
        result = HasMainStamp(file);
        if (!result)
            error = "the kind stamp could not be written";
    }
    if (!result) {
        std::fprintf(stderr, "make_sample_db: %s\n", error.c_str());
        std::error_code ignored;
        fs::remove(file, ignored);
    }
    return result;
}

// Moves the finished file `made` to `target` unless a file has appeared there meanwhile, which
// is then kept. Returns 1 when `target` holds a database afterwards, 0 when the move failed.
int PlaceSampleDatabase(const std::string& made, const std::string& target)
{
    std::error_code failed;
    fs::create_hard_link(made, target, failed);
    if (failed && !fs::exists(fs::symlink_status(target))) {
        // The folder's file system has no hard links: rename, the target being still absent.
        fs::rename(made, target, failed);
        if (failed) {
            std::fprintf(stderr, "make_sample_db: cannot put the database at %s: %s\n", target.c_str(),
                         failed.message().c_str());
            fs::remove(made, failed);
            return 0;
        }
        return 1;
    }
    fs::remove(made, failed);
    return 1;
}

}  // namespace

// Reads the sample data and makes the sample database unless a file is already at the target.
// Returns the exit code: 0 when the target exists afterwards, 1 after a fault in the data or the
// database (the faults are printed to standard error), 2 for a wrong command line.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_sample_db <sample data folder> <database file>\n");
        return 2;
    }
    const std::string folder = fs::absolute(argv[1]).string();
    const std::string target = fs::absolute(argv[2]).string();
    if (fs::exists(fs::symlink_status(target))) {
        std::printf("make_sample_db: %s is already there and is kept as it is.\n", target.c_str());
        return 0;
    }

    SampleData data;
    std::vector<std::string> errors;
    if (!ReadSampleData(folder, data, errors)) {
        for (const auto& line : errors)
            std::fprintf(stderr, "make_sample_db: %s\n", line.c_str());
        return 1;
    }

    data.linkedPictureFolder = fs::path(target).parent_path().string() + "/PicLib3/";
    SetDatabaseFailureReporter(PrintDatabaseMessage);
    const std::string made = target + ".making";
    std::error_code ignored;
    fs::remove(made, ignored);
    if (!MakeSampleDatabase(data, made) || !PlaceSampleDatabase(made, target))
        return 1;
    std::printf("make_sample_db: made %s: %zu plants, %zu families, %zu origin areas, %zu colours, "
                "%zu plant lists with %zu entries, %zu pictures, data release %lld.\n",
                target.c_str(), data.plants.size(), data.families.size(), data.originAreas.size(),
                data.colours.size(), data.listNames.size(), data.listEntries.size(), data.pictures.size(), data.release);
    return 0;
}
