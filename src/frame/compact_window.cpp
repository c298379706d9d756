// The compaction window and the compacting of the database files.
#include "frame/compact_window.h"

#include "database/database_connections.h"
#include "frame/control_dispatch.h"
#include "frame/dialog_rows.h"
#include "frame/event_loop.h"
#include "frame/exit_program.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/open_main_database.h"
#include "frame/program_state.h"
#include "frame/subsystem.h"
#include "frame/switch_databases.h"
#include "frame/window_numbers.h"
#include "platform/file_paths.h"
#include "platform/files.h"
#include "platform/text_utf8.h"
#include "runtime/controls.h"
#include "runtime/cursors.h"
#include "runtime/events.h"
#include "runtime/keys.h"
#include "runtime/requesters.h"
#include "runtime/shortcuts.h"
#include "runtime/windows.h"

#include <cmath>

namespace {

// Shows the database files in a dialog that blocks the main window and, on Compact Now, vacuums
// them one after another. The main file is vacuumed on its open connection, then closed; libraries
// that were detached beforehand are each opened on a connection of their own. Afterwards the main
// database is reopened and the subsystems are refilled, or the program ends if that fails. One
// number, 0 for the main file and 1 to 3 for the libraries, selects the path, the connection and
// the status row throughout.
constexpr int WindowWidth = 640;
constexpr int StatusWidth = 114;  // a file's result at its widest, a two-digit reduction, in the window's font
constexpr int WindowHeight = 250;
constexpr int StatusRed = 255;          // RGB 255, 0, 0
// Red is the lowest byte of a colour and blue the third: 255 * 65536 = 16711680.
constexpr int StatusBlue = 16711680;    // RGB 0, 0, 255

// What each file of the job shows and says: its status control and its failure text.
struct CompactRow {
    int status;
    const char* failureKey;
};

// Indexed by file number, so the order of the rows must not change.
const CompactRow kRows[] = {
    {ControlCompactMainStatus, "CompactErrMain"},
    {ControlCompactLib1Status, "CompactLibErr1"},
    {ControlCompactLib2Status, "CompactLibErr2"},
    {ControlCompactLib3Status, "CompactLibErr3"},
};

// The path of the file of `number` (0 main, 1 to 3 library) as the program uses it.
std::string RowFile(int number)
{
    // The main file is kept apart from the libraries, so number 0 has to be caught before
    // LibraryFilePath is asked.
    const std::string& path = number == 0 ? DatabaseFiles.PlantDataBase : LibraryFilePath(number);
    return platform::ResolveProgramPath(platform::TrimBlanks(path));
}

// The title of the window and of its messages.
std::string CompactTitle() { return LookupText("Config", "CompactDatabase"); }

// The cursor of the window and of its Compact Now button.
void SetJobCursors(int cursor)
{
    runtime::SetWindowCursor(WindowCompactDatabase, cursor);
    runtime::SetControlCursor(ControlCompactNow, cursor);
}

// Compacts every library kept in a file of its own, each opened on its own connection; a file
// that cannot be opened is skipped without a message.
void CompactLibraryFiles(const int (&attached)[4])
{
    // SQLite's plain VACUUM rebuilds only a connection's main database, not files attached to it,
    // which is why each library is opened by itself.
    for (int n = 1; n <= 3; ++n) {
        if (!attached[n])
            continue;
        if (OpenDatabaseConnection(n, RowFile(n)))
            VacuumDatabase(n);
        // Runs whether or not the file could be opened, so the number is released before the next
        // library's turn.
        CloseDatabaseConnection(n);
    }
}

// Close: the window closes and the main window takes input again.
void CloseCompactWindow() { CloseModalDialog(WindowCompactDatabase); }

}  // namespace

std::string FormatCompactReduction(std::int64_t before, std::int64_t after)
{
    // A size of 0 would divide by zero and a negative size is no measurement, so both give the
    // plain text for done.
    if (before <= 0 || after < 0)
        return LookupText("Config", "CompactDone");
    // 8000 bytes before and 6990 after give 12.625, which lround makes 13 for the text.
    const float reduction = static_cast<float>(before - after + 0) / static_cast<float>(before) * 100.0f;
    return LookupText("Config", "ReducedBy") + " " + std::to_string(std::lround(reduction)) + "%";
}

int VacuumDatabase(int number)
{
    const CompactRow& row = kRows[number];
    const std::string file = RowFile(number);
    // Measured before the command runs, because VACUUM rewrites the file and the old size is then
    // gone.
    const std::int64_t before = platform::FileSize(file);
    runtime::SetControlColour(row.status, runtime::ColourFront, StatusRed);
    runtime::SetControlText(row.status, LookupText("Config", "Vacuuming"));
    // The job runs inside this call without returning to the event loop, so the status has to be
    // painted now to be seen while it lasts.
    runtime::RepaintNow();
    if (!RunDatabaseUpdate(number, "VACUUM;")) {
        runtime::MessageRequester(CompactTitle(), LookupText("Msg", row.failureKey) + "\r\n\r\n" + DatabaseErrorText(number),
                                  runtime::MessageButtonsOk | runtime::MessageIconError);
        return 0;
    }
    runtime::SetControlText(row.status, FormatCompactReduction(before, platform::FileSize(file)));
    runtime::SetControlColour(row.status, runtime::ColourFront, StatusBlue);
    runtime::RepaintNow();
    return 1;
}

void OpenCompactDatabaseWindow()
{
    // Asked before anything is shown: if a subsystem refuses to let the files close, the window
    // does not open.
    if (!SubsystemsAllowFilesClose())
        return;
    if (!runtime::OpenWindow(WindowCompactDatabase, 0, 0, WindowWidth, WindowHeight, CompactTitle(),
                             runtime::WindowSystemMenu | runtime::WindowScreenCentered, WindowMain))
        return;
    // Done only after the window has opened, since otherwise a failed opening would leave the main
    // window without input.
    runtime::DisableWindow(WindowMain, 1);
    runtime::UseWindowControls(WindowCompactDatabase);
    runtime::CreateFrame(ControlCompactFrame, 10, 5, 620, 120, "");
    runtime::CreateText(ControlCompactFilesTitle, 15, 15, 500, 20, LookupText("Config", "CurrentDBFiles"));
    runtime::CreateText(ControlCompactMainFile, 20, 35, 490, 20, DatabaseFiles.PlantDataBase, runtime::TextOneLine);
    // Entry 0 is the main file's line, created above; it is here so that the index equals the file
    // number.
    const int fileLines[] = {ControlCompactMainFile, ControlCompactLib1File, ControlCompactLib2File, ControlCompactLib3File};
    for (int n = 1; n <= 3; ++n)
        runtime::CreateText(fileLines[n], 20, 35 + 20 * n, 490, 20, FormatLibraryFileCaption(n, LibraryFilePath(n)),
                            runtime::TextOneLine);
    // Status n sits on the line of file n, at y = 35, 55, 75 and 95, and starts empty until that
    // file's turn comes.
    for (int n = 0; n <= 3; ++n) {
        runtime::CreateText(kRows[n].status, 510, 35 + 20 * n, StatusWidth, 20, "");
        runtime::SetControlColour(kRows[n].status, runtime::ColourFront, StatusRed);
    }
    runtime::CreateText(runtime::FreeNumber, 15, 140, 600, 60,
                        LookupText("Config", "Compact-1") + "\r\n\r\n" + LookupText("Config", "Compact-2"));
    runtime::CreateButton(ControlCompactNow, 245, 210, 150, 30, LookupText("Btn", "CompactNow"));
    runtime::CreateButton(ControlCompactClose, 520, 218, 110, 24, LookupText("Btn", "Close"));
    runtime::AddKeyboardShortcut(WindowCompactDatabase, runtime::KeyF1, MenuContextHelp);
    runtime::ActivateWindow(WindowCompactDatabase);
}

int CompactDatabase()
{
    SetJobCursors(runtime::CursorWait);
    runtime::BeginWaitCursor();
    // The current plant is saved while the main database is still open and the subsystems have not
    // been closed.
    SaveCurrentPlantInControlRow();
    CloseSubsystemsBeforeFilesClose(FilesCompact);
    int attached[4] = {};
    for (int n = 1; n <= 3; ++n)
        attached[n] = OpenDatabases[n] && DetachLibraryFile(n);
    // The Close button is blocked for the length of the job, because the status controls in this
    // window are written to until it ends.
    runtime::DisableControl(ControlCompactClose, 1);
    runtime::RepaintNow();
    // The result is not looked at: after a failure, which VacuumDatabase reports itself, the
    // libraries are still compacted and the database is reopened.
    VacuumDatabase(0);
    // The subsystems are told before the connection closes, while it can still be used.
    NotifySubsystemsOfDatabaseClose(DbMain);
    CloseDatabaseConnection(DbMain);
    CompactLibraryFiles(attached);
    // Cursor and button are restored before the reopening, so that a failure message does not
    // appear under the wait cursor.
    runtime::EndWaitCursor();
    SetJobCursors(runtime::CursorDefault);
    runtime::DisableControl(ControlCompactClose, 0);
    if (!OpenMainDatabase()) {
        runtime::MessageRequester(CompactTitle(), LookupText("Msg", "CompactReopenError"),
                                  runtime::MessageButtonsOk | runtime::MessageIconError);
        // Without its main database the program cannot go on, so it ends after the message.
        EndProgram();
    }
    // Read again from the reopened file before the subsystems refill. The refill gets the same
    // FilesCompact reason as the closing above.
    ReadControlRecord();
    RefillSubsystemsAfterFilesOpen(FilesCompact);
    return 0;
}

void AddCompactWindowRows()
{
    static const ControlDispatchRow controlRows[] = {
        {WindowCompactDatabase, ControlCompactNow, DispatchAnyType, CompactDatabase, 0},
        {WindowCompactDatabase, ControlCompactClose, DispatchAnyType, CloseCompactWindow, 0},
    };
    static const MenuDispatchRow menuRows[] = {
        {MenuCompactDatabase, OpenCompactDatabaseWindow, 0},
    };
    // The close box goes straight to CloseModalDialog, which the Close button reaches through
    // CloseCompactWindow.
    static const WindowDispatchRow windowRows[] = {
        {runtime::EventKindCloseWindow, WindowCompactDatabase, CloseModalDialog},
    };
    AddControlDispatchRows(controlRows);
    AddMenuDispatchRows(menuRows);
    AddWindowDispatchRows(windowRows);
}
