// The report file: its bytes and line ends, both headers, the plant blocks in sort-name order,
// balanced paragraphs for every choice of fields, escaped database texts, the plant limit, and
// failures that are told and leave an existing report as it was.
#include "report_fixture.h"

#include "output/report_formatting.h"
#include "runtime/requesters.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace reporttest {
namespace {

using testsupport::ReadBytes;
using testsupport::WriteBytes;

// The plant headings (h2 in HTML 5, h3 in HTML 4.01) of the report's lines, in order.
std::vector<std::string> Headings(const std::vector<std::string>& lines)
{
    // The 9 characters taken off are the 4 of the opening tag and the 5 of the closing one:
    // "<h2>Acer</h2>" has 13, which leaves the 4 of "Acer". This needs the whole heading on one
    // line, and the name comes back still escaped.
    std::vector<std::string> names;
    for (const std::string& line : lines)
        if (line.rfind("<h2>", 0) == 0 || line.rfind("<h3>", 0) == 0)
            names.push_back(line.substr(4, line.size() - 9));
    return names;
}

class HtmlReport : public ReportTest {};

TEST_F(HtmlReport, AListReportIsUtf8WithAByteOrderMarkAndCrLfLinesHoldingItsPlantsBySortName)
{
    const ReportRequest request = ListRequest("winter.html", 1);
    const ReportOutcome outcome = WriteReportFile(request);
    ASSERT_EQ(outcome.result, ReportWritten);
    // The expected names come from a query of the test's own, so both the choice of plants and
    // their order are checked against the database and not against the report code.
    const std::vector<std::string> expected =
        SqlLines("SELECT DISTINCT m.Name FROM Plant_Master m JOIN Plant_List l ON m.Name = l.Name"
                 " WHERE l.List_Name = 'Winter garden' ORDER BY m.SortName;");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(outcome.count, static_cast<int>(expected.size()));

    const std::string bytes = ReadBytes(request.path);
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    // Each CR LF pair also counts as one LF, so the two counts are equal only when no LF stands
    // without its CR.
    EXPECT_EQ(Count(bytes, "\n"), Count(bytes, "\r\n")) << "every line ends in CR LF";
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    const std::vector<std::string> lines = ReportLines(request.path);
    // The range needs at least six lines in the report. The expected first line has no byte order
    // mark, which was checked on the raw bytes above.
    const std::vector<std::string> head(lines.begin(), lines.begin() + 6);
    EXPECT_EQ(head, (std::vector<std::string>{"<!DOCTYPE HTML>", "<html lang=\"en\">", "<head>",
                                              "<title>Winter garden</title>", "<meta charset=\"utf-8\">",
                                              "<style type=\"text/css\">"}));
    // The title heading has a fixed place after the style block: index 17 in HTML 5 and index 14
    // in HTML 4.01. A line added to or taken from a header moves it, and these numbers must
    // follow.
    EXPECT_EQ(lines[17], "<h1>Winter garden</h1>");
    EXPECT_EQ(Headings(lines), expected);
    EXPECT_EQ(lines[lines.size() - 2], "</body>");
    EXPECT_EQ(lines.back(), "</html>");
}

TEST_F(HtmlReport, TheHtml4HeaderNamesTheTransitionalDtdAndTheCharacterSetInItsHttpEquivForm)
{
    ReportRequest request = ListRequest("winter4.html", 0);
    // With page breaks on, the title heading is followed by a rule, and so is each plant block, as
    // checked below.
    request.pageBreak = 1;
    ASSERT_EQ(WriteReportFile(request).result, ReportWritten);
    const std::vector<std::string> lines = ReportLines(request.path);
    EXPECT_EQ(lines[0], "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                        "\"http://www.w3.org/TR/html4/loose.dtd\">");
    EXPECT_EQ(lines[4], "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
    EXPECT_EQ(lines[14], "<h1>Winter garden</h1><hr>");
    const std::string bytes = ReadBytes(request.path);
    // Every opened block must be closed by this exact run of block end, rule and break, so the
    // last plant has one too. The searched text stops at "style=" and leaves the style itself
    // open.
    EXPECT_EQ(Count(bytes, "<blockquote>"), Count(bytes, "</blockquote>\r\n<hr>\r\n<br style="));
    // The quoted form belongs to the HTML 5 header. The http-equiv line has no quote straight
    // after "charset=", so it is not counted here.
    EXPECT_EQ(Count(bytes, "charset=\"utf-8\""), 0);
}

TEST_F(HtmlReport, ParagraphsStayBalancedWhateverFieldsAreChosen)
{
    AddListedPlant(kSampleList, "Testia plena", "testia plena");
    // The values are picked for their formatting, which the end of this test checks: a line feed
    // inside the description, a width below a tenth of a metre and a temperature stored in
    // hundredths of a degree.
    ASSERT_EQ(Sql("UPDATE Plant_Master SET description = 'one' || char(10) || 'two', height = 2.5, width = 0.04,"
                  " minimum_temp = -1250, zone = 7, zonemax = 9 WHERE Name = 'Testia plena';"),
              "");
    struct Choice {
        const char* name;
        std::vector<int> fields;
    };
    // The choices switch on fields without their neighbours, so a paragraph opened for one field
    // and closed for another would show up as unbalanced.
    const Choice choices[] = {
        {"none", {}},
        {"synonyms without the common name", {ReportFieldSynonyms}},
        {"family alone", {ReportFieldFamily}},
        {"common name and family", {ReportFieldCommonName, ReportFieldFamily}},
        {"growth rate alone", {ReportFieldGrowthRate}},
        {"habit and size", {ReportFieldGrowthHabit, ReportFieldSize}},
        {"size alone", {ReportFieldSize}},
        {"zone without temperature", {ReportFieldHardinessZone}},
        {"notes", {ReportFieldDescription, ReportFieldOtherNotes}},
    };
    for (int html5 : {1, 0}) {
        for (const Choice& choice : choices) {
            ReportRequest request = ListRequest("partial.html", html5);
            // ListRequest arrives with fields already chosen, so they are cleared first. Without
            // this every choice would print those fields as well.
            request.fields.fill(0);
            for (int field : choice.fields)
                request.fields[field] = 1;
            ASSERT_EQ(WriteReportFile(request).result, ReportWritten) << choice.name;
            const std::string bytes = ReadBytes(request.path);
            EXPECT_EQ(Count(bytes, "<p>"), Count(bytes, "</p>")) << choice.name << " html5 " << html5;
            // Equal totals alone would accept a "</p>" that comes before its "<p>". The running
            // depth catches that, as it would be -1 after such a line, and it catches nesting,
            // where it would reach 2.
            int depth = 0;
            for (const std::string& line : ReportLines(request.path)) {
                depth += Count(line, "<p>") - Count(line, "</p>");
                EXPECT_TRUE(depth == 0 || depth == 1) << choice.name << ": " << line;
            }
        }
    }
    // This request keeps the fields that ListRequest chooses, which must include size, hardiness
    // and description for the texts below to appear.
    ReportRequest request = ListRequest("all.html", 1);
    ASSERT_EQ(WriteReportFile(request).result, ReportWritten);
    const std::string bytes = ReadBytes(request.path);
    EXPECT_NE(bytes.find("(height x width):</span> 2.50 x 0.040 metres</p>"), std::string::npos);
    // The stored -1250 is -12.5°C, and -12.5 x 9 / 5 + 32 = 9.5°F.
    EXPECT_NE(bytes.find("minimum temperature -12.5°C (9.5°F), USDA Zone 7 to 9</p>"), std::string::npos);
    EXPECT_NE(bytes.find("\r\none<br>two</p>\r\n"), std::string::npos);
}

TEST_F(HtmlReport, TextsFromTheDatabaseAreEscapedInTheTitleHeadingsAndFields)
{
    // The list name also has an apostrophe, which the report leaves as it is, while &, <, > and
    // the double quote become entities. In SQL the apostrophe would end the text, so names need
    // quoting there.
    const std::string list = "Tom & Jerry's <list> \"best\"";
    const std::string plant = "../Evil & <b>bold</b> \"quoted\"";
    AddListedPlant(list, plant, "evil");
    ASSERT_EQ(Sql("INSERT INTO Plant_Family (FamilyID, Family, Upd) VALUES (9001, 'Fam<i>ly</i> & co', 0);"
                  " UPDATE Plant_Master SET Common_name = 'a < b', synonym = 'x \"y\" & z', FamilyID = 9001"
                  " WHERE Name = " + Quote(plant) + ";"),
              "");
    for (int html5 : {1, 0}) {
        ReportRequest request = ListRequest("escaped.html", html5);
        // The list name selects the plants and must match the database unescaped. The title is
        // only printed, and is escaped on the way out.
        request.listName = list;
        request.title = list;
        ASSERT_EQ(WriteReportFile(request).result, ReportWritten);
        const std::string bytes = ReadBytes(request.path);
        const std::string escapedList = "Tom &amp; Jerry's &lt;list&gt; &quot;best&quot;";
        EXPECT_NE(bytes.find("<title>" + escapedList + "</title>"), std::string::npos);
        EXPECT_NE(bytes.find("<h1>" + escapedList + "</h1>"), std::string::npos);
        // The piece without its "<" serves for both tags, since the opening one adds "<" before it
        // and the closing one "</".
        const std::string heading = html5 ? "h2>" : "h3>";
        EXPECT_NE(bytes.find("<" + heading + "../Evil &amp; &lt;b&gt;bold&lt;/b&gt; &quot;quoted&quot;</" + heading),
                  std::string::npos);
        EXPECT_NE(bytes.find("a &lt; b"), std::string::npos);
        EXPECT_NE(bytes.find("x &quot;y&quot; &amp; z"), std::string::npos);
        EXPECT_NE(bytes.find("Fam&lt;i&gt;ly&lt;/i&gt; &amp; co"), std::string::npos);
        // These two checks cover the whole file, so the report's own markup must not use b or i
        // tags for the fields chosen here.
        EXPECT_EQ(bytes.find("<b>"), std::string::npos);
        EXPECT_EQ(bytes.find("<i>"), std::string::npos);
    }
}

TEST_F(HtmlReport, APlantListedTwiceIsWrittenOnceAndAnEmptyListGivesACompleteDocument)
{
    const std::string first = Sql("SELECT Name FROM Plant_List WHERE List_Name = 'Winter garden' LIMIT 1;");
    // Sql ends its row with a line end, which is cut off before the name is inserted again. With
    // it the copy would be a different name, and the plant would not be listed twice.
    ASSERT_EQ(Sql("INSERT INTO Plant_List (List_Name, Name) VALUES ('Winter garden', " +
                  Quote(first.substr(0, first.size() - 1)) + "); INSERT INTO Plant_List_Name (List_Name) VALUES ('Empty');"),
              "");
    const ReportRequest request = ListRequest("twice.html", 1);
    const ReportOutcome outcome = WriteReportFile(request);
    EXPECT_EQ(outcome.count, std::stoi(Sql("SELECT count(DISTINCT Name) FROM Plant_List WHERE List_Name = 'Winter garden';")));

    ReportRequest empty = ListRequest("empty.html", 1);
    empty.listName = "Empty";
    empty.title = "Empty";
    const ReportOutcome none = WriteReportFile(empty);
    EXPECT_EQ(none.result, ReportWritten);
    EXPECT_EQ(none.count, 0);
    const std::vector<std::string> lines = ReportLines(empty.path);
    // This stops the test when the count differs, since index 20 below is read without a range
    // check. An empty list still gives the 17 header lines, the title heading and the closing
    // tags.
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[17], "<h1>Empty</h1>");
    EXPECT_EQ(lines[20], "</html>");
}

// The recorder adds to this list outside the test body, so a test has to clear it before its run.
std::vector<std::pair<int, int>> progressShown;
void RecordProgress(int written, int total)
{
    progressShown.emplace_back(written, total);
}

TEST_F(HtmlReport, AReportOfMoreThan200PlantsSaysSoOnceAndHoldsTheFirst200BySortName)
{
    ReportRequest request = ListRequest("all.html", 1);
    request.source = ReportSourceAll;
    request.title = "All plants";
    request.progress = RecordProgress;
    progressShown.clear();
    // One answer is scripted for the one message expected from the two runs below. The second run
    // gets none, because exactly 200 plants must not raise a message.
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    const ReportOutcome outcome = WriteReportFile(request);
    ASSERT_EQ(outcome.result, ReportWritten);
    EXPECT_EQ(outcome.count, 200);
    std::vector<std::pair<int, int>> steps;
    // Progress is told once before the first block and once after each, so 200 plants give 201
    // steps, from (0, 200) to (200, 200). The total is the limited number, not the number of
    // plants in the database.
    for (int written = 0; written <= 200; ++written)
        steps.emplace_back(written, 200);
    EXPECT_EQ(progressShown, steps) << "from 0 to the 200 plants the report holds, after each block";
    ASSERT_EQ(requesters_->calls().size(), 1u);
    EXPECT_EQ(requesters_->calls()[0].text, "A maximum of 200 plant records can be output to the report.");
    // Headings returns escaped text, so the names from the database are escaped in the same way
    // before the comparison.
    std::vector<std::string> first200;
    for (const std::string& name : SqlLines("SELECT Name FROM Plant_Master ORDER BY SortName LIMIT 200;"))
        first200.push_back(EscapeHtmlName(name));
    EXPECT_EQ(Headings(ReportLines(request.path)), first200);

    // Keeping the first 200 by sort name puts the database right on the limit, which tells "more
    // than 200" from "200 or more".
    ASSERT_EQ(Sql("DELETE FROM Plant_Master WHERE rowid NOT IN (SELECT rowid FROM Plant_Master ORDER BY SortName"
                  " LIMIT 200);"),
              "");
    const ReportOutcome exactly = WriteReportFile(request);
    EXPECT_EQ(exactly.count, 200);
    // The requester keeps its calls over both runs, so the count stays at the 1 from the first.
    EXPECT_EQ(requesters_->calls().size(), 1u) << "no second message for exactly 200 plants";
}

TEST_F(HtmlReport, AFailedQueryIsToldAndLeavesTheEarlierReportAsItWas)
{
    const ReportRequest request = ListRequest("kept.html", 1);
    WriteBytes(request.path, "earlier report");
    // Renaming the table makes the report's query fail in the database, and the message must carry
    // an error text that names the table.
    ASSERT_EQ(Sql("ALTER TABLE Plant_List RENAME TO Plant_List_Gone;"), "");
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    const ReportOutcome outcome = WriteReportFile(request);
    EXPECT_EQ(outcome.result, ReportQueryFailed);
    ASSERT_EQ(requesters_->calls().size(), 1u);
    EXPECT_EQ(requesters_->calls()[0].title, "Florivane Error");
    EXPECT_NE(requesters_->calls()[0].text.find("Plant_List"), std::string::npos);
    EXPECT_EQ(ReadBytes(request.path), "earlier report");
    // The -A option lists hidden files too, so a partly written report left under another name
    // would also fail the test.
    EXPECT_EQ(testsupport::RunCommand("ls -A " + testsupport::ShellQuote(folder_.path())), "kept.html\n");
}

TEST_F(HtmlReport, AFileThatCannotBeMadeIsTold)
{
    // The folder in this path does not exist, so the file cannot be created there and the failure
    // comes from the file and not from the query.
    ReportRequest request = ListRequest("missing-folder/report.html", 1);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    EXPECT_EQ(WriteReportFile(request).result, ReportFileFailed);
    ASSERT_EQ(requesters_->calls().size(), 1u);
    EXPECT_EQ(requesters_->calls()[0].text, "The report file cannot be created!");
}

}  // namespace
}  // namespace reporttest
