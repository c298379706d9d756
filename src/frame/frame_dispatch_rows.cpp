// The frame's rows of the dispatch tables, in the order of the program's dispatch.
#include "frame/frame_dispatch_rows.h"

#include "frame/about_window.h"
#include "frame/context_help.h"
#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/exit_program.h"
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

const ControlDispatchRow kFrameControlRows[] = {
    {WindowMain, ControlButtonHelp, DispatchAnyType, ButtonOpenHelp, 0},
    {WindowMain, ControlButtonExit, DispatchAnyType, ButtonExitProgram, 0},
    {WindowAbout, ControlAboutClose, DispatchAnyType, ButtonCloseAbout, 0},
    {WindowAbout, ControlAboutWebSite, DispatchAnyType, LinkOpenMakerWebSite, 0},
    {WindowAbout, ControlAboutTaglink, DispatchAnyType, LinkOpenTaglink, 0},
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
