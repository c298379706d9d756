// The print selection window and the preview window: the subjects offered by what is on screen,
// the page buttons, the zoom and its limits, and a preview that breaks lines and pages where the
// paper does.
#include "print_fixture.h"

#include "lists/list_state.h"
#include "lists/lists_numbers.h"
#include "output/output_numbers.h"
#include "runtime/fonts.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

using namespace printtest;

// Drives the two print windows as a user would and checks them through the state of their controls
// and the shared PrintJob record. A test sets the panel flags and opens the selection window, or
// sets PrintJob and calls RunPrintJob to go straight to the preview. From there page turns,
// zooming and printing work on the same record, where PreviewPage is the page wanted and
// PageNumber the page reached. The last test compares the preview with a PDF printed from the same
// rows.
class PrintPreviewTest : public PrintPdfTest {
protected:
    void TearDown() override
    {
        // Windows, panel flags and PrintJob are shared by the tests, so an open window or a shown
        // list would change which subjects the next test is offered.
        ClosePrintPreview();
        runtime::CloseWindow(WindowPrintSelection);
        SessionState.ResultsPanelShown = 0;
        ListState.ListPanelShown = 0;
        PrintPdfTest::TearDown();
    }

    static int Enabled(int control) { return runtime::IsControlEnabled(control); }
};

TEST_F(PrintPreviewTest, NothingElseOnScreenGoesStraightToTheDataSheet)
{
    // With neither the results nor the list panel shown there is nothing to choose between, so the
    // selection window is skipped.
    OpenPrintSelectionWindow(1);
    EXPECT_EQ(runtime::IsWindow(WindowPrintSelection), 0);
    ASSERT_EQ(runtime::IsWindow(WindowPrintPreview), 1);
    EXPECT_EQ(PrintJob.PrintSubject, PrintSubjectDataSheet);
    EXPECT_EQ(Enabled(ControlPreviewNextPage), 0) << "a one-page subject";
    EXPECT_EQ(Enabled(ControlPreviewPreviousPage), 0);
}

TEST_F(PrintPreviewTest, SelectionOffersTheSubjectsOnScreenWithTheDataSheetChosen)
{
    ListState.ListPanelShown = 1;
    OpenPrintSelectionWindow(1);
    ASSERT_EQ(runtime::IsWindow(WindowPrintSelection), 1);
    // The main window is disabled while the selection is open and must be enabled again once the
    // choice is confirmed, or the program could not be used further.
    EXPECT_EQ(runtime::IsWindowEnabled(WindowMain), 0);
    EXPECT_EQ(runtime::GetControlState(ControlPrintSelDataSheet), 1);
    const int expected[][2] = {{ControlPrintSelDataSheet, 1}, {ControlPrintSelResults, 0}, {ControlPrintSelListSimple, 1},
                               {ControlPrintSelListDetail, 0}, {ControlPrintSelPicture, 0}};
    for (const auto& option : expected)
        EXPECT_EQ(Enabled(option[0]), option[1]) << option[0];
    FillPlantList(5);
    runtime::SetControlState(ControlPrintSelListSimple, 1);
    ConfirmPrintSelection();
    EXPECT_EQ(runtime::IsWindow(WindowPrintSelection), 0);
    EXPECT_EQ(runtime::IsWindowEnabled(WindowMain), 1);
    EXPECT_EQ(PrintJob.PrintSubject, PrintSubjectListSimple);
    EXPECT_EQ(runtime::IsWindow(WindowPrintPreview), 1);
}

TEST_F(PrintPreviewTest, PageButtonsTurnThroughTheSubjectAndZoomKeepsThePage)
{
    FillPlantList(60);
    PrintJob.PrintSubject = PrintSubjectListSimple;
    PrintJob.PrintPreview = 1;
    RunPrintJob();
    ASSERT_EQ(runtime::IsWindow(WindowPrintPreview), 1);
    EXPECT_EQ(PrintJob.PageNumber, 1);
    EXPECT_EQ(Enabled(ControlPreviewPreviousPage), 0);
    EXPECT_EQ(Enabled(ControlPreviewNextPage), 1);
    TurnPrintPreviewPage(-1);
    EXPECT_EQ(PrintJob.PageNumber, 1) << "no page before the first";
    TurnPrintPreviewPage(1);
    EXPECT_EQ(PrintJob.PageNumber, 2);
    EXPECT_EQ(Enabled(ControlPreviewPreviousPage), 1);
    EXPECT_EQ(Enabled(ControlPreviewNextPage), 0);
    // This asks for page 3 of 2. Both numbers must come back to 2; if PreviewPage stayed at 3, the
    // next step back would seem to do nothing.
    TurnPrintPreviewPage(1);
    EXPECT_EQ(PrintJob.PageNumber, 2);
    EXPECT_EQ(PrintJob.PreviewPage, 2) << "the wanted page stays within the pages";
    const int width = runtime::ControlWidth(ControlPreviewPage);
    ZoomPreviewIn();
    // One step multiplies the width by 1.2 and rounds, so 425 would become 510. The image must get
    // the same width as the control that shows it.
    EXPECT_EQ(runtime::ControlWidth(ControlPreviewPage), static_cast<int>(std::lround(width * 1.2f)));
    EXPECT_EQ(runtime::ImageWidth(ImagePreviewPage), runtime::ControlWidth(ControlPreviewPage));
    EXPECT_EQ(PrintJob.PageNumber, 2);
    TurnPrintPreviewPage(-1);
    EXPECT_EQ(PrintJob.PageNumber, 1);
}

TEST_F(PrintPreviewTest, PrintingFromThePreviewLeavesItWorkingAsAPreview)
{
    FillPlantList(60);
    PrintJob.PrintSubject = PrintSubjectListSimple;
    PrintJob.PrintPreview = 1;
    RunPrintJob();
    ASSERT_EQ(runtime::IsWindow(WindowPrintPreview), 1);
    TurnPrintPreviewPage(1);
    // Printing uses the same PrintJob record with the printer's scale and output, so the preview's
    // own values have to be back before the next page is turned.
    const float previewScale = PrintJob.PrintScale;
    runtime::ScriptRequesterAnswer(folder_ / "from-preview.pdf");
    PrintFromPreview();
    // Both pages are printed although the preview shows only the second.
    EXPECT_EQ(PdfPages(folder_ / "from-preview.pdf"), 2);
    EXPECT_EQ(runtime::IsWindow(WindowPrintPreview), 1);
    TurnPrintPreviewPage(-1);
    EXPECT_EQ(PrintJob.PrintPreview, 1);
    EXPECT_EQ(PrintJob.PageNumber, 1);
    EXPECT_FLOAT_EQ(PrintJob.PrintScale, previewScale);
    runtime::ScriptRequesterAnswer(std::string());
    PrintFromPreview();
    EXPECT_EQ(PrintJob.PageNumber, 1) << "a cancelled print requester leaves the preview as it was";
}

TEST_F(PrintPreviewTest, ZoomStopsOneStepPastItsLimits)
{
    PrintJob.PrintPreview = 1;
    RunPrintJob();
    ASSERT_EQ(runtime::IsWindow(WindowPrintPreview), 1);
    // The limit is tested on the size before the step, not on the result: 100 still shrinks to 83
    // and 6000 still grows to 7200, while 99 and 6001 stay as they are.
    const struct { int width; int height; float factor; int expected; } cases[] = {
        {99, 140, 0.8333333f, 99}, {100, 141, 0.8333333f, 83}, {6000, 100, 1.2f, 7200}, {6001, 100, 1.2f, 6001}};
    for (const auto& c : cases) {
        runtime::ResizeControl(ControlPreviewPage, 0, 0, c.width, c.height);
        ZoomPrintPreview(c.factor);
        EXPECT_EQ(runtime::ControlWidth(ControlPreviewPage), c.expected) << c.width;
        // The scrolled area must hold the whole page and 30 pixels more, or part of an enlarged
        // page could not be reached.
        const int inner = runtime::GetControlAttribute(ControlPreviewScrollArea, runtime::AttributeInnerWidth);
        EXPECT_GE(inner, runtime::ControlWidth(ControlPreviewPage) + 30) << c.width;
    }
}

TEST_F(PrintPreviewTest, PreviewBreaksPagesAndLinesWhereThePaperDoes)
{
    std::vector<std::string> rows;
    const char* const words[] = {"Rhododendron", "yakushimanum", "x", "subsp.", "heptamerum", "Koichiro", "Wada",
                                 "var.", "degronianum", "'Golden", "Torch'", "gx"};
    for (int row = 0; row < 40; ++row) {
        std::string text;
        // Rows get 9 to 15 words. Steps of 7 through 12 words visit all of them before one
        // repeats, so the rows differ in length and break at different places; row 0 starts with
        // words 0, 7 and 2.
        for (int word = 0; word < 9 + row % 7; ++word)
            text += std::string(text.empty() ? "" : " ") + words[(row * 5 + word * 7) % 12];
        rows.push_back(text);
    }
    runtime::SetControlItemRows(ControlListPlants, rows);
    const std::string path = PrintToPdf(PrintSubjectListSimple, "paper.pdf");
    const int paperPages = PdfPages(path);
    ASSERT_GE(paperPages, 2);
    PrintJob.PrintPreview = 1;
    RunPrintJob();
    ASSERT_EQ(runtime::IsWindow(WindowPrintPreview), 1);
    EXPECT_FLOAT_EQ(PrintJob.PrintScale, runtime::ImageWidth(ImagePreviewPage) / 850.0f);
    // Zoomed to the size a maximised preview has on a desktop of 1280 x 1024.
    while (runtime::ImageWidth(ImagePreviewPage) < 640)
        ZoomPreviewIn();
    EXPECT_FLOAT_EQ(PrintJob.PrintScale, runtime::ImageWidth(ImagePreviewPage) / 850.0f);
    // Asking for a page far past the end brings the preview to its last page, whose number is then
    // the preview's page count.
    PrintJob.PreviewPage = 99;
    TurnPrintPreviewPage(1);
    EXPECT_EQ(PrintJob.PageNumber, paperPages);
    // The lines of the paper's first rows (after the header; the list has no title) against the
    // lines the preview breaks the same rows into at its own scale.
    const int previewWidth = runtime::ImageWidth(ImagePreviewPage);
    const std::vector<std::string> paper = Lines(PdfText(path, 1, 1));
    std::vector<std::size_t> paperWords;
    std::vector<std::size_t> previewWords;
    // Lines are compared by their number of words, so a space kept at the end of a broken line or
    // other spacing in the extracted text makes no difference.
    auto wordsOf = [](const std::string& line) {
        std::istringstream in(line);
        return static_cast<std::size_t>(std::distance(std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()));
    };
    for (std::size_t i = 1; i < 21 && i < paper.size(); ++i)
        paperWords.push_back(wordsOf(paper[i]));
    PrintJob.PrintScale = previewWidth / 850.0f;
    PrintJob.PrintOutput = runtime::ImageOutput(ImagePreviewPage);
    ASSERT_EQ(BeginPrintRendering(), 1);
    for (const std::string& row : rows) {
        // The column is the page less a margin on both sides, each margin rounded down before it
        // is doubled: a width of 640 gives 51 and a column of 538. Multiplying by 17 first
        // matters, as 17 / 210 alone would be 0 in integers.
        const WrappedLines lines = BreakPrintedLines(row, previewWidth - 2 * (previewWidth * 17 / 210));
        for (const std::string& line : lines.endedLines)
            previewWords.push_back(wordsOf(line));
        previewWords.push_back(wordsOf(lines.lastLine));
    }
    EndPrintRendering(1);
    // The preview side covers all 40 rows, the paper side at most 20 lines. Too few preview lines
    // would be filled up with zeros and fail the comparison.
    previewWords.resize(paperWords.size());
    EXPECT_EQ(previewWords, paperWords);
}

}  // namespace
