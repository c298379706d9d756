// The plant-list export window (see list_export_window.h). Opened by the File menu's export
// command; the list panel enables that command while it is shown.
#include "lists/list_export_window.h"

#include "database/database_connections.h"
#include "database/files_in_use.h"
#include "frame/own_files.h"
#include "frame/context_help.h"
#include "frame/control_dispatch.h"
#include "frame/control_helpers.h"
#include "frame/dialog_rows.h"
#include "frame/event_loop.h"
#include "frame/frame_numbers.h"
#include "frame/language_table.h"
#include "frame/menu_dispatch.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/title_banner.h"
#include "frame/window_numbers.h"
#include "lists/list_export_file.h"
#include "lists/lists_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/plant_statements.h"
#include "platform/files.h"
#include "platform/text_utf8.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/numbers.h"
#include "runtime/requesters.h"
#include "runtime/windows.h"

namespace {

constexpr int WindowWidth = 640;
constexpr int WindowHeight = 390;
constexpr int BannerWidth = 540;
constexpr int BannerHeight = 25;
constexpr int DoneColour = runtime::MakeColour(0, 0, 255);
// These are the places, from 0, of the patterns in the save requester's filter string and must
// follow its order. "All files" is place 2 and has no constant, as no extension is added for it.
constexpr int FilterText = 0;
constexpr int FilterCsv = 1;
constexpr const char* HelpTopic = "html\\exportinglists.htm";

// The banner image of the open window (freed when it closes).
int bannerImage = -1;

// `name` with `extension` added unless it ends in exactly that already.
std::string WithExtension(const std::string& name, const std::string& extension)
{
    // The length is compared first, because the unsigned subtraction would wrap round for a name
    // shorter than the extension. "herbs" becomes "herbs.txt", while "herbs.txt" stays as it is.
    if (name.size() >= extension.size() && name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
        return name;
    return name + extension;
}

// Tells the user that `path` is one of the program's own files.
void ShowOwnFileMessage()
{
    runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "OwnFile"),
                              runtime::MessageButtonsOk | runtime::MessageIconError);
}

// The help button: the help file at the export page.
void OpenExportListHelp()
{
    OpenHelpFile(HelpTopic);
}

}  // namespace

// Builds the window with the simple format chosen and no file. From then on ResetExportListStatus
// and ExportListToTextFile switch the export button and the result texts between ready and done.
void OpenExportListWindow()
{
    // An open window is closed through its own function, so that its banner image is freed before
    // the variable takes a new one.
    if (runtime::IsWindow(WindowExportList))
        CloseExportListWindow();
    // A failed opening returns before the banner is made and the main window disabled, so there is
    // nothing to undo.
    if (!runtime::OpenWindow(WindowExportList, 0, 0, WindowWidth, WindowHeight, LookupText("ExportList", "WinTitle"),
                             runtime::WindowSystemMenu | runtime::WindowScreenCentered, WindowMain))
        return;
    runtime::UseWindowControls(WindowExportList);
    bannerImage = CreateTitleBannerImage(LookupText("ExportList", "Title"), BannerWidth, BannerHeight);
    runtime::CreateImageControl(ControlExportListBanner, 50, 10, BannerWidth, BannerHeight, bannerImage);
    // The list's name is taken from the panel's name control and put in brackets between the two
    // parts of the note.
    const std::string note = LookupText("ExportList", "ExportNote1") + " (" + runtime::GetControlText(ControlListName) +
                             ") " + LookupText("ExportList", "ExportNote2") + "\r\n" +
                             LookupText("ExportList", "ExportNote3");
    runtime::CreateText(runtime::FreeNumber, 20, 50, 600, 50, note);
    runtime::CreateFrame(ControlExportListFormatFrame, 20, 105, 600, 80, LookupText("ExportList", "ChooseFormat"));
    runtime::CreateOption(ControlExportListSimple, 40, 125, 500, 22, LookupText("ExportList", "Simple"));
    runtime::CreateOption(ControlExportListCSV, 40, 152, 500, 22, LookupText("ExportList", "CSV"));
    runtime::SetControlState(ControlExportListSimple, 1);
    runtime::CreateText(runtime::FreeNumber, 20, 200, 600, 20, LookupText("ExportList", "SelectFile"));
    runtime::CreateTextField(ControlExportListFile, 20, 222, 490, 24, "");
    runtime::CreateButton(ControlExportListBrowse, 520, 222, 100, 24, LookupText("Btn", "Browse"));
    runtime::CreateButton(ControlExportListNow, 20, 265, 140, 28, LookupText("ExportList", "ExportNow"));
    // The button stays off until ResetExportListStatus turns it on, after a file was chosen or a
    // format option clicked.
    runtime::DisableControl(ControlExportListNow, 1);
    runtime::CreateText(ControlExportListDone, 180, 268, 120, 24, LookupText("ImportList", "Done"));
    runtime::SetControlFont(ControlExportListDone, FontArial12Bold);
    runtime::SetControlColour(ControlExportListDone, runtime::ColourFront, DoneColour);
    // Created hidden; only a successful export shows it.
    runtime::HideControl(ControlExportListDone, 1);
    runtime::CreateText(ControlExportListStatus, 310, 272, 310, 20, "");
    runtime::CreateButton(ControlExportListHelp, 20, 345, 100, 26, UppercaseFirstChar(LookupText("Btn", "help")));
    runtime::CreateButton(ControlExportListClose, 520, 345, 100, 26, LookupText("Btn", "Close"));
    runtime::CloseControlList();
    // Disabling the main window makes this one modal, so the current list cannot be changed there
    // while it is being exported. CloseExportListWindow has to undo it on every way out.
    runtime::DisableWindow(WindowMain, 1);
}

void CloseExportListWindow()
{
    // The main window is enabled before this one closes; Windows would otherwise pass the
    // activation to another window, possibly one of another program.
    runtime::DisableWindow(WindowMain, 0);
    runtime::CloseWindow(WindowExportList);
    // The image is freed after the window whose control shows it is gone. The -1 set afterwards
    // marks that none is held, so it cannot be freed twice.
    if (bannerImage >= 0)
        runtime::FreeImage(bannerImage);
    bannerImage = -1;
}

void ChooseExportListFile()
{
    // The format option only preselects the requester's pattern; the pattern chosen there does not
    // change the option.
    const int csv = IsControlChecked(ControlExportListCSV);
    std::string path = runtime::SaveFileRequester(LookupText("ExportList", "FileOpenTitle"), "",
                                                  "Text file (*.txt)|*.txt|CSV text file (*.csv)|*.csv|All files(*.*)|*.*",
                                                  csv ? FilterCsv : FilterText);
    // Cancelling leaves the earlier path and status untouched.
    if (path.empty())
        return;
    // The extension follows the pattern left selected in the requester, not the format option.
    // With "All files" the name stays as typed.
    if (runtime::SelectedFilePattern() == FilterText)
        path = WithExtension(path, ".txt");
    else if (runtime::SelectedFilePattern() == FilterCsv)
        path = WithExtension(path, ".csv");
    // Tested after the extension was added, because that is the name the export would write to.
    if (IsProgramOwnFile(path)) {
        ShowOwnFileMessage();
        return;
    }
    runtime::SetControlText(ControlExportListFile, path);
    ResetExportListStatus();
}

// Brings the window back to ready. Called for a new file and for a click on either format, since
// each makes the "done" display of the last export out of date.
void ResetExportListStatus()
{
    runtime::HideControl(ControlExportListDone, 1);
    runtime::SetControlText(ControlExportListStatus, "");
    runtime::DisableControl(ControlExportListNow, 0);
}

void ExportListToTextFile()
{
    // The path is read from the field and not remembered from the requester, because it can also
    // be typed there. That is why the test for the program's own files is repeated below.
    const std::string path = platform::TrimBlanks(runtime::GetControlText(ControlExportListFile));
    if (path.empty())
        return;
    if (IsProgramOwnFile(path)) {
        ShowOwnFileMessage();
        return;
    }
    long long count = 0;
    std::string error;
    // The format is read at this moment, so the option as it now stands decides, whatever the
    // file's extension is.
    const int result = ExportPlantListFile(SessionState.CurrentListName, path, IsControlChecked(ControlExportListCSV),
                                           count, error);
    // Both failures return before the status is touched, so the button stays enabled and the user
    // can try again.
    if (result == ListExportQueryFailed) {
        ReportFailedStatement(error);
        return;
    }
    if (result == ListExportFileFailed) {
        runtime::MessageRequester(LookupText("Msg", "Error"), path + "\r\n\r\n" + LookupText("Msg", "FileOpenErr"),
                                  runtime::MessageButtonsOk | runtime::MessageIconError);
        return;
    }
    // For 12 entries the status reads "12" and the count text. The button goes off until the file
    // is chosen anew or a format clicked, so a second click does not write the same file again.
    runtime::HideControl(ControlExportListDone, 0);
    runtime::SetControlText(ControlExportListStatus, std::to_string(count) + " " + LookupText("ExportList", "CountText"));
    runtime::DisableControl(ControlExportListNow, 1);
}

void AddExportListDispatchRows()
{
    // The row arrays are static and so outlive this call.
    static const MenuDispatchRow menuRows[] = {
        {MenuExportList, OpenExportListWindow, 0},
    };
    // Both format options lead to the same reset; which of them is checked is asked only when a
    // file is chosen or the export runs.
    static const ControlDispatchRow controlRows[] = {
        {WindowExportList, ControlExportListBrowse, DispatchAnyType, ChooseExportListFile, 0},
        {WindowExportList, ControlExportListSimple, DispatchAnyType, ResetExportListStatus, 0},
        {WindowExportList, ControlExportListCSV, DispatchAnyType, ResetExportListStatus, 0},
        {WindowExportList, ControlExportListNow, DispatchAnyType, ExportListToTextFile, 0},
        {WindowExportList, ControlExportListHelp, DispatchAnyType, OpenExportListHelp, 0},
        {WindowExportList, ControlExportListClose, DispatchAnyType, CloseExportListWindow, 0},
    };
    // The window's own close box runs the same function as the Close button, so the main window is
    // enabled and the banner freed either way.
    static const WindowDispatchRow windowRows[] = {
        {runtime::EventKindCloseWindow, WindowExportList, CloseExportListWindow},
    };
    AddMenuDispatchRows(menuRows);
    AddControlDispatchRows(controlRows);
    AddWindowDispatchRows(windowRows);
}
