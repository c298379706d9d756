// The sample main database of the program folder, copied for a test: the path of the original,
// and a copy in a scratch folder, unstamped and opened as the main database connection.
#pragma once

#include "support/scratch_folder.h"

#include <string>
#include <vector>

namespace testsupport {

// The sample main database that the build makes in the program folder.
std::string SampleDatabaseFile();

// A copy of the sample database in a scratch folder of its own, unstamped and opened as DbMain
// while it lives (a copy that does not open fails the test); the sqlite3 command line reads and
// changes the copy.
class SampleDatabase {
public:
    SampleDatabase();
    ~SampleDatabase();
    SampleDatabase(const SampleDatabase&) = delete;
    SampleDatabase& operator=(const SampleDatabase&) = delete;

    const std::string& path() const { return path_; }
    const ScratchFolder& folder() const { return folder_; }

    // Output of the sqlite3 command line on the copy (one row a line, "|" between columns).
    std::string Sql(const std::string& sql) const;

    // The lines of Sql's output.
    std::vector<std::string> Lines(const std::string& sql) const;

private:
    ScratchFolder folder_;
    std::string path_;
};

}  // namespace testsupport
