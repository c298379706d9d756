// Print jobs written to PDF files through the print requester: the data sheet from the data
// view's fields and ticks, the selector results with their synonyms line, the plant list's page
// count at the page boundary and the page footers, the list details with their labels, read
// back with pdfinfo and pdftotext.
#include "print_fixture.h"

#include "lists/lists_numbers.h"

namespace {

using namespace printtest;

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
    // The tick images are the only source of the words evergreen, full sun and clay; no text field
    // holds them. With both evergreen ticks on, the plant type line must join the two with "or".
    runtime::SetControlImage(ControlDataEvergreenTick, ImageTickOn);
    runtime::SetControlImage(ControlDataSemiEvergreenTick, ImageTickOn);
    runtime::SetControlImage(ControlDataFullSunTick, ImageTickOn);
    runtime::SetControlImage(ControlDataClaySoilTick, ImageTickOn);
    const std::string path = PrintToPdf(PrintSubjectDataSheet, "sheet.pdf");
    ASSERT_EQ(PdfPages(path), 1);
    // Lines trims both ends of each line and HasLine matches a line whole, so an extra word in a
    // line fails its check. The expected texts are patterns, which is why dots and brackets are
    // escaped.
    const std::vector<std::string> lines = Lines(PdfText(path, 1, 1));
    EXPECT_TRUE(HasLine(lines, "Marrowick Florivane +\\d+-[A-Z][a-z]{2}-\\d{4} \\d\\d:\\d\\d:\\d\\d"));
    EXPECT_TRUE(HasLine(lines, "Abelia x grandiflora"));
    EXPECT_TRUE(HasLine(lines, "Common name: +Glossy abelia"));
    EXPECT_TRUE(HasLine(lines, "Plant Family: +Caprifoliaceae"));
    EXPECT_TRUE(HasLine(lines, "Plant type: +Shrub, evergreen or semi-evergreen"));
    EXPECT_TRUE(HasLine(lines, "Colour: +flower:white"));
    // The bracket holds the metres turned into feet and inches: 2.5 m is 98.4 inches, or 8 feet 2,
    // and 1.2 m is 47.2 inches, or 3 feet 11.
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
    // Line feeds separate the columns of a row in the order name, common name, synonyms. The
    // second row leaves both of its last columns empty.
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
    // This counts with a plain text search, so any line with "(syn:" is found whatever follows it.
    // Exactly one is allowed, for the first row.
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
        // PdfPages gives 0 for a file it cannot read, so this stops the test before page 0 is
        // asked for.
        ASSERT_GE(pages, 1) << count;
        // An empty page at the end would not hold the last plant. The whole line has to match, so
        // for 40 plants neither "Plant 4" nor a page footer can pass for "Plant 40".
        EXPECT_TRUE(HasLine(Lines(PdfText(path, pages, pages)), "Plant " + std::to_string(count))) << count;
    }
}

TEST_F(PrintPdfTest, TwoPageListCarriesPageFootersAndTheListTitle)
{
    SessionState.CurrentListName = "Winter garden";
    // Sixty plants are past the first page break and still fit on two pages.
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
    // The whole-line match keeps "Plant 10" or "Plant 19" from counting as "Plant 1", so this
    // fails only if the second page starts the list again.
    EXPECT_FALSE(HasLine(second, "Plant 1"));
}

TEST_F(PrintPdfTest, ListDetailsPrintEveryLabelAlsoForEmptyValues)
{
    SessionState.CurrentListName = "Winter garden";
    // The fixture does not create the detail list, so the test opens the main window's controls,
    // adds the list and closes them again, in the order SetUp uses. The name and nine more columns
    // make ten, the number of parts in each row below.
    runtime::UseWindowControls(WindowMain);
    runtime::CreateMultiColumnList(ControlListDetailList, 0, 200, 300, 100, "Name", 100);
    for (int column = 1; column <= 9; ++column)
        runtime::AddControlColumn(ControlListDetailList, -1, "Detail", 50);
    runtime::CloseControlList();
    runtime::AddControlItem(ControlListDetailList, -1, "Acer griseum\n2 m\n5\nNorth border\nB4\n51.5\n-0.1\n20\nBark\n12.50");
    // Nine line feeds after the name give nine empty values, so this entry has every column and no
    // content.
    runtime::AddControlItem(ControlListDetailList, -1, "Cyclamen coum\n\n\n\n\n\n\n\n\n");
    const std::string path = PrintToPdf(PrintSubjectListDetail, "details.pdf");
    ASSERT_EQ(PdfPages(path), 1);
    const std::vector<std::string> lines = Lines(PdfText(path, 1, 1));
    EXPECT_TRUE(HasLine(lines, "Plant List Details: +Winter garden"));
    EXPECT_TRUE(HasLine(lines, "Acer griseum"));
    EXPECT_TRUE(HasLine(lines, "Qty: +5"));
    EXPECT_TRUE(HasLine(lines, "Location: +North border"));
    EXPECT_TRUE(HasLine(lines, "Plan Ref: +B4"));
    EXPECT_TRUE(HasLine(lines, "Cost: +12\\.50"));
    // The labels stand in the order of the columns after the name. In the first entry a value
    // follows each label on its line, so only the entry without values yields a line that is the
    // bare label, once for each.
    const std::string labels[] = {"Size:", "Qty:", "Location:", "Plan Ref:", "Lat:", "Lon:", "Elev:", "Notes:", "Cost:"};
    for (const std::string& label : labels)
        EXPECT_EQ(std::count(lines.begin(), lines.end(), label), 1) << label << " alone, for the entry without values";
}

TEST_F(PrintPdfTest, CancelledPrintRequesterWritesNothing)
{
    FillPlantList(3);
    runtime::ScriptRequesterAnswer(std::string());
    // The job is set up by hand because PrintToPdf would script a file path as the answer.
    PrintJob.PrintSubject = PrintSubjectListSimple;
    RunPrintJob();
    // SetUp clears the job record, so a page number still at 0 shows that no page was begun, and
    // the next check shows that no print job was left open.
    EXPECT_EQ(PrintJob.PageNumber, 0);
    EXPECT_EQ(runtime::IsPrinting(), 0);
}

}  // namespace
