// A test fixture for the HTML report: the start-up state with built-in texts, a copy of the sample
// database open as the main database (its three picture libraries inside it), the plant query
// built and the code tables filled; helpers to make plants, lists and pictures in the copy and
// to read the report written.
#pragma once

#include "database/database_connections.h"
#include "frame/program_state.h"
#include "lookup/lookup_services.h"
#include "output/html_report.h"
#include "plants/plant_query.h"
#include "support/commands.h"
#include "support/file_bytes.h"
#include "support/main_window_startup.h"
#include "support/requesters.h"
#include "support/sample_database.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace reporttest {

// The sample list that the tests report.
inline const char* const kSampleList = "Winter garden";

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::PrepareStartup("");
        ASSERT_EQ(testsupport::OpenDatabaseCopy(testsupport::SampleDatabaseFile()), 1);
        ASSERT_EQ(PreparePlantQuery(), 1);
        InitCodeTables();
        SessionState.DecimalSeparator = ".";
        requesters_ = std::make_unique<testsupport::ScriptedRequesters>(false);
    }
    void TearDown() override
    {
        requesters_.reset();
        ReleasePlantQuery();
        CloseDatabaseConnection(DbMain);
    }

    // Output of the sqlite3 command line on the open main database copy.
    std::string Sql(const std::string& sql) const { return testsupport::Sqlite3(DatabaseFiles.PlantDataBase, sql); }

    // The lines of Sql's output.
    std::vector<std::string> SqlLines(const std::string& sql) const
    {
        std::vector<std::string> lines;
        const std::string output = Sql(sql);
        std::string::size_type start = 0;
        for (std::string::size_type end; (end = output.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(output.substr(start, end - start));
        return lines;
    }

    // A request for the sample list into `name` of the scratch folder, every field chosen, no
    // pictures, no page breaks.
    ReportRequest ListRequest(const std::string& name, int html5) const
    {
        ReportRequest request;
        request.listName = kSampleList;
        request.title = kSampleList;
        request.path = folder_ / name;
        request.html5 = html5;
        request.fields.fill(1);
        return request;
    }

    // Adds a plant called `name` (sort name `sortName`) to list `list`, making the list when it
    // is missing; other columns stay NULL.
    void AddListedPlant(const std::string& list, const std::string& name, const std::string& sortName) const
    {
        ASSERT_EQ(Sql("INSERT OR IGNORE INTO Plant_List_Name (List_Name) VALUES (" + Quote(list) +
                      "); INSERT INTO Plant_Master (Upd, Name, SortName) VALUES (9999, " + Quote(name) + ", " +
                      Quote(sortName) + "); INSERT INTO Plant_List (List_Name, Name) VALUES (" + Quote(list) + ", " +
                      Quote(name) + ");"),
                  "");
    }

    // Adds a picture of `plant` to library 1 or 2 with the stored bytes `bytes` (given as an SQL
    // blob expression such as "randomblob(3000)"), `width` x `height`, file `path` and credit
    // `photo`. Returns the picture's counter.
    std::string AddStoredPicture(int library, const std::string& plant, const std::string& bytes, int width,
                                 int height, const std::string& path, const std::string& photo) const
    {
        const std::string n = std::to_string(library);
        const std::string counter =
            Sql("INSERT INTO PictureLib" + n + " (Name, picwidth, picheight, filesize, path, Photo) VALUES (" +
                Quote(plant) + ", " + std::to_string(width) + ", " + std::to_string(height) + ", 0, " + Quote(path) +
                ", " + Quote(photo) + "); SELECT last_insert_rowid();");
        Sql("INSERT INTO PicBlob" + n + " (Counter, Picture) VALUES (" + counter + ", " + bytes + ");");
        return counter.substr(0, counter.find('\n'));
    }

    // Adds a linked picture of `plant` to library 3 naming the file `path`.
    void AddLinkedPicture(const std::string& plant, const std::string& path, int width, int height) const
    {
        ASSERT_EQ(Sql("INSERT INTO PictureLib3 (Name, picwidth, picheight, filesize, path, Photo) VALUES (" +
                      Quote(plant) + ", " + std::to_string(width) + ", " + std::to_string(height) + ", 0, " +
                      Quote(path) + ", 'linked');"),
                  "");
    }

    // The stored bytes of picture `counter` of library `library`, as hex.
    std::string StoredHex(int library, const std::string& counter) const
    {
        return Sql("SELECT hex(Picture) FROM PicBlob" + std::to_string(library) + " WHERE Counter = " + counter + ";");
    }

    // `text` as an SQL literal.
    static std::string Quote(const std::string& text)
    {
        std::string quoted = "'";
        for (char c : text)
            quoted += c == '\'' ? std::string("''") : std::string(1, c);
        return quoted + "'";
    }

    // The report at `path` without its byte-order mark, split at its CR LF line ends.
    static std::vector<std::string> ReportLines(const std::string& path)
    {
        std::string bytes = testsupport::ReadBytes(path);
        if (bytes.rfind("\xEF\xBB\xBF", 0) == 0)
            bytes.erase(0, 3);
        std::vector<std::string> lines;
        std::string::size_type start = 0;
        for (std::string::size_type end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(bytes.substr(start, end - start));
        return lines;
    }

    // The sources of the pictures that the report `html` shows, percent-decoded, in order.
    static std::vector<std::string> PictureSources(const std::string& html)
    {
        std::vector<std::string> sources;
        const std::string tag = "<img src=\"";
        for (std::string::size_type at = html.find(tag); at != std::string::npos; at = html.find(tag, at + 1)) {
            const std::string encoded = html.substr(at + tag.size(), html.find('"', at + tag.size()) - at - tag.size());
            std::string decoded;
            for (std::string::size_type i = 0; i < encoded.size(); ++i) {
                if (encoded[i] == '%' && i + 2 < encoded.size()) {
                    decoded += static_cast<char>(std::stoi(encoded.substr(i + 1, 2), nullptr, 16));
                    i += 2;
                } else {
                    decoded += encoded[i];
                }
            }
            sources.push_back(decoded);
        }
        return sources;
    }

    // The names of the files of the folder `folderName` that the report `html` shows.
    static std::set<std::string> ShownPictures(const std::string& html, const std::string& folderName)
    {
        std::set<std::string> names;
        for (const std::string& source : PictureSources(html))
            if (source.rfind(folderName + "/", 0) == 0)
                names.insert(source.substr(folderName.size() + 1));
        return names;
    }

    // How often `part` occurs in `text`.
    static int Count(const std::string& text, const std::string& part)
    {
        int count = 0;
        for (std::string::size_type at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }

    testsupport::ScratchFolder folder_;
    std::unique_ptr<testsupport::ScriptedRequesters> requesters_;
};

}  // namespace reporttest
