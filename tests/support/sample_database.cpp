// Copies of the sample main database for the tests.
#include "support/sample_database.h"

#include "database/database_connections.h"
#include "database/kind_stamp.h"
#include "support/commands.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace testsupport {

// Gives a test its own copy of the sample database: the constructor copies the file, unstamps it
// and opens it as DbMain, while queries go to the copy through the sqlite3 command line and not
// through that connection.
std::string SampleDatabaseFile()
{
    return std::string(PROGRAM_FOLDER) + "Florivane.gvb2";
}

SampleDatabase::SampleDatabase() : path_(folder_.file("Florivane.gvb2"))
{
    std::filesystem::copy_file(SampleDatabaseFile(), path_);
    EXPECT_EQ(UnstampDatabaseHeader(path_), DatabaseKindMain);
    EXPECT_EQ(OpenDatabaseConnection(DbMain, path_), 1);
}

SampleDatabase::~SampleDatabase()
{
    // Runs before the members are destroyed, so the connection is closed when folder_ removes the
    // file.
    CloseDatabaseConnection(DbMain);
}

std::string SampleDatabase::Sql(const std::string& sql) const
{
    return Sqlite3(path_, sql);
}

std::vector<std::string> SampleDatabase::Lines(const std::string& sql) const
{
    std::vector<std::string> lines;
    const std::string out = Sql(sql);
    size_t start = 0;
    // Output "a\n\nb\n" gives "a", "" and "b": an empty row keeps its place, and the last newline
    // adds no line.
    while (start < out.size()) {
        const size_t end = out.find('\n', start);
        lines.push_back(out.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

}  // namespace testsupport
