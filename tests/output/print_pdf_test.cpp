// Print jobs written to PDF files through the print requester: the data sheet from the data
// view's fields and ticks, the selector results with their synonyms line, the plant list's page
// count at the page boundary and the page footers, read back with pdfinfo and pdftotext.
#include "plants/plant_window_fixture.h"

#include "database/sql_helpers.h"
#include "output/print_commands.h"
#include "output/print_job.h"
#include "runtime/control_items.h"
#include "runtime/fonts.h"
#include "runtime/print_pages.h"
#include "support/requesters.h"
#include "support/scratch_folder.h"

#include <algorithm>
#include <cstdio>
#include <regex>
#include <sstream>

namespace {

// Standard output of the shell command `command`.
std::string CommandOutput(const std::string& command)
{
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}

// The number of pages of the PDF file at `path` (0 when unreadable).
int PdfPages(const std::string& path)
{
    std::smatch match;
    const std::string info = CommandOutput("pdfinfo '" + path + "' 2>/dev/null");
    if (!std::regex_search(info, match, std::regex("Pages:\\s+(\\d+)")))
        return 0;
    return std::stoi(match[1]);
}

// The text of pages `first` to `last` of the PDF at `path`, laid out as on the page.
std::string PdfText(const std::string& path, int first, int last)
{
    return CommandOutput("pdftotext -layout -f " + std::to_string(first) + " -l " + std::to_string(last) + " '" + path + "' - 2>/dev/null");
}

// The lines of `text`, trailing blanks removed, empty lines left out.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        line.erase(line.find_last_not_of(" \f\r") + 1);
        line.erase(0, line.find_first_not_of(" \f"));
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

// 1 when a line of `lines` matches `pattern` whole.
int HasLine(const std::vector<std::string>& lines, const std::string& pattern)
{
    const std::regex expression(pattern);
    for (const std::string& line : lines)
        if (std::regex_match(line, expression))
            return 1;
    return 0;
}

// The data view, the three lists the list pages read, and a PDF file as the printer.
class PrintPdfTest : public planttest::PlantViewsTest {
protected:
    void SetUp() override
    {
        planttest::PlantViewsTest::SetUp();
        requesters_ = std::make_unique<testsupport::ScriptedRequesters>(false);
        runtime::UseWindowControls(WindowMain);
        runtime::CreateMultiColumnList(ControlResultsList, 0, 0, 300, 100, "Name", 100);
        runtime::AddControlColumn(ControlResultsList, -1, "Common name", 100);
        runtime::AddControlColumn(ControlResultsList, -1, "Synonyms", 100);
        runtime::CreateListView(ControlListPlants, 0, 100, 300, 100);
        runtime::CloseControlList();
        PrintJob = PrintJobRecord{};
        MonthAbbreviations = "Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec";
    }
    void TearDown() override
    {
        requesters_.reset();
        planttest::PlantViewsTest::TearDown();
    }

    // Prints subject `subject` into `name` of the scratch folder through the print requester;
    // returns the file's path.
    std::string PrintToPdf(int subject, const std::string& name)
    {
        const std::string path = folder_ / name;
        runtime::ScriptRequesterAnswer(path);
        PrintJob.PrintSubject = subject;
        PrintJob.PrintPreview = 0;
        RunPrintJob();
        return path;
    }

    // Fills the simple plant list with `count` plants named "Plant 1" on.
    static void FillPlantList(int count)
    {
        std::vector<std::string> rows;
        for (int i = 1; i <= count; ++i)
            rows.push_back("Plant " + std::to_string(i));
        runtime::SetControlItemRows(ControlListPlants, rows);
    }

    std::unique_ptr<testsupport::ScriptedRequesters> requesters_;
    testsupport::ScratchFolder folder_;
};

TEST_F(PrintPdfTest, DataSheetPrintsTheDataViewFieldsTicksAndSizes)
{
    SessionState.CurrentPlantName = "Abelia x grandiflora";
    ConfigSettings.ConvShow = 1;
    runtime::SetControlText(ControlDataCommonName, "Glossy abelia");
    runtime::SetControlText(ControlDataFamily, "Caprifoliaceae");
    runtime::SetControlText(ControlDataPlantType, "Shrub");
    runtime::SetControlText(ControlDataFlowerColour, "white");
    runtime::SetControlText(ControlDataHeight, "2.5");
    runtime::SetControlText(ControlDataWidth, "1.2");
    runtime::SetControlText(ControlDataMinTemp, "-12");
    runtime::SetControlText(ControlDataDescription, "Arching shrub with scented flowers.");
    runtime::SetControlImage(ControlDataEvergreenTick, ImageTickOn);
    runtime::SetControlImage(ControlDataSemiEvergreenTick, ImageTickOn);
    runtime::SetControlImage(ControlDataFullSunTick, ImageTickOn);
    runtime::SetControlImage(ControlDataClaySoilTick, ImageTickOn);
    const std::string path = PrintToPdf(PrintSubjectDataSheet, "sheet.pdf");
    ASSERT_EQ(PdfPages(path), 1);
    const std::vector<std::string> lines = Lines(PdfText(path, 1, 1));
    EXPECT_TRUE(HasLine(lines, "Marrowick Florivane +\\d+-[A-Z][a-z]{2}-\\d{4} \\d\\d:\\d\\d:\\d\\d"));
    EXPECT_TRUE(HasLine(lines, "Abelia x grandiflora"));
    EXPECT_TRUE(HasLine(lines, "Common name: +Glossy abelia"));
    EXPECT_TRUE(HasLine(lines, "Plant Family: +Caprifoliaceae"));
    EXPECT_TRUE(HasLine(lines, "Plant type: +Shrub, evergreen or semi-evergreen"));
    EXPECT_TRUE(HasLine(lines, "Colour: +flower:white"));
    EXPECT_TRUE(HasLine(lines, "Height x width: +2\\.5 x 1\\.2 m\\. +\\(8' 2\" x 3' 11\"\\)"));
    EXPECT_TRUE(HasLine(lines, "Position: +full sun"));
    EXPECT_TRUE(HasLine(lines, "Soil: +clay"));
    EXPECT_TRUE(HasLine(lines, "Hardiness: +minimum -12°C"));
    EXPECT_TRUE(HasLine(lines, "Description:"));
    EXPECT_TRUE(HasLine(lines, "Arching shrub with scented flowers\\."));
    EXPECT_TRUE(HasLine(lines, "Page 1"));
}

TEST_F(PrintPdfTest, SelectorResultsPrintNamesSynonymsLineAndCommonNames)
{
    runtime::AddControlItem(ControlResultsList, -1, "Abelia x grandiflora\nGlossy abelia\nAbelia rupestris");
    runtime::AddControlItem(ControlResultsList, -1, "Acer palmatum\n\n");
    const std::string path = PrintToPdf(PrintSubjectResults, "results.pdf");
    ASSERT_EQ(PdfPages(path), 1);
    const std::vector<std::string> lines = Lines(PdfText(path, 1, 1));
    EXPECT_TRUE(HasLine(lines, "Plant Selector results"));
    EXPECT_TRUE(HasLine(lines, "Abelia x grandiflora"));
    EXPECT_TRUE(HasLine(lines, "\\(syn: +Abelia rupestris\\)"));
    EXPECT_TRUE(HasLine(lines, "Glossy abelia"));
    EXPECT_TRUE(HasLine(lines, "Acer palmatum"));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.find("(syn:") != std::string::npos; }), 1)
        << "a row without synonyms has no synonyms line";
}

TEST_F(PrintPdfTest, ListEndingAroundThePageBreakHasNoEmptyLastPage)
{
    // The counts cover the first page break: whatever count ends just past the reserve, the last
    // page holds the last plant.
    for (int count = 34; count <= 46; ++count) {
        FillPlantList(count);
        const std::string path = PrintToPdf(PrintSubjectListSimple, "list" + std::to_string(count) + ".pdf");
        const int pages = PdfPages(path);
        ASSERT_GE(pages, 1) << count;
        EXPECT_TRUE(HasLine(Lines(PdfText(path, pages, pages)), "Plant " + std::to_string(count))) << count;
    }
}

TEST_F(PrintPdfTest, TwoPageListCarriesPageFootersAndTheListTitle)
{
    SessionState.CurrentListName = "Winter garden";
    FillPlantList(60);
    const std::string path = PrintToPdf(PrintSubjectListSimple, "two.pdf");
    ASSERT_EQ(PdfPages(path), 2);
    const std::vector<std::string> first = Lines(PdfText(path, 1, 1));
    const std::vector<std::string> second = Lines(PdfText(path, 2, 2));
    EXPECT_TRUE(HasLine(first, "Winter garden"));
    EXPECT_TRUE(HasLine(first, "Page 1"));
    EXPECT_TRUE(HasLine(first, "Plant 1"));
    EXPECT_TRUE(HasLine(second, "Page 2"));
    EXPECT_TRUE(HasLine(second, "Plant 60"));
    EXPECT_FALSE(HasLine(second, "Plant 1"));
}

TEST_F(PrintPdfTest, CancelledPrintRequesterWritesNothing)
{
    FillPlantList(3);
    runtime::ScriptRequesterAnswer(std::string());
    PrintJob.PrintSubject = PrintSubjectListSimple;
    RunPrintJob();
    EXPECT_EQ(PrintJob.PageNumber, 0);
    EXPECT_EQ(runtime::IsPrinting(), 0);
}

}  // namespace
