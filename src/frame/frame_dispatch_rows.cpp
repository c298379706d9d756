// The frame's rows of the dispatch tables, in the order of the program's dispatch (the About
// window, the options window, the open-database dialog and the compaction window add their own).
#include "frame/frame_dispatch_rows.h"

#include "frame/about_window.h"
#include "frame/compact_window.h"
#include "frame/context_help.h"
#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/exit_program.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/open_database_dialog.h"
#include "frame/options_window.h"
#include "frame/program_state.h"
#include "frame/splash_window.h"
#include "frame/window_numbers.h"
#include "runtime/events.h"
#include "runtime/windows.h"

namespace {

const char* const GlossaryTopic = "html\\glossary.htm";

// ---- Menu handlers ----

constexpr int ExitWithoutRestart = 0;

// The glossary page and the start page of the help file.
void OpenGlossary() { OpenHelpFile(GlossaryTopic); }
void OpenHelpStartPage() { OpenHelpFile(""); }

const MenuDispatchRow kFrameMenuRows[] = {
    {MenuAbout, ShowAboutWindow, 0},
    {MenuCloseDialog, CloseActiveDialog, 0},
    {MenuCopy, CopyFocusedText, 0},
    {MenuCut, CutToClipboard, 0},
    {MenuExit, ExitProgram, ExitWithoutRestart},
    {MenuGlossary, OpenGlossary, 0},
    {MenuHelp, OpenHelpStartPage, 0},
    {MenuContextHelp, OpenContextHelp, 0},
    {MenuTextCopy, CopyFocusedText, 0},
    {MenuSelectText, SelectFocusedText, 0},
    {MenuPaste, PasteToActiveControl, 0},
    {MenuMarrowickWebSite, OpenMakerWebSite, 0},
};

// ---- Window handlers ----

// The main window was moved: its position is remembered.
void RememberMainWindowPosition(int window)
{
    MainWindowLayout.MainWinX = runtime::WindowX(window);
    MainWindowLayout.MainWinY = runtime::WindowY(window);
}

// The close box of the main window: the exit, which returns when the user keeps the program.
void CloseMainWindow() { ExitProgram(ExitWithoutRestart); }

const WindowDispatchRow kFrameWindowRows[] = {
    {runtime::EventKindMoveWindow, WindowMain, RememberMainWindowPosition},
    {runtime::EventKindCloseWindow, WindowMain, CloseMainWindow},
    {runtime::EventKindTimer, TimerSplash, HandleSplashTimer},
};

}  // namespace

void AddFrameDispatchRows()
{
    AddMenuDispatchRows(kFrameMenuRows);
    AddWindowDispatchRows(kFrameWindowRows);
    AddAboutWindowRows();
    AddConfigWindowRows();
    AddOpenDatabaseDialogRows();
    AddCompactWindowRows();
}

const Subsystem FrameSubsystem = {
    .name = "frame",
    .addDispatchRows = AddFrameDispatchRows,
};
