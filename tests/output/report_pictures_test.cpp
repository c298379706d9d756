// The report's pictures: the stored bytes written whole, numbered per plant across the libraries,
// fitted and sized in both markups, safe file names and encoded sources, no markup for a picture
// left out, and a pictures folder that keeps only what the last run wrote besides the user's own
// files.
#include "report_fixture.h"

#include "output/report_formatting.h"

#include "database/database_connections.h"
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <set>

namespace reporttest {
namespace {

using testsupport::ReadBytes;
using testsupport::WriteBytes;

// `bytes` as upper-case hex, as SQLite's hex() writes it.
std::string Hex(const std::string& bytes)
{
    std::string hex;
    char pair[3];
    // The bytes are read as unsigned because a negative char would be widened with leading F
    // digits, and the two-digit buffer would then hold "FF" for 0x80.
    for (unsigned char c : bytes) {
        std::snprintf(pair, sizeof pair, "%02X", c);
        hex += pair;
    }
    return hex;
}

// The names of the entries of `folder`.
std::set<std::string> FolderList(const std::string& folder)
{
    std::vector<platform::FolderEntry> entries;
    platform::ListFolder(folder, "*", entries);
    // A set makes comparisons independent of the order in which the folder is listed. Subfolders
    // are included by name.
    std::set<std::string> names;
    for (const platform::FolderEntry& entry : entries)
        names.insert(entry.name);
    return names;
}

// Starts each test with empty picture libraries and one known plant of the sample list, so that
// every picture in a report, its number and its file name follow from what the test itself added.
class ReportPictures : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        ASSERT_EQ(Sql("DELETE FROM PictureLib1; DELETE FROM PicBlob1; DELETE FROM PictureLib2; DELETE FROM PicBlob2;"
                      " DELETE FROM PictureLib3;"),
                  "")
            << "each test makes the pictures it reports";
        const std::vector<std::string> names =
            SqlLines("SELECT m.Name FROM Plant_Master m JOIN Plant_List l ON m.Name = l.Name WHERE l.List_Name ="
                     " 'Winter garden' ORDER BY m.SortName LIMIT 1;");
        // Stops the setup before names[0] is read when the sample list yields no plant.
        ASSERT_EQ(names.size(), 1u);
        plant_ = names[0];
    }

    // A request with pictures before the text at `percent`.
    ReportRequest PictureRequest(const std::string& name, int html5, int percent) const
    {
        ReportRequest request = ListRequest(name, html5);
        request.includePictures = 1;
        request.picturesBefore = 1;
        // The percentage is applied after the picture has been fitted into 560 pixels, so 1200 x
        // 800 at 50 becomes 560 x 373 and then 280 x 186.
        request.picturePercent = percent;
        return request;
    }

    // The first plant of the sample list by sort name; its name begins the picture file names the
    // tests expect.
    std::string plant_;
};

TEST_F(ReportPictures, StoredPicturesAreWrittenWholeAndNumberedAcrossTheLibraries)
{
    // The content is random, so the test cannot state it and compares the written file with the
    // hex read back from the database. Of the recorded path only the extension reaches the file
    // name, even with backslashes in it.
    const std::string first = AddStoredPicture(1, plant_, "randomblob(3000)", 1200, 800, "C:\\photos\\bark.jpg", "A. Gardener");
    const std::string second = AddStoredPicture(1, plant_, "randomblob(1000)", 400, 300, "other.png", "B. Gardener");
    WriteBytes(folder_ / "linked.jpeg", "linked picture bytes");
    // Linked pictures are copied from a file on disk instead of a blob. This one gets number 3,
    // because the count goes on from the first library and does not restart.
    AddLinkedPicture(plant_, folder_ / "linked.jpeg", 800, 1200);

    const ReportRequest request = PictureRequest("pictures.html", 1, 50);
    ASSERT_EQ(WriteReportFile(request).result, ReportWritten);
    const std::string pictures = folder_ / "pictures_files/";
    EXPECT_EQ(Hex(ReadBytes(pictures + plant_ + "_1.jpg")) + "\n", StoredHex(1, first));
    EXPECT_EQ(Hex(ReadBytes(pictures + plant_ + "_2.png")) + "\n", StoredHex(1, second));
    EXPECT_EQ(ReadBytes(pictures + plant_ + "_3.jpeg"), "linked picture bytes");

    const std::string report = ReadBytes(request.path);
    const std::string source = "pictures_files/" + PercentEncodePath(plant_);
    // Half of 560 x 373 is 280 x 186, and the box adds 25 pixels to the height: 186 + 25 = 211.
    EXPECT_NE(report.find("<div class=\"pic\" style=\"width:280px;min-height:211px;\">\r\n<img src=\"" + source +
                          "_1.jpg\" alt=\"" + EscapeHtmlName(plant_) + "\"><br>A. Gardener\r\n</div>\r\n"),
              std::string::npos);
    // 400 x 300 is not enlarged, so half is 200 x 150. Its own box would need only 175 pixels.
    EXPECT_NE(report.find("<div class=\"pic\" style=\"width:200px;min-height:211px;\">"), std::string::npos)
        << "the smaller second picture takes the first one's height";
    // The upright picture is fitted to 373 x 560 and halved to 186 x 280. Its 280 + 25 = 305
    // exceeds the 211 of the others, so it keeps its own height.
    EXPECT_NE(report.find("<div class=\"pic\" style=\"width:186px;min-height:305px;\">"), std::string::npos);
    // The plant's three pictures share a single clearing element, and no other plant has pictures
    // here.
    EXPECT_EQ(Count(report, "<div style=\"clear:both\"></div>"), 1);

    // The older markup carries the size as attributes of the image itself, so the height is the
    // plain 186 without the 25 pixels of the box. The pictures folder takes its name from the
    // report file.
    const ReportRequest html4 = PictureRequest("pictures4.html", 0, 50);
    ASSERT_EQ(WriteReportFile(html4).result, ReportWritten);
    EXPECT_NE(ReadBytes(html4.path).find("<img src=\"pictures4_files/" + PercentEncodePath(plant_) + "_1.jpg\" alt=\"" +
                                         EscapeHtmlName(plant_) +
                                         "\" width=\"280\" height=\"186\"><br><span class=\"smalltext\">A. "
                                         "Gardener</span><br><br>"),
              std::string::npos);
}

TEST_F(ReportPictures, ALibraryInAFileOfItsOwnIsReadThroughItsOwnConnection)
{
    const std::string library = folder_ / "PicLib2.gvb2";
    // The recorded size of 99999 is deliberately far from the six bytes stored, so a writer that
    // relied on it would produce a wrong file. The counter 7 shows that the file number counts the
    // plant's pictures and is not the row's counter.
    testsupport::Sqlite3(library,
                         "CREATE TABLE PictureLib2 (Counter INTEGER PRIMARY KEY, Name TEXT, picwidth INTEGER, picheight "
                         "INTEGER, filesize INTEGER, path TEXT, Caption TEXT, Photo TEXT, PicNote TEXT, Upd INTEGER, "
                         "[When] DATETIME); CREATE TABLE PicBlob2 (Counter INTEGER PRIMARY KEY, Picture BLOB);"
                         "INSERT INTO PictureLib2 (Counter, Name, picwidth, picheight, filesize, path, Photo) VALUES "
                         "(7, " + Quote(plant_) + ", 100, 50, 99999, 'x.tif', 'own file');"
                         "INSERT INTO PicBlob2 VALUES (7, x'49492A00FFEE');");
    // Both settings are program-wide and must be in place before the run: the path of the library
    // file and the mark that library 2 is available.
    DatabaseFiles.PictureLib2 = library;
    PictureLibraryAvailable[2] = 1;
    const ReportRequest request = PictureRequest("own.html", 1, 100);
    ASSERT_EQ(WriteReportFile(request).result, ReportWritten);
    EXPECT_EQ(Hex(ReadBytes(folder_ / ("own_files/" + plant_ + "_1.tif"))), "49492A00FFEE")
        << "the stored bytes, whatever the recorded file size";
    // 100 x 50 at 100 percent keeps its size, and 50 + 25 gives the height of 75.
    EXPECT_NE(ReadBytes(request.path).find("style=\"width:100px;min-height:75px;\""), std::string::npos);
    EXPECT_EQ(IsDatabaseConnectionOpen(DbPictureLib2), 0) << "the run closes the connection it opened";
}

TEST_F(ReportPictures, APictureLeftOutGetsNoMarkupAndKeepsItsNumber)
{
    // This file is never created, so the first picture fails while the second can still be copied.
    AddLinkedPicture(plant_, folder_ / "gone.jpg", 100, 100);
    WriteBytes(folder_ / "there.jpg", "there");
    AddLinkedPicture(plant_, folder_ / "there.jpg", 100, 100);
    const ReportRequest request = PictureRequest("gap.html", 1, 100);
    const ReportOutcome outcome = WriteReportFile(request);
    ASSERT_EQ(outcome.result, ReportWritten);
    EXPECT_EQ(outcome.picturesFailed, 1);
    EXPECT_EQ(FolderList(folder_ / "gap_files"), std::set<std::string>{plant_ + "_2.jpg"});
    const std::string report = ReadBytes(request.path);
    EXPECT_EQ(Count(report, "<img "), 1);
    // Number 1 stays used up by the failed picture: the one that succeeds is _2, and the report
    // must not refer to a file that was not written.
    EXPECT_EQ(report.find("_1.jpg"), std::string::npos);
}

TEST_F(ReportPictures, HostileNamesGiveFilesInsideTheFolderAndEncodedSources)
{
    // The name becomes safe step by step: ".." and "/" give "__", the next "/" gives "_", and the
    // "?" gives the underscore in front of "_1". The "#", "&" and quotes may stay in the file name
    // but must be encoded in the source.
    const std::string plant = "../x/Rosa #1 & 'Ève'?";
    AddListedPlant(kSampleList, plant, "aaa");
    AddStoredPicture(1, plant, "x'FFD8FFD9'", 10, 10, "a.jpg", "<script>credit</script>");
    const ReportRequest request = PictureRequest("hostile.html", 1, 100);
    ASSERT_EQ(WriteReportFile(request).result, ReportWritten);
    const std::string safe = "__x_Rosa #1 & 'Ève'__1.jpg";
    EXPECT_EQ(Hex(ReadBytes(folder_ / ("hostile_files/" + safe))), "FFD8FFD9");
    // Taken literally, "../x/" would lead out of the pictures folder into this one, so the listing
    // must show only the report and its folder.
    EXPECT_EQ(FolderList(folder_.path()), (std::set<std::string>{"hostile.html", "hostile_files"}));
    const std::string report = ReadBytes(request.path);
    // The same name is written in two ways: percent-encoded in the source, where "È" becomes its
    // two UTF-8 bytes, and HTML-escaped in the alternative text, where "../" is harmless and
    // stays.
    EXPECT_NE(report.find("<img src=\"hostile_files/__x_Rosa%20%231%20%26%20%27%C3%88ve%27__1.jpg\" alt=\"../x/Rosa "
                          "#1 &amp; 'Ève'?\"><br>&lt;script&gt;credit&lt;/script&gt;"),
              std::string::npos);
}

TEST_F(ReportPictures, ASecondRunLeavesOnlyItsOwnPicturesAndTheUsersFiles)
{
    const std::vector<std::string> plants =
        SqlLines("SELECT m.Name FROM Plant_Master m JOIN Plant_List l ON m.Name = l.Name WHERE l.List_Name ="
                 " 'Winter garden' ORDER BY m.SortName LIMIT 2;");
    ASSERT_EQ(plants.size(), 2u);
    AddStoredPicture(1, plants[0], "randomblob(10)", 10, 10, "a.jpg", "");
    const std::string second = AddStoredPicture(1, plants[1], "randomblob(10)", 10, 10, "b.jpg", "");
    const ReportRequest request = PictureRequest("twice.html", 1, 100);
    ASSERT_EQ(WriteReportFile(request).result, ReportWritten);
    WriteBytes(folder_ / "twice_files/notes.txt", "mine");
    // This name has the same form as a report picture, so a cleanup that went by the pattern of
    // the name alone would delete it.
    WriteBytes(folder_ / "twice_files/holiday_1.jpg", "mine too");
    EXPECT_EQ(FolderList(folder_ / "twice_files"),
              (std::set<std::string>{"holiday_1.jpg", "notes.txt", plants[0] + "_1.jpg", plants[1] + "_1.jpg"}));

    // Removing the library row is enough to take the picture out of the next report, although its
    // blob stays in PicBlob1.
    ASSERT_EQ(Sql("DELETE FROM PictureLib1 WHERE Counter = " + second + ";"), "");
    ASSERT_EQ(WriteReportFile(request).result, ReportWritten);
    const std::set<std::string> shown = ShownPictures(ReadBytes(request.path), "twice_files");
    ASSERT_EQ(shown.size(), 1u);
    // Only the beginning of the name is checked, since the second run may choose another name than
    // the first run's _1.jpg. The full name is taken from the report and goes into the expected
    // folder listing.
    EXPECT_EQ(shown.begin()->rfind(plants[0] + "_1", 0), 0u) << *shown.begin();
    std::set<std::string> expected{"holiday_1.jpg", "notes.txt"};
    expected.insert(shown.begin(), shown.end());
    EXPECT_EQ(FolderList(folder_ / "twice_files"), expected);

    ReportRequest without = request;
    // Pictures are still requested as such; with no position left to put them, the run must behave
    // like one without pictures and clear up after the earlier run.
    without.picturesBefore = 0;
    ASSERT_EQ(WriteReportFile(without).result, ReportWritten);
    EXPECT_EQ(FolderList(folder_ / "twice_files"), (std::set<std::string>{"holiday_1.jpg", "notes.txt"}))
        << "with neither position chosen the report shows no picture, and the earlier report's are removed";
}

TEST_F(ReportPictures, FilesOfTheUserThatLookLikeReportPicturesAreNeitherDeletedNorOverwritten)
{
    AddStoredPicture(1, plant_, "x'FFD8AAFFD9'", 10, 10, "a.jpg", "");
    const std::string pictures = folder_ / "garden_files/";
    // The folder and both files exist before the first run, and they bear names that the report
    // would choose for this plant.
    ASSERT_EQ(platform::CreateFolder(pictures), 1);
    WriteBytes(pictures + plant_ + "_1.jpg", "the user's photo");
    WriteBytes(pictures + plant_ + "_7.jpg", "another photo of the user");
    const ReportRequest request = PictureRequest("garden.html", 1, 100);
    // The first run has no earlier report to go by, while the later ones must replace their own
    // previous picture and still leave the user's two files alone. Repeating the run also shows
    // that report pictures do not pile up.
    for (int run = 1; run <= 3; ++run) {
        ASSERT_EQ(WriteReportFile(request).result, ReportWritten) << "run " << run;
        EXPECT_EQ(ReadBytes(pictures + plant_ + "_1.jpg"), "the user's photo") << "run " << run;
        EXPECT_EQ(ReadBytes(pictures + plant_ + "_7.jpg"), "another photo of the user") << "run " << run;
        const std::set<std::string> shown = ShownPictures(ReadBytes(request.path), "garden_files");
        ASSERT_EQ(shown.size(), 1u) << "run " << run;
        EXPECT_EQ(Hex(ReadBytes(pictures + *shown.begin())), "FFD8AAFFD9") << "run " << run;
        std::set<std::string> expected{plant_ + "_1.jpg", plant_ + "_7.jpg"};
        expected.insert(*shown.begin());
        EXPECT_EQ(FolderList(pictures), expected) << "run " << run << ": only the last run's picture besides the user's";
    }
}

TEST_F(ReportPictures, PlantsWhoseNamesGiveTheSameFileNameGetPicturesOfTheirOwn)
{
    // The slash is replaced by an underscore, so both plants arrive at "Salix a_b" and would
    // compete for the same _1.jpg. Their stored bytes differ in one place, which tells whose
    // picture a file holds.
    AddListedPlant(kSampleList, "Salix a/b", "salix a b 1");
    AddListedPlant(kSampleList, "Salix a_b", "salix a b 2");
    AddStoredPicture(1, "Salix a/b", "x'FFD80001FFD9'", 10, 10, "one.jpg", "");
    AddStoredPicture(1, "Salix a_b", "x'FFD80002FFD9'", 10, 10, "two.jpg", "");
    const ReportRequest request = PictureRequest("willows.html", 1, 100);
    ASSERT_EQ(WriteReportFile(request).result, ReportWritten);
    const std::string report = ReadBytes(request.path);
    const struct {
        const char* plant;
        const char* bytes;
    } cases[] = {{"Salix a/b", "FFD80001FFD9"}, {"Salix a_b", "FFD80002FFD9"}};
    std::set<std::string> sources;
    for (const auto& c : cases) {
        const std::string::size_type heading = report.find("<h2>" + EscapeHtmlName(c.plant) + "</h2>");
        ASSERT_NE(heading, std::string::npos) << c.plant;
        // Searching from the plant's own heading onwards makes the first source found the plant's
        // own picture. Had the plant none, a later plant's picture would turn up here and the byte
        // comparison would fail.
        const std::vector<std::string> shown = PictureSources(report.substr(heading));
        ASSERT_FALSE(shown.empty()) << c.plant;
        sources.insert(shown[0]);
        EXPECT_EQ(Hex(ReadBytes(folder_ / shown[0])), c.bytes) << c.plant << " shows " << shown[0];
    }
    // Two different sources prove that neither picture was written over the other.
    EXPECT_EQ(sources.size(), 2u);
}

}  // namespace
TEST_F(ReportPictures, APictureReadThatBreaksOffPartWayIsToldAsLeftOut)
{
    WriteBytes(folder_ / "one.jpg", "one");
    WriteBytes(folder_ / "two.jpg", "two");
    AddLinkedPicture(plant_, folder_ / "one.jpg", 100, 100);
    AddLinkedPicture(plant_, folder_ / "two.jpg", 100, 100);
    // The library becomes a view whose width column fails for the second picture.
    ASSERT_EQ(Sql("ALTER TABLE PictureLib3 RENAME TO PictureLib3_Rows; CREATE VIEW PictureLib3 AS SELECT Counter, "
                  "Name, fail_on_second(Counter, picwidth) AS picwidth, picheight, filesize, path, Caption, Photo, "
                  "PicNote, Upd, [When] FROM PictureLib3_Rows;"),
              "");
    // The counter is static because the callback must convert to a plain function pointer and so
    // cannot capture anything. It is set to 0 separately since a static is initialised only once,
    // even if the test is repeated in one process.
    static int rows = 0;
    rows = 0;
    // Passes the width through for the first row and raises an error for the second. SQLite looks
    // the function up when a query on the view is prepared, so the view could be created before
    // the function is registered.
    auto failOnSecond = [](sqlite3_context* context, int, sqlite3_value** values) {
        if (++rows == 2)
            sqlite3_result_error(context, "injected read failure", -1);
        else
            sqlite3_result_value(context, values[1]);
    };
    const ReportRequest request = PictureRequest("broken.html", 1, 100);
    // The report opens its connections itself: the function is registered on every connection it
    // may read the library through.
    for (int connection : {DbMain, DbPictureLib3})
        if (IsDatabaseConnectionOpen(connection))
            sqlite3_create_function(DatabaseHandle(connection), "fail_on_second", 2, SQLITE_UTF8, nullptr,
                                    failOnSecond, nullptr, nullptr);
    const ReportOutcome outcome = WriteReportFile(request);
    ASSERT_EQ(outcome.result, ReportWritten);
    // Exactly two calls also mean that the width is read once per row and that the read is not
    // started again after the error.
    EXPECT_EQ(rows, 2) << "the read reached the second picture";
    EXPECT_EQ(outcome.picturesFailed, 1) << "the pictures the broken read left out are told";
    // The picture read before the error stays in the report, and the run as a whole still counts
    // as written.
    EXPECT_EQ(Count(ReadBytes(request.path), "<img "), 1);
}

}  // namespace reporttest
