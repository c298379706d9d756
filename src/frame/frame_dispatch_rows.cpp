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
    {MenuMarrowickWebSite, MenuOpenMakerWebSite, 0},
};

// ---- Control handlers ----

void ButtonCloseAbout(int, int) { CloseAboutWindow(); }
void LinkOpenMakerWebSite(int, int) { OpenMakerWebSite(); }
void LinkOpenTaglink(int, int) { OpenTaglink(); }

const ControlDispatchRow kFrameControlRows[] = {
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

// A dialog that disabled the main window gives it back its input as it closes.
void CloseDialogWindow(int window)
{
    runtime::DisableWindow(WindowMain, 0);
    runtime::CloseWindow(window);
}

// The generic close command on the dialogs.
void CloseDialogWithShortcuts(int window)
{
    runtime::RemoveAllKeyboardShortcuts(window);
    runtime::CloseWindow(window);
}

const WindowDispatchRow kFrameWindowRows[] = {
    {runtime::EventKindMoveWindow, WindowMain, RememberMainWindowPosition},
    {runtime::EventKindCloseWindow, WindowMain, CloseMainWindow},
    {runtime::EventKindCloseWindow, WindowAbout, CloseDialogWindow},
    {runtime::EventKindTimer, TimerSplash, HandleSplashTimer},
    {DispatchCloseDialog, WindowAbout, CloseDialogWithShortcuts},
};

}  // namespace

void AddFrameDispatchRows()
{
    AddMenuDispatchRows(kFrameMenuRows);
    AddControlDispatchRows(kFrameControlRows);
    AddWindowDispatchRows(kFrameWindowRows);
}

const Subsystem FrameSubsystem = {
    .name = "frame",
    .addDispatchRows = AddFrameDispatchRows,
};
