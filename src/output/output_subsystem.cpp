// The plug-in record of the HTML report and the printed pages, and their dispatch rows.
#include "output/output_subsystem.h"

#include "frame/context_help.h"
#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/menu_dispatch.h"
#include "frame/menu_numbers.h"
#include "output/output_numbers.h"
#include "output/print_commands.h"
#include "output/report_window.h"
#include "runtime/events.h"

namespace {

// The report window's help page.
void OpenReportHelp()
{
    OpenHelpFile("html\\printing.htm");
}

// Select All and Clear All of the field boxes.
void CheckAllReportFields()
{
    // The dispatch table stores this function by name with no argument, so the wrapper fixes the 1
    // that SetAllReportFieldChecks needs; ClearAllReportFields does the same with 0.
    SetAllReportFieldChecks(1);
}
void ClearAllReportFields()
{
    SetAllReportFieldChecks(0);
}

// The report command and the report window's rows.
void AddOutputDispatchRows()
{
    // The rows have static storage, so they stay valid after this function returns. Print and
    // Print Preview both end in OpenPrintSelectionWindow, with 0 and 1 as its argument.
    static const MenuDispatchRow menuRows[] = {
        {MenuReport, OpenReportWindow, 0},
        {MenuPrint, OpenPrintCommand, 0},
        {MenuPrintPreview, OpenPrintPreviewCommand, 0},
    };
    // The file field's row answers only the change event; the other rows take any event type.
    // ClickPreviewPage therefore reads the event type itself to tell a left click (zoom in) from a
    // right click (zoom out).
    static const ControlDispatchRow controlRows[] = {
        {WindowReport, ControlReportBrowse, DispatchAnyType, ChooseReportFile, 0},
        {WindowReport, ControlReportSelectAll, DispatchAnyType, CheckAllReportFields, 0},
        {WindowReport, ControlReportClearAll, DispatchAnyType, ClearAllReportFields, 0},
        {WindowReport, ControlReportIncludePics, DispatchAnyType, UpdateReportPictureOptions, 0},
        {WindowReport, ControlReportFile, runtime::EventTypeChange, EnableReportRun, 0},
        {WindowReport, ControlReportRun, DispatchAnyType, WriteHtmlReport, 0},
        {WindowReport, ControlReportClose, DispatchAnyType, CloseReportWindow, 0},
        {WindowReport, ControlReportHelp, DispatchAnyType, OpenReportHelp, 0},
        {WindowPrintSelection, ControlPrintSelContinue, DispatchAnyType, ConfirmPrintSelection, 0},
        {WindowPrintSelection, ControlPrintSelCancel, DispatchAnyType, CancelPrintSelection, 0},
        {WindowPrintPreview, ControlPreviewPrint, DispatchAnyType, PrintFromPreview, 0},
        {WindowPrintPreview, ControlPreviewZoomIn, DispatchAnyType, ZoomPreviewIn, 0},
        {WindowPrintPreview, ControlPreviewZoomOut, DispatchAnyType, ZoomPreviewOut, 0},
        {WindowPrintPreview, ControlPreviewPreviousPage, DispatchAnyType, ShowPreviousPreviewPage, 0},
        {WindowPrintPreview, ControlPreviewNextPage, DispatchAnyType, ShowNextPreviewPage, 0},
        {WindowPrintPreview, ControlPreviewClose, DispatchAnyType, ClosePrintPreview, 0},
        {WindowPrintPreview, ControlPreviewPage, DispatchAnyType, ClickPreviewPage, 0},
    };
    // Close boxes share the handlers of the Close and Cancel buttons, so both ways out clean up
    // alike: CancelPrintSelection and ClosePrintPreview enable the main window again, and the
    // latter also unbinds the resize handler. Resizing has no row here because OpenPrintPreview
    // binds it when the window opens.
    static const WindowDispatchRow windowRows[] = {
        {runtime::EventKindCloseWindow, WindowReport, CloseReportWindow},
        {runtime::EventKindCloseWindow, WindowPrintSelection, CancelPrintSelection},
        {runtime::EventKindCloseWindow, WindowPrintPreview, ClosePrintPreview},
    };
    AddMenuDispatchRows(menuRows);
    AddControlDispatchRows(controlRows);
    AddWindowDispatchRows(windowRows);
}

}  // namespace

// The header's extern declaration gives this const object external linkage; without that include
// it would be local to this file. AddOutputDispatchRows is itself local and is reached through
// this pointer.
const Subsystem OutputSubsystem = {
    .name = "output",
    .addDispatchRows = AddOutputDispatchRows,
};
