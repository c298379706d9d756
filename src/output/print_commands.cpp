// The print selection window, the print job and the preview window with its page buttons, zoom
// and resizing.
#include "output/print_commands.h"

#include "frame/language_table.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "lists/list_panel.h"
#include "output/output_numbers.h"
#include "output/print_data_sheet.h"
#include "output/print_job.h"
#include "output/print_list_pages.h"
#include "output/print_picture_sheet.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/print_pages.h"
#include "runtime/requesters.h"
#include "runtime/windows.h"

#include <cmath>

namespace {

// The name the print jobs are given.
const char* const kPrintJobName = "Florivane2";

// Zoom factors of the buttons and the page clicks (5/6 in single precision for zooming out).
constexpr float kZoomInFactor = 1.2f;
constexpr float kZoomOutFactor = 0.8333333f;

// Size limits of the page image, tested before zooming.
constexpr int kZoomSmallest = 100;
constexpr int kZoomLargest = 6000;

// The height of the preview's button bar and the width of each of its buttons.
constexpr int kButtonBarHeight = 24;
constexpr int kButtonWidth = 100;

// The width of the page's shadow.
constexpr int kShadow = 10;

// The subject options of window 21 in subject order.
const int kSubjectOptions[] = {ControlPrintSelDataSheet, ControlPrintSelResults, ControlPrintSelListSimple,
                               ControlPrintSelListDetail, ControlPrintSelPicture};

// 1 when subject `subject` is on screen and may be printed.
int IsSubjectOffered(int subject)
{
    switch (subject) {
    case PrintSubjectResults: return SessionState.ResultsPanelShown ? 1 : 0;
    case PrintSubjectListSimple: return IsListPanelShown();
    case PrintSubjectListDetail: return SessionState.ListDetailTab >= 0 ? 1 : 0;
    case PrintSubjectPicture: return SessionState.PictureMaintenanceTab >= 0 ? 1 : 0;
    default: return 1;
    }
}

// The preview page's width for a page `height` pixels high, in the proportions of the printer's page.
int PreviewPageWidth(int height)
{
    const int printerWidth = runtime::PrinterPageWidth();
    const int printerHeight = runtime::PrinterPageHeight();
    if (printerWidth <= 0 || printerHeight <= 0)
        return height * 210 / 297;
    return static_cast<int>(static_cast<long long>(height) * printerWidth / printerHeight);
}

// Makes image 82 white at `width` x `height` as the job's output and sets the scale from its
// width, as printing sets it from the paper's.
void PreparePreviewImage(int width, int height)
{
    runtime::CreateImage(ImagePreviewPage, width, height, 24, 0xFFFFFF);
    PrintJob.PrintOutput = runtime::ImageOutput(ImagePreviewPage);
    PrintJob.PrintScale = static_cast<float>(width) / PrintLayoutWidth;
}

// Places the page control of `width` x `height` centred in the scroll area's inner area (at
// least the page and 30 pixels, at least the visible area less 30), with its shadows.
void PlacePreviewPage(int width, int height)
{
    const int areaWidth = runtime::ControlWidth(ControlPreviewScrollArea);
    const int areaHeight = runtime::ControlHeight(ControlPreviewScrollArea);
    const int innerWidth = std::max(width + 30, areaWidth - 30);
    const int innerHeight = std::max(height + 30, areaHeight - 30);
    runtime::SetControlAttribute(ControlPreviewScrollArea, runtime::AttributeInnerWidth, innerWidth);
    runtime::SetControlAttribute(ControlPreviewScrollArea, runtime::AttributeInnerHeight, innerHeight);
    const int x = (innerWidth - width) / 2;
    const int y = (innerHeight - height) / 2;
    runtime::ResizeControl(ControlPreviewPage, x, y, width, height);
    runtime::ResizeControl(ControlPreviewShadowRight, x + width, y + kShadow, kShadow, height - kShadow);
    runtime::ResizeControl(ControlPreviewShadowBottom, x + kShadow, y + height, width, kShadow);
}

// Renders the job's subject into image 82 as a preview, at the scale of the image's width, and
// shows it, with the page buttons.
void RenderPreview()
{
    PrintJob.PrintPreview = 1;
    PrintJob.PrintOutput = runtime::ImageOutput(ImagePreviewPage);
    PrintJob.PrintScale = static_cast<float>(runtime::ImageWidth(ImagePreviewPage)) / PrintLayoutWidth;
    RenderPrintSubject();
    runtime::SetControlImage(ControlPreviewPage, ImagePreviewPage);
    runtime::HideControl(ControlPreviewPage, 0);
    runtime::DisableControl(ControlPreviewPreviousPage, PrintJob.PageNumber < 2 ? 1 : 0);
}

// Opens window 20 at page 1 of the job's subject.
void OpenPrintPreview()
{
    if (!runtime::OpenWindow(WindowPrintPreview, 0, 0, 640, 480, LookupText("Menu", "PrintPreview"),
                             runtime::WindowSystemMenu | runtime::WindowSizeable | runtime::WindowMinimizeBox |
                                 runtime::WindowMaximizeBox | runtime::WindowMaximize,
                             WindowMain))
        return;
    runtime::SetWindowMinimumSize(WindowPrintPreview, 510, 400);
    const int innerWidth = runtime::WindowInnerWidth(WindowPrintPreview);
    const int innerHeight = runtime::WindowInnerHeight(WindowPrintPreview);
    runtime::UseWindowControls(WindowPrintPreview);
    runtime::CreateContainer(ControlPreviewButtonBar, 0, 0, innerWidth, kButtonBarHeight);
    const struct { int control; const char* group; const char* key; } buttons[] = {
        {ControlPreviewPrint, "Menu", "Print"},          {ControlPreviewZoomIn, "Btn", "ZoomIn"},
        {ControlPreviewZoomOut, "Btn", "ZoomOut"},       {ControlPreviewPreviousPage, "Btn", "PreviousPage"},
        {ControlPreviewNextPage, "Btn", "NextPage"},     {ControlPreviewClose, "Btn", "Close"},
    };
    int x = 0;
    for (const auto& button : buttons) {
        runtime::CreateButton(button.control, x, 0, kButtonWidth, kButtonBarHeight, LookupText(button.group, button.key));
        x += kButtonWidth;
    }
    runtime::CloseControlList();
    runtime::CreateScrollArea(ControlPreviewScrollArea, 0, kButtonBarHeight, innerWidth, innerHeight - kButtonBarHeight,
                              innerWidth - 30, innerHeight - 54, 30, runtime::ScrollAreaBorderless);
    runtime::SetControlColour(ControlPreviewScrollArea, runtime::ColourBack, 0x505050);
    const int pageHeight = std::max(1, innerHeight - 84);
    const int pageWidth = std::max(1, PreviewPageWidth(pageHeight));
    PreparePreviewImage(pageWidth, pageHeight);
    runtime::CreateImage(ImagePreviewShadowRight, kShadow, std::max(1, pageHeight - kShadow), 24, 0);
    runtime::CreateImage(ImagePreviewShadowBottom, pageWidth, kShadow, 24, 0);
    runtime::CreateImageControl(ControlPreviewPage, 0, 0, pageWidth, pageHeight, ImagePreviewPage);
    runtime::CreateImageControl(ControlPreviewShadowRight, 0, 0, kShadow, pageHeight - kShadow, ImagePreviewShadowRight);
    runtime::CreateImageControl(ControlPreviewShadowBottom, 0, 0, pageWidth, kShadow, ImagePreviewShadowBottom);
    runtime::CloseControlList();
    PlacePreviewPage(pageWidth, pageHeight);
    PrintJob.PreviewPage = 1;
    runtime::DisableControl(ControlPreviewPreviousPage, 1);
    runtime::BindWindowEvent(runtime::EventKindSizeWindow, WindowPrintPreview, ResizePrintPreview);
    RenderPreview();
}

// Prints the job's subject on the printer the user chooses. The page that an open preview shows
// stays its page. A PDF file that could not be written whole is told with the text `PrintFileErr`
// of group `Msg`; the file of that name stays as it was.
void PrintSubject()
{
    if (!runtime::PrintRequester())
        return;
    const int shownPage = PrintJob.PageNumber;
    PrintJob.PrintPreview = 0;
    PrintJob.PrintScale = static_cast<float>(runtime::PrinterPageWidth()) / PrintLayoutWidth;
    const int started = runtime::StartPrintJob(kPrintJobName);
    PrintJob.PrintOutput = started ? runtime::PrinterOutput() : runtime::DrawingOutput{};
    RenderPrintSubject();
    if (!runtime::StopPrintJob() && started)
        runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "PrintFileErr"), runtime::MessageIconError);
    if (runtime::IsWindow(WindowPrintPreview))
        PrintJob.PageNumber = shownPage;
}

}  // namespace

void RenderPrintSubject()
{
    switch (PrintJob.PrintSubject) {
    case PrintSubjectResults: PrintSelectorResults(); break;
    case PrintSubjectListSimple: PrintListPage(); break;
    case PrintSubjectListDetail: PrintListDetailsPage(); break;
    case PrintSubjectPicture: PrintPictureSheet(); break;
    default: PrintPlantDataSheet(); break;
    }
}

void OpenPrintSelectionWindow(int preview)
{
    PrintJob.PrintPreview = preview;
    int offered = 0;
    for (int subject = PrintSubjectResults; subject <= PrintSubjectPicture; ++subject)
        offered |= IsSubjectOffered(subject);
    if (!offered) {
        PrintJob.PrintSubject = PrintSubjectDataSheet;
        RunPrintJob();
        return;
    }
    if (!runtime::OpenWindow(WindowPrintSelection, 0, 0, 500, 260, LookupText("Print", "PrintSelection"),
                             runtime::WindowSystemMenu | runtime::WindowWindowCentered, WindowMain))
        return;
    runtime::UseWindowControls(WindowPrintSelection);
    runtime::CreateText(-1, 20, 20, 200, 20, LookupText("Print", "ChooseSubject"));
    const char* const keys[] = {"PlantDataSheet", "SelectResults", "ListSimple", "ListDetail", "Picture"};
    for (int subject = PrintSubjectDataSheet; subject <= PrintSubjectPicture; ++subject)
        runtime::CreateOption(kSubjectOptions[subject], 30, 50 + 30 * subject, 450, 20, LookupText("Print", keys[subject]));
    runtime::CreateButton(ControlPrintSelCancel, 280, 210, 80, 24, LookupText("Btn", "Cancel"));
    runtime::CreateButton(ControlPrintSelContinue, 380, 210, 80, 24, LookupText("Btn", "Continue"), runtime::ButtonDefault);
    runtime::SetControlState(ControlPrintSelDataSheet, 1);
    for (int subject = PrintSubjectResults; subject <= PrintSubjectPicture; ++subject)
        runtime::DisableControl(kSubjectOptions[subject], IsSubjectOffered(subject) ? 0 : 1);
    runtime::DisableWindow(WindowMain, 1);
}

void OpenPrintCommand()
{
    OpenPrintSelectionWindow(0);
}

void OpenPrintPreviewCommand()
{
    OpenPrintSelectionWindow(1);
}

void ConfirmPrintSelection()
{
    PrintJob.PrintSubject = PrintSubjectDataSheet;
    for (int subject = PrintSubjectDataSheet; subject <= PrintSubjectPicture; ++subject) {
        if (runtime::GetControlState(kSubjectOptions[subject])) {
            PrintJob.PrintSubject = subject;
            break;
        }
    }
    runtime::DisableWindow(WindowMain, 0);
    runtime::CloseWindow(WindowPrintSelection);
    RunPrintJob();
}

void CancelPrintSelection()
{
    runtime::DisableWindow(WindowMain, 0);
    runtime::CloseWindow(WindowPrintSelection);
}

void RunPrintJob()
{
    PrintJob.PictureErrorShown = 0;
    if (PrintJob.PrintPreview)
        OpenPrintPreview();
    else
        PrintSubject();
}

void PrintFromPreview()
{
    PrintJob.PrintPreview = 0;
    RunPrintJob();
}

void TurnPrintPreviewPage(int step)
{
    if (!runtime::IsWindow(WindowPrintPreview))
        return;
    if (step < 0 && PrintJob.PageNumber <= 1)
        return;
    runtime::HideControl(ControlPreviewPage, 1);
    PrintJob.PreviewPage = std::max(1, std::min(PrintJob.PageNumber, PrintJob.PreviewPage) + step);
    RenderPreview();
}

void ShowNextPreviewPage()
{
    TurnPrintPreviewPage(1);
}

void ShowPreviousPreviewPage()
{
    TurnPrintPreviewPage(-1);
}

void ZoomPrintPreview(float factor)
{
    if (!runtime::IsWindow(WindowPrintPreview))
        return;
    const int width = runtime::ControlWidth(ControlPreviewPage);
    const int height = runtime::ControlHeight(ControlPreviewPage);
    if (factor < 1 && (width < kZoomSmallest || height < kZoomSmallest))
        return;
    if (factor > 1 && (width > kZoomLargest || height > kZoomLargest))
        return;
    runtime::HideControl(ControlPreviewPage, 1);
    const int newWidth = static_cast<int>(std::lround(factor * width));
    const int newHeight = static_cast<int>(std::lround(factor * height));
    runtime::CreateImage(ImagePreviewShadowRight, kShadow, std::max(1, newHeight - kShadow), 24, 0);
    runtime::CreateImage(ImagePreviewShadowBottom, newWidth, kShadow, 24, 0);
    PlacePreviewPage(newWidth, newHeight);
    runtime::SetControlImage(ControlPreviewShadowRight, ImagePreviewShadowRight);
    runtime::SetControlImage(ControlPreviewShadowBottom, ImagePreviewShadowBottom);
    PreparePreviewImage(newWidth, newHeight);
    RenderPreview();
}

void ZoomPreviewIn()
{
    ZoomPrintPreview(kZoomInFactor);
}

void ZoomPreviewOut()
{
    ZoomPrintPreview(kZoomOutFactor);
}

void ClickPreviewPage()
{
    if (runtime::EventType() == runtime::EventTypeLeftClick)
        ZoomPrintPreview(kZoomInFactor);
    else if (runtime::EventType() == runtime::EventTypeRightClick)
        ZoomPrintPreview(kZoomOutFactor);
}

void ResizePrintPreview()
{
    if (!runtime::IsWindow(WindowPrintPreview))
        return;
    runtime::ResizeControl(ControlPreviewScrollArea, 0, kButtonBarHeight, runtime::WindowInnerWidth(WindowPrintPreview),
                           runtime::WindowInnerHeight(WindowPrintPreview) - kButtonBarHeight);
    PlacePreviewPage(runtime::ControlWidth(ControlPreviewPage), runtime::ControlHeight(ControlPreviewPage));
}

void ClosePrintPreview()
{
    runtime::UnbindWindowEvent(runtime::EventKindSizeWindow, WindowPrintPreview);
    runtime::CloseWindow(WindowPrintPreview);
    runtime::DisableWindow(WindowMain, 0);
}
