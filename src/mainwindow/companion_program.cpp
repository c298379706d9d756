// The Keyvella command: find the companion keyboard's window or start its program file.
#include "mainwindow/companion_program.h"

#include <string>

#include "frame/language_table.h"
#include "frame/program_state.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/processes.h"
#include "platform/special_folders.h"
#include "platform/x11_windows.h"
#include "runtime/requesters.h"
#include "runtime/windows.h"

namespace {

constexpr int FoundWindowPauseMs = 50;
constexpr int ActivateWaitMs = 500;

// The title of the main window, which the companion program is told to type into.
const char* const MainWindowTitle = "Florivane";

}  // namespace

void StartKeyvella()
{
    platform::X11Window window = platform::FindWindowByTitle("Keyvella", 0);
    if (window == 0)
        window = platform::FindWindowByTitle("Keyvella Pro", 0);
    if (window != 0) {
        // A keyboard hidden in the notification area has no mapped window until it is shown.
        platform::ShowX11Window(window, ActivateWaitMs);
        platform::BringWindowToFront(window, ActivateWaitMs);
        SessionState.CompanionProgram = 0;
        platform::SleepMilliseconds(FoundWindowPauseMs);
        return;
    }
    const std::string program = platform::ProgramFolder() + CompanionProgramFile;
    if (platform::IsRunnableFile(program)) {
        // The process kept before has ended (its window is gone): reap it before it is forgotten.
        if (SessionState.CompanionProgram > 0)
            platform::IsProcessRunning(static_cast<int>(SessionState.CompanionProgram));
        const int pid = platform::StartProcess(program, {MainWindowTitle});
        SessionState.CompanionProgram = pid > 0 ? pid : 0;
        if (pid > 0)
            return;
    }
    runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "KeyvellaErr"),
                              runtime::MessageButtonsOk | runtime::MessageIconWarning);
}
