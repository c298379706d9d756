// The frame's rows of the dispatch tables, in the order of the program's dispatch.
#include "frame/frame_dispatch_rows.h"

#include "frame/about_window.h"
#include "frame/context_help.h"
#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/exit_program.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/splash_window.h"
#include "frame/window_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/shortcuts.h"
#include "runtime/windows.h"

namespace {

const char* const GlossaryTopic = "html\\glossary.htm";

// Controls of the dialogs whose buttons the frame serves itself (the dialogs are built by their
// own subsystems).
constexpr int ControlFindClose = 419;
constexpr int ControlPicFindClose = 438;
constexpr int ControlPicDetailsClose = 493;
constexpr int ControlResizeCancel = 495;
constexpr int ControlFreeTextTerms = 439;
constexpr int ControlFreeTextCancel = 450;
constexpr int ControlListEntryCancel = 385;
constexpr int ControlManageListsClose = 370;
constexpr int ControlRefCancel = 404;
constexpr int ControlRefTargetCancel = 414;
constexpr int ControlSlideFindGo = 509;
constexpr int ControlSlideFindText = 517;
constexpr int ControlOpenDbCancel = 484;
constexpr int ControlConfigCancel = 578;
constexpr int ControlConfigHelp = 579;
constexpr int ControlDeletesLogClose = 717;
constexpr int ControlCompactClose = 723;
constexpr int ControlPreviewClose = 735;
constexpr int ControlPrintSelCancel = 746;
constexpr int ControlExportListClose = 602;
constexpr int ControlExportListHelp = 603;
constexpr int ControlImportListClose = 631;
constexpr int ControlImportListHelp = 632;
constexpr int ControlExtractHelp = 614;
constexpr int ControlExtractClose = 615;
constexpr int ControlExtractList = 621;
constexpr int ControlExtractCopyNew = 623;
constexpr int ControlExtractCopyListed = 624;
constexpr int ControlImportDataClose = 650;
constexpr int ControlImportDataHelp = 651;
constexpr int ControlReportClose = 676;
constexpr int ControlReportHelp = 677;
constexpr int ControlReportRun = 680;
constexpr int ControlReportFile = 721;

// ---- Menu handlers ----

void MenuShowAbout(int) { ShowAboutWindow(); }
void MenuCloseActiveDialog(int) { CloseActiveDialog(); }
void MenuCopyText(int) { CopyFocusedText(); }
void MenuCutText(int) { CutToClipboard(); }
void MenuExitProgram(int restart) { ExitProgram(restart); }
void MenuOpenGlossary(int) { OpenHelpFile(GlossaryTopic); }
void MenuOpenHelp(int) { OpenHelpFile(""); }
void MenuOpenContextHelp(int) { OpenContextHelp(); }
void MenuSelectAllText(int) { SelectFocusedText(); }
void MenuPasteText(int) { PasteToActiveControl(); }
void MenuOpenMakerWebSite(int) { OpenMakerWebSite(); }

// Puts the picture being edited (image 21) on the clipboard when there is one.
void MenuCopyEditedPicture(int)
{
    if (runtime::IsImage(ImageEditedPicture))
        runtime::SetClipboardImage(ImageEditedPicture);
}

const MenuDispatchRow kFrameMenuRows[] = {
    {MenuAbout, MenuShowAbout, 0},
    {MenuCloseDialog, MenuCloseActiveDialog, 0},
    {MenuCopy, MenuCopyText, 0},
    {MenuCut, MenuCutText, 0},
    {MenuExit, MenuExitProgram, 0},
    {MenuGlossary, MenuOpenGlossary, 0},
    {MenuHelp, MenuOpenHelp, 0},
    {MenuContextHelp, MenuOpenContextHelp, 0},
    {MenuTextCopy, MenuCopyText, 0},
    {MenuSelectText, MenuSelectAllText, 0},
    {MenuPaste, MenuPasteText, 0},
    {MenuMaintClipboardCopy, MenuCopyEditedPicture, 0},
    {MenuMarrowickWebSite, MenuOpenMakerWebSite, 0},
};

// ---- Control handlers ----

void ButtonOpenHelp(int, int) { OpenHelpFile(""); }
void ButtonExitProgram(int, int restart) { ExitProgram(restart); }
void ButtonCloseAbout(int, int) { CloseAboutWindow(); }
void LinkOpenMakerWebSite(int, int) { OpenMakerWebSite(); }
void LinkOpenTaglink(int, int) { OpenTaglink(); }

// The help buttons of the dialogs: the help file at the dialog's topic page (the argument).
const char* const kDialogHelpTopics[] = {"html\\programconfig.htm", "html\\exportinglists.htm",
                                         "html\\importinglists.htm", "html\\extract.htm",
                                         "html\\importingplants.htm", "html\\printing.htm"};
constexpr int TopicProgramConfig = 0, TopicExportingLists = 1, TopicImportingLists = 2, TopicExtract = 3,
              TopicImportingPlants = 4, TopicPrinting = 5;

void ButtonOpenHelpTopic(int, int topic) { OpenHelpFile(kDialogHelpTopics[topic]); }

// A Close or Cancel button of a dialog that disabled the main window: the main window takes input
// again and the dialog (the argument) closes.
void ButtonCloseDialog(int, int window)
{
    runtime::DisableWindow(WindowMain, 0);
    runtime::CloseWindow(window);
}

// A Close button of a window that leaves the main window as it is.
void ButtonCloseWindowOnly(int, int window) { runtime::CloseWindow(window); }

// The find windows are never closed, only hidden.
void ButtonHideWindow(int, int window) { runtime::HideWindow(window, 1); }

// Cancel of the resize window also removes its shortcuts.
void ButtonCancelResize(int, int window)
{
    runtime::DisableWindow(WindowMain, 0);
    runtime::RemoveAllKeyboardShortcuts(window);
    runtime::CloseWindow(window);
}

// Cancel of the free-text options puts back the text the selector field had.
void ButtonCancelFreeText(int, int window)
{
    runtime::SetControlText(ControlSelectFreeText, EditState.FreeTextBefore);
    runtime::DisableWindow(WindowMain, 0);
    runtime::CloseWindow(window);
}

// Typing in the free-text terms copies them into the selector field at once.
void CopyFreeTextTerms(int control, int) { runtime::SetControlText(ControlSelectFreeText, runtime::GetControlText(control)); }

// Cancel of the reference-target window gives the reference window back its input.
void ButtonCancelRefTarget(int, int window)
{
    runtime::DisableWindow(WindowEditReference, 0);
    runtime::CloseWindow(window);
}

// Typing a slide name makes the find button start from the first slide again.
void SlideFindTextChanged(int, int) { runtime::SetControlText(ControlSlideFindGo, LookupText("Btn", "First")); }

// The Close buttons of the deletions journal and the print preview leave their size callback
// behind first (the argument is the window).
void ButtonCloseSizedWindow(int, int window)
{
    runtime::UnbindWindowEvent(runtime::EventKindSizeWindow, window);
    runtime::CloseWindow(window);
}

// The extract's choice of the user-changed records disables the list choice while it is ticked.
void ExtractCopyNewChanged(int control, int)
{
    runtime::DisableControl(ControlExtractList, runtime::GetControlState(control) == 1 ? 1 : 0);
}

// The extract's choice of a list's records enables the list choice when it is ticked.
void ExtractCopyListedChanged(int control, int)
{
    if (runtime::GetControlState(control) == 1)
        runtime::DisableControl(ControlExtractList, 0);
}

// A report file name was typed: the report can be written.
void ReportFileChanged(int, int) { runtime::DisableControl(ControlReportRun, 0); }

const ControlDispatchRow kFrameControlRows[] = {
    {WindowMain, ControlButtonHelp, DispatchAnyType, ButtonOpenHelp, 0},
    {WindowMain, ControlButtonExit, DispatchAnyType, ButtonExitProgram, 0},
    {WindowFindPlant, ControlFindClose, DispatchAnyType, ButtonHideWindow, WindowFindPlant},
    {WindowFindPicture, ControlPicFindClose, DispatchAnyType, ButtonHideWindow, WindowFindPicture},
    {WindowResizePicture, ControlResizeCancel, DispatchAnyType, ButtonCancelResize, WindowResizePicture},
    {WindowPictureDetails, ControlPicDetailsClose, DispatchAnyType, ButtonCloseWindowOnly, WindowPictureDetails},
    {WindowFreeTextOptions, ControlFreeTextCancel, DispatchAnyType, ButtonCancelFreeText, WindowFreeTextOptions},
    {WindowFreeTextOptions, ControlFreeTextTerms, runtime::EventTypeChange, CopyFreeTextTerms, 0},
    {WindowPlantListEdit, ControlListEntryCancel, DispatchAnyType, ButtonCloseDialog, WindowPlantListEdit},
    {WindowManageLists, ControlManageListsClose, DispatchAnyType, ButtonCloseDialog, WindowManageLists},
    {WindowEditReference, ControlRefCancel, DispatchAnyType, ButtonCloseDialog, WindowEditReference},
    {WindowSelectPlant, ControlRefTargetCancel, DispatchAnyType, ButtonCancelRefTarget, WindowSelectPlant},
    {WindowSlideShowControl, ControlSlideFindText, runtime::EventTypeChange, SlideFindTextChanged, 0},
    {WindowOpenDatabase, ControlOpenDbCancel, DispatchAnyType, ButtonCloseDialog, WindowOpenDatabase},
    {WindowConfigOptions, ControlConfigCancel, DispatchAnyType, ButtonCloseWindowOnly, WindowConfigOptions},
    {WindowConfigOptions, ControlConfigHelp, DispatchAnyType, ButtonOpenHelpTopic, TopicProgramConfig},
    {WindowAbout, ControlAboutClose, DispatchAnyType, ButtonCloseAbout, 0},
    {WindowAbout, ControlAboutWebSite, DispatchAnyType, LinkOpenMakerWebSite, 0},
    {WindowAbout, ControlAboutTaglink, DispatchAnyType, LinkOpenTaglink, 0},
    {WindowCompactDatabase, ControlCompactClose, DispatchAnyType, ButtonCloseDialog, WindowCompactDatabase},
    {WindowDeletesLog, ControlDeletesLogClose, DispatchAnyType, ButtonCloseSizedWindow, WindowDeletesLog},
    {WindowPrintPreview, ControlPreviewClose, DispatchAnyType, ButtonCloseSizedWindow, WindowPrintPreview},
    {WindowPrintSelection, ControlPrintSelCancel, DispatchAnyType, ButtonCloseDialog, WindowPrintSelection},
    {WindowExportList, ControlExportListClose, DispatchAnyType, ButtonCloseDialog, WindowExportList},
    {WindowExportList, ControlExportListHelp, DispatchAnyType, ButtonOpenHelpTopic, TopicExportingLists},
    {WindowImportList, ControlImportListClose, DispatchAnyType, ButtonCloseDialog, WindowImportList},
    {WindowImportList, ControlImportListHelp, DispatchAnyType, ButtonOpenHelpTopic, TopicImportingLists},
    {WindowExtract, ControlExtractClose, DispatchAnyType, ButtonCloseDialog, WindowExtract},
    {WindowExtract, ControlExtractHelp, DispatchAnyType, ButtonOpenHelpTopic, TopicExtract},
    {WindowExtract, ControlExtractCopyNew, DispatchAnyType, ExtractCopyNewChanged, 0},
    {WindowExtract, ControlExtractCopyListed, DispatchAnyType, ExtractCopyListedChanged, 0},
    {WindowImportData, ControlImportDataClose, DispatchAnyType, ButtonCloseDialog, WindowImportData},
    {WindowImportData, ControlImportDataHelp, DispatchAnyType, ButtonOpenHelpTopic, TopicImportingPlants},
    {WindowReport, ControlReportClose, DispatchAnyType, ButtonCloseDialog, WindowReport},
    {WindowReport, ControlReportHelp, DispatchAnyType, ButtonOpenHelpTopic, TopicPrinting},
    {WindowReport, ControlReportFile, runtime::EventTypeChange, ReportFileChanged, 0},
};

// ---- Window handlers ----

// The main window was moved: its position is remembered.
void RememberMainWindowPosition(int window)
{
    MainWindowLayout.MainWinX = runtime::WindowX(window);
    MainWindowLayout.MainWinY = runtime::WindowY(window);
}

// The close box of the main window: the exit, which returns when the user keeps the program.
void CloseMainWindow(int) { ExitProgram(0); }

// The close box of the reference-target window gives the reference window back its input.
void CloseSelectPlantWindow(int window)
{
    runtime::DisableWindow(WindowEditReference, 0);
    runtime::CloseWindow(window);
}

// The close boxes of the entry pop-ups suppress the next pop-up once.
void CloseFahrenheitWindow(int window)
{
    SessionState.SkipFahrenheitEntry = 1;
    runtime::CloseWindow(window);
}

void CloseImperialSizeWindow(int window)
{
    SessionState.SkipImperialEntry = 1;
    runtime::CloseWindow(window);
}

// The note pop-up's close box does not close it: the focus goes back to the plant type field.
void FocusPlantTypeField(int) { runtime::SetControlFocus(ControlDataPlantType); }

// The resize window leaves with its shortcuts and gives the main window back its input.
void CloseResizePictureWindow(int window)
{
    runtime::DisableWindow(WindowMain, 0);
    runtime::RemoveAllKeyboardShortcuts(window);
    runtime::CloseWindow(window);
}

// A dialog that disabled the main window gives it back its input as it closes.
void CloseDialogWindow(int window)
{
    runtime::DisableWindow(WindowMain, 0);
    runtime::CloseWindow(window);
}

// The print preview and the deletions journal leave their size callback behind first.
void ClosePrintPreviewWindow(int window)
{
    runtime::UnbindWindowEvent(runtime::EventKindSizeWindow, window);
    runtime::DisableWindow(WindowMain, 0);
    runtime::CloseWindow(window);
}

void CloseDeletesLogWindow(int window)
{
    runtime::UnbindWindowEvent(runtime::EventKindSizeWindow, window);
    runtime::CloseWindow(window);
}

// The generic close command on the dialogs.
void CloseDialogWithShortcuts(int window)
{
    runtime::RemoveAllKeyboardShortcuts(window);
    runtime::CloseWindow(window);
}

void HideDialog(int window) { runtime::HideWindow(window, 1); }

void CloseModalDialogWithShortcuts(int window)
{
    runtime::DisableWindow(WindowMain, 0);
    runtime::RemoveAllKeyboardShortcuts(window);
    runtime::CloseWindow(window);
}

// 1 while the data view is shown with the note pop-up open.
int NotePopupOpenOnDataView()
{
    return SessionState.CurrentView == ViewDataView && runtime::IsWindow(WindowNotePopup);
}

// A click on the main window's own area closes the note pop-up and returns the focus to the
// plant type field.
void CloseNotePopupByClick(int)
{
    runtime::SetControlFocus(ControlDataPlantType);
    PreviousEventControl = 0;
    runtime::CloseWindow(WindowNotePopup);
}

const WindowDispatchRow kFrameWindowRows[] = {
    {runtime::EventKindMoveWindow, WindowMain, RememberMainWindowPosition},
    {runtime::EventKindCloseWindow, WindowMain, CloseMainWindow},
    {runtime::EventKindCloseWindow, WindowSelectPlant, CloseSelectPlantWindow},
    {runtime::EventKindCloseWindow, WindowFahrenheit, CloseFahrenheitWindow},
    {runtime::EventKindCloseWindow, WindowImperialSize, CloseImperialSizeWindow},
    {runtime::EventKindCloseWindow, WindowNotePopup, FocusPlantTypeField},
    {runtime::EventKindCloseWindow, WindowResizePicture, CloseResizePictureWindow},
    {runtime::EventKindCloseWindow, WindowFreeTextOptions, CloseDialogWindow},
    {runtime::EventKindCloseWindow, WindowManageLists, CloseDialogWindow},
    {runtime::EventKindCloseWindow, WindowPlantListEdit, CloseDialogWindow},
    {runtime::EventKindCloseWindow, WindowEditReference, CloseDialogWindow},
    {runtime::EventKindCloseWindow, WindowPictureDetails, CloseDialogWindow},
    {runtime::EventKindCloseWindow, WindowOpenDatabase, CloseDialogWindow},
    {runtime::EventKindCloseWindow, WindowAbout, CloseDialogWindow},
    {runtime::EventKindCloseWindow, WindowConfigOptions, CloseDialogWindow},
    {runtime::EventKindCloseWindow, WindowCompactDatabase, CloseDialogWindow},
    {runtime::EventKindCloseWindow, WindowPrintSelection, CloseDialogWindow},
    {runtime::EventKindCloseWindow, WindowImportList, CloseDialogWindow},
    {runtime::EventKindCloseWindow, WindowExportList, CloseDialogWindow},
    {runtime::EventKindCloseWindow, WindowImportData, CloseDialogWindow},
    {runtime::EventKindCloseWindow, WindowExtract, CloseDialogWindow},
    {runtime::EventKindCloseWindow, WindowReport, CloseDialogWindow},
    {runtime::EventKindCloseWindow, WindowPrintPreview, ClosePrintPreviewWindow},
    {runtime::EventKindCloseWindow, WindowDeletesLog, CloseDeletesLogWindow},
    {runtime::EventKindRightClick, WindowMain, CloseNotePopupByClick, NotePopupOpenOnDataView},
    {runtime::EventKindLeftClick, WindowMain, CloseNotePopupByClick, NotePopupOpenOnDataView},
    {runtime::EventKindTimer, TimerSplash, HandleSplashTimer},
    {DispatchCloseDialog, WindowAbout, CloseDialogWithShortcuts},
    {DispatchCloseDialog, WindowFindPlant, HideDialog},
    {DispatchCloseDialog, WindowFindPicture, HideDialog},
    {DispatchCloseDialog, WindowConfigOptions, CloseDialogWithShortcuts},
    {DispatchCloseDialog, WindowEditReference, CloseModalDialogWithShortcuts},
    {DispatchCloseDialog, WindowPlantListEdit, CloseModalDialogWithShortcuts},
    {DispatchCloseDialog, WindowNotePopup, CloseDialogWithShortcuts},
};

}  // namespace

void AddFrameDispatchRows()
{
    AddMenuDispatchRows(kFrameMenuRows);
    AddControlDispatchRows(kFrameControlRows);
    AddWindowDispatchRows(kFrameWindowRows);
}
