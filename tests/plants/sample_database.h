// The sample main database of the program folder, copied into a scratch folder for one test,
// unstamped and opened as DbMain; the sqlite3 command line reads and changes the copy.
#pragma once

#include "database/database_connections.h"
#include "database/database_test_support.h"
#include "database/kind_stamp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace planttest {

class SampleDatabase {
public:
    SampleDatabase() : path_(folder_.file("Florivane.gvb2"))
    {
        std::filesystem::copy_file(std::string(PROGRAM_FOLDER) + "Florivane.gvb2", path_);
        EXPECT_EQ(UnstampDatabaseHeader(path_), DatabaseKindMain);
        EXPECT_EQ(OpenDatabaseConnection(DbMain, path_), 1);
    }
    ~SampleDatabase() { CloseDatabaseConnection(DbMain); }

    const std::string& path() const { return path_; }
    const dbtest::ScratchFolder& folder() const { return folder_; }

    // Output of the sqlite3 command line on the copy (one row a line, "|" between columns).
    std::string Sql(const std::string& sql) const { return dbtest::Sqlite3(path_, sql); }

    // The lines of Sql's output.
    std::vector<std::string> Lines(const std::string& sql) const
    {
        std::vector<std::string> lines;
        const std::string out = Sql(sql);
        size_t start = 0;
        while (start < out.size()) {
            const size_t end = out.find('\n', start);
            lines.push_back(out.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        return lines;
    }

private:
    dbtest::ScratchFolder folder_;
    std::string path_;
};

}  // namespace planttest
