// Window 9, the data import window, and the handlers of its controls.
#include "exchange/import_window.h"

#include "database/database_connections.h"
#include "database/files_in_use.h"
#include "database/kind_stamp.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "exchange/exchange_numbers.h"
#include "exchange/import_driver.h"
#include "exchange/import_rules.h"
#include "frame/context_help.h"
#include "frame/control_dispatch.h"
#include "frame/control_helpers.h"
#include "frame/event_loop.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/open_main_database.h"
#include "frame/program_state.h"
#include "frame/title_banner.h"
#include "frame/window_numbers.h"
#include "platform/files.h"
#include "platform/text_utf8.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/keys.h"
#include "runtime/requesters.h"
#include "runtime/shortcuts.h"
#include "runtime/windows.h"

#include <string>

namespace {

constexpr int WindowWidth = 800;
// The lowest controls are the buttons of BuildActionsAndButtons, which end at 486 + 26 = 512, so 8
// units remain below them.
constexpr int WindowHeight = 520;
constexpr int BannerWidth = 580;
constexpr int BannerHeight = 25;
constexpr int ProgressRange = 10000;
constexpr const char* HelpTopic = "html\\importingplants.htm";

// The banner image of the open window (-1 while none).
int bannerImage = -1;

// One picture library row: its check box, path field and Change button.
struct LibraryRow {
    int check, path, change;
};
// The position in this table is the library's place: row 0 takes the first caption key in
// BuildSourceChoice and column DB1 in OfferSourceLibraries, row 1 the second and DB2, row 2 the
// third and DB3. Reordering the rows would attach paths to the wrong libraries.
constexpr LibraryRow kLibraryRows[] = {
    {ControlImportLib1Check, ControlImportLib1Path, ControlImportLib1Change},
    {ControlImportLib2Check, ControlImportLib2Path, ControlImportLib2Change},
    {ControlImportLib3Check, ControlImportLib3Path, ControlImportLib3Change},
};

// The mode options in their order on screen, with the mode each stands for.
struct ModeOption {
    int control, mode;
    const char* key;
};
// BuildActionsAndButtons creates the options from this table and ChosenImportMode reads them back
// through it, so a new mode needs one row here and room in the frame.
constexpr ModeOption kModeOptions[] = {
    {ControlImportOnlyNew, ImportModeOnlyNew, "ImportOnlyNew"},
    {ControlImportNewer, ImportModeNewer, "ImportNewer"},
    {ControlImportUserModProtect, ImportModeProtectUser, "ImportUserModProtect"},
    {ControlImportUserModAsk, ImportModeAskUser, "ImportUserModAsk"},
    {ControlImportAll, ImportModeAll, "ImportAll"},
};

// The controls that stay disabled until a source is recognised as a main database.
constexpr int kSourceDependent[] = {ControlImportAssociatedLabel, ControlImportLib1Check, ControlImportLib2Check,
                                    ControlImportLib3Check,       ControlImportDeletes,   ControlImportLib1Path,
                                    ControlImportLib2Path,        ControlImportLib3Path,  ControlImportLib1Change,
                                    ControlImportLib2Change,      ControlImportLib3Change};

// 1 when `path` is one of the program's open files; then the user is told so.
int RefuseOwnFile(const std::string& path)
{
    // Both file choosers call this before they touch a control, so a refused file leaves the
    // window as it was.
    if (!IsFileInUse(path))
        return 0;
    runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "ImportSelf"), runtime::MessageIconError);
    return 1;
}

// The frame of the open files with the main database and the three library captions.
void BuildCurrentFiles()
{
    runtime::CreateFrame(ControlImportCurrentFrame, 10, 35, 780, 110, "");
    runtime::CreateText(runtime::FreeNumber, 20, 48, 760, 30, LookupText("ImportFV", "Current"));
    runtime::CreateText(runtime::FreeNumber, 30, 80, 740, 15, DatabaseFiles.PlantDataBase);
    const std::string* libraries[] = {&DatabaseFiles.PictureLib1, &DatabaseFiles.PictureLib2, &DatabaseFiles.PictureLib3};
    // The captions stand at 95, 110 and 125, below the main database at 80; the last ends at 140,
    // inside the frame that ends at 145.
    for (int n = 1; n <= 3; ++n)
        runtime::CreateText(runtime::FreeNumber, 30, 80 + 15 * n, 740, 15, FormatLibraryFileCaption(n, *libraries[n - 1]));
}

// The frame of the source choice with its three library rows.
void BuildSourceChoice()
{
    runtime::CreateFrame(ControlImportSourceFrame, 10, 150, 780, 145, LookupText("ImportList", "ChooseSource"));
    runtime::CreateText(runtime::FreeNumber, 20, 172, 95, 20, LookupText("ImportList", "SelectSource"));
    runtime::CreateTextField(ControlImportSourcePath, 120, 170, 560, 21, "");
    runtime::CreateButton(ControlImportBrowse, 690, 169, 90, 23, LookupText("Btn", "Browse"));
    runtime::CreateText(ControlImportAssociatedLabel, 20, 198, 400, 18, LookupText("ImportFV", "Associated"));
    const char* keys[] = {"piclib_1st", "piclib_2nd", "piclib_link"};
    for (int i = 0; i < 3; ++i) {
        // The rows start at 218, 242 and 266. The button is 23 high and the field 21, so the
        // button starts one unit higher to stay centred on the field.
        const int y = 218 + 24 * i;
        runtime::CreateCheckBox(kLibraryRows[i].check, 20, y, 65, 20, LookupText("Pic", keys[i]));
        runtime::CreateTextField(kLibraryRows[i].path, 90, y, 590, 21, "");
        runtime::CreateButton(kLibraryRows[i].change, 690, y - 1, 90, 23, LookupText("Btn", "Change"));
    }
}

// The frame of the modes, the deletions box, the progress bar, the texts and the buttons.
void BuildActionsAndButtons()
{
    runtime::CreateFrame(ControlImportActionsFrame, 10, 300, 780, 150, LookupText("ImportFV", "Actions"));
    int y = 318;
    // The five options take 318 to 402 in steps of 21 and leave y at 423. The deletions box then
    // stands at 427 and ends at 447, just inside the frame that ends at 450; a sixth option would
    // need a taller frame.
    for (const ModeOption& option : kModeOptions) {
        runtime::CreateOption(option.control, 20, y, 760, 20, LookupText("ImportFV", option.key));
        y += 21;
    }
    runtime::CreateCheckBox(ControlImportDeletes, 20, y + 4, 760, 20, LookupText("ImportFV", "ImportDeletes"));
    // The bar is created here but OpenImportDatabaseWindow hides it, and choosing a source sets it
    // back to 0 and hides it again.
    runtime::CreateProgressBar(ControlImportProgress, 10, 456, 780, 16, 0, ProgressRange, runtime::ProgressBarSmooth);
    runtime::CreateText(ControlImportStatusText, 10, 476, 455, 18, "");
    runtime::CreateText(ControlImportResultText, 10, 496, 455, 18, "");
    runtime::CreateButton(ControlImportNow, 470, 486, 100, 26, LookupText("ImportList", "ImportNow"));
    runtime::CreateButton(ControlImportHelp, 580, 486, 100, 26, UppercaseFirstChar(LookupText("Btn", "help")));
    runtime::CreateButton(ControlImportClose, 690, 486, 100, 26, LookupText("Btn", "Close"));
}

// Resets the library rows and the deletions box: disabled, unchecked, empty.
void ResetSourceDependentControls()
{
    // Everything is switched off first, so that OfferSourceLibraries only has to enable what the
    // new source really provides and nothing of a previous source stays.
    for (int control : kSourceDependent)
        runtime::DisableControl(control, 1);
    for (const LibraryRow& row : kLibraryRows) {
        runtime::SetControlText(row.path, "");
        runtime::SetControlState(row.check, 0);
    }
    runtime::SetControlState(ControlImportDeletes, 0);
}

// 1 when the plain SQLite file open as the import source has a table named Control.
int SourceHasControlTable()
{
    const ScopedStatement query(DbImportSource, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;");
    int found = 0;
    // The search stops at the first match. The comparison is exact, so a table named "control"
    // does not count.
    while (query >= 0 && !found && StepStatement(query) == 1)
        found = StatementColumnText(query, 0) == "Control";
    return found;
}

// Offers the library files named by the control row of the source open as the import source,
// and the deletions box.
void OfferSourceLibraries()
{
    // Only the control row numbered 1 is read. If it is missing or the query fails, the library
    // rows stay disabled, but the deletions box is still offered.
    const ScopedStatement query(DbImportSource, "SELECT DB1,DB2,DB3 FROM Control WHERE CtrlNum = 1;");
    if (query >= 0 && StepStatement(query) == 1) {
        for (int i = 0; i < 3; ++i) {
            const std::string path = StatementColumnText(query, i);
            // The path is shown even when its file cannot be used, so the user can see what the
            // source refers to; the row then stays disabled and unchecked.
            runtime::SetControlText(kLibraryRows[i].path, path);
            // Each library is judged by itself: if DB1 and DB3 name files with content and DB2 is
            // empty, rows 1 and 3 are offered and row 2 is not.
            if (path.empty() || platform::FileSize(path) <= 0)
                continue;
            // The label is shared by the three rows, so it is enabled as soon as one library is
            // usable; enabling it again for the next one changes nothing.
            for (int control : {kLibraryRows[i].check, kLibraryRows[i].path, kLibraryRows[i].change,
                                ControlImportAssociatedLabel})
                runtime::DisableControl(control, 0);
            runtime::SetControlState(kLibraryRows[i].check, 1);
        }
    }
    runtime::DisableControl(ControlImportDeletes, 0);
}

// Recognises the source file at `path` (existing, not empty). Returns 0 when it is no database of
// the program (the user was told), else 1.
int RecogniseSourceFile(const std::string& path)
{
    const int kind = ReadDatabaseFileKind(path);
    // Only an unknown kind is refused here. A known kind that is neither plain nor main returns 1
    // as well, but without any libraries or deletions offered.
    if (kind == DatabaseKindUnknown) {
        runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "ImportFileErr"), runtime::MessageIconError);
        return 0;
    }
    OpenDatabases[4] = 0;
    if (kind == DatabaseKindPlain || kind == DatabaseKindMain) {
        // The source is opened read-only and just long enough to read its control row.
        OpenDatabases[4] = OpenReadOnlyDatabaseConnection(DbImportSource, path);
        // A plain SQLite file carries no proof that it is a main database, so it must also have a
        // Control table; a file of the main kind is accepted without that test.
        if (OpenDatabases[4] && kind == DatabaseKindPlain)
            OpenDatabases[4] = SourceHasControlTable();
        if (OpenDatabases[4])
            OfferSourceLibraries();
        // Closed again before returning, and the entry in OpenDatabases goes back to 0 with it, so
        // choosing a file leaves no connection open and the next choice starts afresh.
        CloseDatabaseConnection(DbImportSource);
        OpenDatabases[4] = 0;
    }
    return 1;
}

}  // namespace

void OpenImportDatabaseWindow()
{
    // If the window cannot be opened, the handler leaves before it disables the main window;
    // otherwise the user would be left with a main window that takes no input.
    if (!runtime::OpenWindow(WindowImportData, 0, 0, WindowWidth, WindowHeight, LookupText("ImportFV", "WinTitle"),
                             runtime::WindowSystemMenu | runtime::WindowScreenCentered, WindowMain))
        return;
    runtime::UseWindowControls(WindowImportData);
    bannerImage = CreateTitleBannerImage(LookupText("ImportFV", "Title"), BannerWidth, BannerHeight);
    runtime::CreateImageControl(ControlImportBanner, 10, 5, BannerWidth, BannerHeight, bannerImage);
    BuildCurrentFiles();
    BuildSourceChoice();
    BuildActionsAndButtons();
    // This has to follow the three build functions, since it works on controls they create.
    ResetSourceDependentControls();
    // There is no source yet; ChooseImportSourceFile enables the button.
    runtime::DisableControl(ControlImportNow, 1);
    runtime::HideControl(ControlImportProgress, 1);
    // The preselected mode updates from newer source rows but keeps the rows that the user
    // changed.
    runtime::SetControlState(ControlImportUserModProtect, 1);
    // While the import window is open the main window takes no input, so the user cannot edit
    // plants there meanwhile. CloseImportDatabaseWindow lifts this.
    runtime::DisableWindow(WindowMain, 1);
    runtime::AddKeyboardShortcut(WindowImportData, runtime::KeyF1, MenuContextHelp);
}

void ChooseImportSourceFile()
{
    const std::string path = runtime::OpenFileRequester(LookupText("ImportList", "FileOpenTitle"), "",
                                                        "Florivane database (*.gvb2)|*.gvb2|All files(*.*)|*.*");
    // An empty path means that no file was chosen; the test comes first so that RefuseOwnFile is
    // not asked about it.
    if (path.empty() || RefuseOwnFile(path))
        return;
    runtime::SetControlText(ControlImportSourcePath, path);
    // The reset must come before the recognition, which fills the library rows and ticks the
    // boxes; the other way round it would wipe what was just offered.
    ResetSourceDependentControls();
    if (platform::FileSize(path) > 0 && !RecogniseSourceFile(path))
        return;
    runtime::DisableControl(ControlImportNow, 0);
    // The progress and texts of an import already run in this window belong to the former source,
    // so they are cleared for the new one.
    runtime::SetControlState(ControlImportProgress, 0);
    runtime::HideControl(ControlImportProgress, 1);
    runtime::SetControlText(ControlImportStatusText, "");
    runtime::SetControlText(ControlImportResultText, "");
}

void ChooseImportPictureLibrary(int button)
{
    const std::string path = runtime::OpenFileRequester(
        LookupText("ImportList", "FileOpenTitle"), "",
        "Florivane " + LookupText("Pic", "PictureLibrary") + " (*.gvb2)|*.gvb2|All files(*.*)|*.*");
    if (path.empty() || RefuseOwnFile(path))
        return;
    // The three Change buttons share this handler, and the button number picks the row. Only the
    // path text changes; the check box keeps its state.
    for (const LibraryRow& row : kLibraryRows)
        if (row.change == button)
            runtime::SetControlText(row.path, path);
}

void ToggleImportLibrary(int box)
{
    for (const LibraryRow& row : kLibraryRows) {
        if (row.check != box)
            continue;
        // The flag is inverted because DisableControl takes 1 for off. The check box itself is
        // left enabled, so the user can tick it again, and the path text stays for that case.
        const int disable = runtime::GetControlState(box) ? 0 : 1;
        runtime::DisableControl(row.path, disable);
        runtime::DisableControl(row.change, disable);
    }
}

void CloseImportDatabaseWindow()
{
    // The main window is enabled before this one closes; on Windows, closing a window whose owner
    // is still disabled can pass the focus to another program.
    runtime::DisableWindow(WindowMain, 0);
    runtime::RemoveAllKeyboardShortcuts(WindowImportData);
    runtime::CloseWindow(WindowImportData);
    // The image is freed after the window is closed, because the banner control shows it until
    // then. The -1 set afterwards keeps a second call from freeing the same number again.
    if (bannerImage >= 0 && runtime::IsImage(bannerImage))
        runtime::FreeImage(bannerImage);
    bannerImage = -1;
}

int ChosenImportMode()
{
    for (const ModeOption& option : kModeOptions)
        if (runtime::GetControlState(option.control))
            return option.mode;
    // Reached only when no option is set; the result is then the mode that changes no existing
    // row.
    return ImportModeOnlyNew;
}

namespace {

// Opens the help file at the import window's page.
void OpenImportHelp()
{
    OpenHelpFile(HelpTopic);
}

// The close box of the import window.
void CloseImportWindowBox(int)
{
    // The close box takes the same way out as the Close button, so the main window is enabled
    // again in both cases.
    CloseImportDatabaseWindow();
}

}  // namespace

void AddImportWindowRows()
{
    static const MenuDispatchRow menuRows[] = {
        {MenuImportData, OpenImportDatabaseWindow, 0},
    };
    // Handlers that serve several controls, such as ToggleImportLibrary, receive the number of the
    // control and find their row in kLibraryRows by it. A new control of this window does nothing
    // until it has a row here.
    static const ControlDispatchRow controlRows[] = {
        {WindowImportData, ControlImportBrowse, DispatchAnyType, ChooseImportSourceFile, 0},
        {WindowImportData, ControlImportLib1Change, DispatchAnyType, ChooseImportPictureLibrary, 0},
        {WindowImportData, ControlImportLib2Change, DispatchAnyType, ChooseImportPictureLibrary, 0},
        {WindowImportData, ControlImportLib3Change, DispatchAnyType, ChooseImportPictureLibrary, 0},
        {WindowImportData, ControlImportClose, DispatchAnyType, CloseImportDatabaseWindow, 0},
        {WindowImportData, ControlImportHelp, DispatchAnyType, OpenImportHelp, 0},
        {WindowImportData, ControlImportNow, DispatchAnyType, ImportFromDatabaseFile, 0},
        {WindowImportData, ControlImportLib1Check, DispatchAnyType, ToggleImportLibrary, 0},
        {WindowImportData, ControlImportLib2Check, DispatchAnyType, ToggleImportLibrary, 0},
        {WindowImportData, ControlImportLib3Check, DispatchAnyType, ToggleImportLibrary, 0},
    };
    static const WindowDispatchRow windowRows[] = {
        {runtime::EventKindCloseWindow, WindowImportData, CloseImportWindowBox},
    };
    // The window's handlers are reached through these three tables, so this has to run before the
    // menu entry can open the window.
    AddMenuDispatchRows(menuRows);
    AddControlDispatchRows(controlRows);
    AddWindowDispatchRows(windowRows);
}
