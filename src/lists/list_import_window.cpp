// The plant-list import window and the import of text and CSV files (see list_import_window.h).
// Opened by the File menu's import command.
#include "lists/list_import_window.h"

#include "database/database_connections.h"
#include "frame/context_help.h"
#include "frame/control_dispatch.h"
#include "frame/control_helpers.h"
#include "frame/event_loop.h"
#include "frame/frame_numbers.h"
#include "frame/language_table.h"
#include "frame/menu_dispatch.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "lists/list_database_import.h"
#include "lists/list_export_window.h"
#include "lists/list_file_format.h"
#include "lists/list_import_job.h"
#include "lists/lists_numbers.h"
#include "frame/title_banner.h"
#include "plants/plant_names.h"
#include "plants/plant_statements.h"
#include "platform/files.h"
#include "platform/text_utf8.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/numbers.h"
#include "runtime/requesters.h"
#include "runtime/windows.h"

#include <fstream>
#include <iostream>
#include <iterator>

namespace {

// Runs the plant-list import window and carries out the import of a text or CSV file itself, while
// a database source is handed to functions declared elsewhere. The user's choices live in the
// controls, not in variables: the handlers read the source option, the file field and the target
// combo afresh whenever they need them. Item 0 of the target combo is the new-list item, and the
// enabling rules rely on that position. An import passes through size check, target name, reading,
// decoding and parsing before one ListImportJob is begun, fed and finished. The dispatch rows
// added at the end connect the controls to these handlers.
constexpr int WindowWidth = 640;
constexpr int WindowHeight = 410;
constexpr int BannerWidth = 580;
constexpr int BannerHeight = 25;
constexpr int DoneColour = runtime::MakeColour(0, 0, 255);
constexpr const char* HelpTopic = "html\\importinglists.htm";
// Label and pattern alternate between the bars, and a semicolon joins several patterns under one
// label. A new kind of file therefore needs both parts of a pair.
constexpr const char* TextFilter = "Text file (*.txt,*.csv)|*.txt;*.csv|All files(*.*)|*.*";
constexpr const char* DatabaseFilter = "Florivane database (*.gvb2)|*.gvb2|All files(*.*)|*.*";

// The banner image of the open window (freed when it closes).
int bannerImage = -1;

// The help button: the help file at the import page.
void OpenImportListHelp()
{
    OpenHelpFile(HelpTopic);
}

// 1 while the database source is chosen.
int IsDatabaseSource()
{
    return IsControlChecked(ControlImportListDBFile);
}

// The text of the new-list item.
std::string NewListItem()
{
    return LookupText("ImportList", "NewList");
}

// Hides the Done text and empties the counts.
void ClearImportCounts()
{
    // The Done text is hidden rather than emptied, because its wording is set once when the window
    // is built and ShowListImportCounts just unhides it.
    runtime::HideControl(ControlImportListDone, 1);
    runtime::SetControlText(ControlImportListStatus, "");
    runtime::SetControlText(ControlImportListAdded, "");
}

// Fills the target combo: the new-list item (chosen), then the lists of the main database.
void FillTargetLists()
{
    runtime::ClearControlItems(ControlImportListTarget);
    // This item must be added first. Handlers take a target state above 0 to mean an existing
    // list, so the first list from the database has to land on item 1.
    runtime::AddControlItem(ControlImportListTarget, -1, NewListItem());
    if (RunDatabaseQuery(DbMain, "SELECT List_Name FROM Plant_List_Name ORDER BY List_Name")) {
        while (NextDatabaseRow(DbMain))
            runtime::AddControlItem(ControlImportListTarget, -1, DatabaseColumnText(DbMain, 0));
        FinishDatabaseQuery(DbMain);
    }
    // Set even when the query failed, so the combo then still shows the new-list item as its
    // choice.
    runtime::SetControlState(ControlImportListTarget, 0);
}

// The whole file at `path` into `bytes`. Returns 1, or 0 when it cannot be read.
int ReadWholeFile(const std::string& path, std::string& bytes)
{
    // Binary mode keeps every byte as stored. Text mode on Windows would turn CR LF into LF and
    // could stop at a Ctrl-Z byte, before the encoding has been worked out.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return 0;
    // Stream-buffer iterators copy raw bytes, so blanks and line breaks are kept, which the >>
    // operator would skip.
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.good() || in.eof();
}

}  // namespace

void OpenImportListWindow()
{
    // Opening while the window is already open starts it afresh. The close also frees the old
    // banner image, whose number would otherwise be overwritten below.
    if (runtime::IsWindow(WindowImportList))
        CloseImportListWindow();
    // A failed opening returns before the main window is disabled at the end of this function, so
    // the user is not left with a program that takes no input.
    if (!runtime::OpenWindow(WindowImportList, 0, 0, WindowWidth, WindowHeight, LookupText("ImportList", "WinTitle"),
                             runtime::WindowSystemMenu | runtime::WindowScreenCentered, WindowMain))
        return;
    runtime::UseWindowControls(WindowImportList);
    bannerImage = CreateTitleBannerImage(LookupText("ImportList", "Title"), BannerWidth, BannerHeight);
    runtime::CreateImageControl(ControlImportListBanner, 30, 10, BannerWidth, BannerHeight, bannerImage);
    runtime::CreateFrame(ControlImportListSourceFrame, 20, 45, 600, 170, LookupText("ImportList", "ChooseSource"));
    runtime::CreateOption(ControlImportListTextFile, 40, 68, 260, 22, LookupText("ImportList", "TextFile"));
    runtime::CreateOption(ControlImportListDBFile, 320, 68, 280, 22, LookupText("ImportList", "DBFile"));
    runtime::SetControlState(ControlImportListTextFile, 1);
    runtime::CreateText(runtime::FreeNumber, 40, 100, 560, 20, LookupText("ImportList", "SelectSource"));
    runtime::CreateTextField(ControlImportListFile, 40, 122, 450, 24, "");
    runtime::CreateButton(ControlImportListBrowse, 500, 122, 100, 24, LookupText("Btn", "Browse"));
    runtime::CreateText(ControlImportListSourceLabel, 40, 160, 200, 20, LookupText("ImportList", "SelectSourceList"));
    runtime::CreateComboBox(ControlImportListSourceList, 250, 157, 350, 24);
    runtime::AddControlItem(ControlImportListSourceList, -1, LookupText("ImportList", "AllRecs"));
    runtime::SetControlState(ControlImportListSourceList, 0);
    // The source list and its label start disabled because the text source is chosen above, and a
    // text file has no lists to pick from.
    runtime::DisableControl(ControlImportListSourceLabel, 1);
    runtime::DisableControl(ControlImportListSourceList, 1);
    runtime::CreateText(ControlImportListTargetLabel, 20, 232, 600, 20, LookupText("ImportList", "SelectOutList"));
    runtime::CreateComboBox(ControlImportListTarget, 20, 254, 470, 24, runtime::ComboEditable);
    FillTargetLists();
    runtime::CreateButton(ControlImportListNow, 20, 298, 140, 28, LookupText("ImportList", "ImportNow"));
    runtime::DisableControl(ControlImportListNow, 1);
    runtime::CreateText(ControlImportListDone, 180, 301, 120, 24, LookupText("ImportList", "Done"));
    runtime::SetControlFont(ControlImportListDone, FontArial12Bold);
    runtime::SetControlColour(ControlImportListDone, runtime::ColourFront, DoneColour);
    runtime::HideControl(ControlImportListDone, 1);
    runtime::CreateText(ControlImportListStatus, 310, 296, 310, 20, "");
    runtime::CreateText(ControlImportListAdded, 310, 318, 310, 20, "");
    runtime::CreateButton(ControlImportListHelp, 20, 365, 100, 26, UppercaseFirstChar(LookupText("Btn", "help")));
    runtime::CreateButton(ControlImportListClose, 520, 365, 100, 26, LookupText("Btn", "Close"));
    runtime::CloseControlList();
    runtime::DisableWindow(WindowMain, 1);
}

void CloseImportListWindow()
{
    // The main window is enabled before this one closes. Windows does not activate a disabled
    // window, so the reverse order could bring another program to the front.
    runtime::DisableWindow(WindowMain, 0);
    runtime::CloseWindow(WindowImportList);
    if (bannerImage >= 0)
        runtime::FreeImage(bannerImage);
    // Marks the image as freed, so that a further close cannot free the same number twice.
    bannerImage = -1;
}

void ChooseListImportFile()
{
    const int database = IsDatabaseSource();
    const std::string path =
        runtime::OpenFileRequester(LookupText("ImportList", "FileOpenTitle"), "", database ? DatabaseFilter : TextFilter);
    // An empty path means that no file was chosen. The field and the buttons keep their earlier
    // state.
    if (path.empty())
        return;
    // Either test is enough to refuse the file: the first can recognise the main database under
    // another spelling of its path, the second catches the identical text. The check comes before
    // the field is written, so a refused path never reaches the import.
    if (platform::IsSameFile(path, DatabaseFiles.PlantDataBase) || path == DatabaseFiles.PlantDataBase) {
        runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "ImportSelf"),
                                  runtime::MessageButtonsOk | runtime::MessageIconError);
        return;
    }
    runtime::SetControlText(ControlImportListFile, path);
    if (database) {
        InspectListImportDatabase();
        return;
    }
    // State 0 is the new-list item and a negative state means no item is chosen, so neither
    // enables the button. With two lists in the database, states 1 and 2 do.
    if (runtime::GetControlState(ControlImportListTarget) > 0)
        runtime::DisableControl(ControlImportListNow, 0);
}

void SwitchImportListSource()
{
    ClearImportCounts();
    const int database = IsDatabaseSource();
    // Both are disabled whichever source is chosen. A file named earlier may not suit the new
    // source, so the database part has to wait for an inspection.
    runtime::DisableControl(ControlImportListSourceLabel, 1);
    runtime::DisableControl(ControlImportListSourceList, 1);
    runtime::DisableControl(ControlImportListTargetLabel, database);
    runtime::DisableControl(ControlImportListTarget, database);
    // The path stays in the field when the source changes, so a return to the text source can be
    // ready at once. For a database source this is 0, and the button stays off until the file is
    // inspected.
    const int textReady = !database && !runtime::GetControlText(ControlImportListFile).empty() &&
                          runtime::GetControlState(ControlImportListTarget) > 0;
    runtime::DisableControl(ControlImportListNow, !textReady);
}

void EnableListImportStart()
{
    if (!runtime::GetControlText(ControlImportListFile).empty())
        runtime::DisableControl(ControlImportListNow, 0);
}

std::string ReadImportTargetList()
{
    const std::string target = runtime::GetControlText(ControlImportListTarget);
    // Trimming serves the test alone. A name typed as " Trees" passes and is returned with its
    // leading blank, while a name of blanks is refused.
    if (platform::TrimBlanks(target).empty() || target == NewListItem()) {
        runtime::MessageRequester(LookupText("Menu", "ChooseList"),
                                  LookupText("Msg", "NoListGiven") + "\r\n" + LookupText("ImportList", "SelectOutList") + ".",
                                  runtime::MessageButtonsOk | runtime::MessageIconWarning);
        runtime::SetControlFocus(ControlImportListTarget);
        // The empty string is the refusal signal that callers test for. It cannot be confused with
        // a valid name, since blank names were refused above.
        return std::string();
    }
    if (runtime::FindControlItem(ControlImportListTarget, target) < 0) {
        runtime::AddControlItem(ControlImportListTarget, -1, target);
        SelectComboItemByText(ControlImportListTarget, target);
    }
    return target;
}

void ImportPlantList()
{
    if (IsDatabaseSource())
        ImportListFromDatabase();
    else
        ImportListFromTextFile();
}

void ImportListFromTextFile()
{
    const std::string path = runtime::GetControlText(ControlImportListFile);
    // A size below 1 covers an empty file as well as a missing one, so both get the same message
    // before the target list is asked for.
    if (platform::FileSize(path) < 1) {
        runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "EmptyFile"),
                                  runtime::MessageButtonsOk | runtime::MessageIconWarning);
        return;
    }
    const std::string target = ReadImportTargetList();
    if (target.empty())
        return;
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        runtime::MessageRequester(LookupText("Msg", "Error"), path + "\r\n\r\n" + LookupText("Msg", "FileOpenErr"),
                                  runtime::MessageButtonsOk | runtime::MessageIconError);
        return;
    }
    std::string error;
    // This runs before the job opens its transaction, so rolling back the job does not remove the
    // list row. OR IGNORE lets an existing list through without an error, which makes the same
    // statement serve new and old targets.
    if (!RunBound("INSERT OR IGNORE INTO Plant_List_Name VALUES (?,'',datetime('now'))", {TextValue(target)}, error)) {
        ReportFailedStatement(error);
        return;
    }
    std::string text;
    if (DecodeListFileBytes(bytes, text) != ListFileDecoded) {
        runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "WrongEncoding"),
                                  runtime::MessageButtonsOk | runtime::MessageIconError);
        return;
    }
    const ListFileContents contents = ReadListFileText(text);
    ListImportJob job;
    // Must be set before BeginListImport, which shows the progress against this total.
    job.total = static_cast<long long>(contents.entries.size());
    if (!BeginListImport(job))
        return;
    // The return value is not needed here, because the job itself counts stored and failed
    // entries. The last argument is 0 because the Plant_List_Name row was already inserted above.
    for (const ListEntryValues& entry : contents.entries)
        StoreListEntry(job, target, entry, MakeSortName(entry.name), 0);
    // On failure the job has told the user and its counts are zeroed, so the Done text and the
    // cleaning message are not shown for an import that kept nothing.
    if (!FinishListImport(job))
        return;
    ShowListImportCounts(job.stored, job.placeholders);
    ShowCleanedListFileLines(path, contents);
}

void ShowCleanedListFileLines(const std::string& path, const ListFileContents& contents)
{
    if (contents.linesCleaned == 0 && contents.linesLeftOut == 0)
        return;
    for (const std::string& line : contents.cleaningLog)
        std::cerr << "Florivane2: list file " << path << ": " << line << "\n";
    std::string text;
    if (contents.linesCleaned > 0)
        text = LookupText("Msg", "ListNamesCleaned") + " " + std::to_string(contents.linesCleaned);
    // The line break is added only after a first sentence. With 3 lines cleaned and 2 left out the
    // message has two lines; with 0 cleaned and 2 left out it has one and no blank line above it.
    if (contents.linesLeftOut > 0)
        text += (text.empty() ? "" : "\r\n") + LookupText("Msg", "ListLinesLeftOut") + " " +
                std::to_string(contents.linesLeftOut);
    runtime::MessageRequester(LookupText("Msg", "Error"), text, runtime::MessageButtonsOk | runtime::MessageIconWarning);
}

void ShowListImportCounts(long long stored, long long placeholders)
{
    runtime::SetControlText(ControlImportListAdded, placeholders > 0 ? std::to_string(placeholders) + " " +
                                                                           LookupText("ImportList", "PMadd")
                                                                     : std::string());
    runtime::HideControl(ControlImportListDone, 0);
    runtime::SetControlText(ControlImportListStatus, std::to_string(stored) + " " + LookupText("ImportList", "CountText"));
    // Keeps a second click from importing the same file again straight away. A change of target
    // reaches EnableListImportStart, which enables the button again.
    runtime::DisableControl(ControlImportListNow, 1);
}

void AddImportListDispatchRows()
{
    static const MenuDispatchRow menuRows[] = {
        {MenuImportList, OpenImportListWindow, 0},
    };
    // The two combos react to the change event alone, while the buttons and options accept any
    // event type. The two source options share one handler, which reads the chosen option itself.
    static const ControlDispatchRow controlRows[] = {
        {WindowImportList, ControlImportListBrowse, DispatchAnyType, ChooseListImportFile, 0},
        {WindowImportList, ControlImportListTextFile, DispatchAnyType, SwitchImportListSource, 0},
        {WindowImportList, ControlImportListDBFile, DispatchAnyType, SwitchImportListSource, 0},
        {WindowImportList, ControlImportListTarget, runtime::EventTypeChange, EnableListImportStart, 0},
        {WindowImportList, ControlImportListSourceList, runtime::EventTypeChange, SyncImportTargetList, 0},
        {WindowImportList, ControlImportListNow, DispatchAnyType, ImportPlantList, 0},
        {WindowImportList, ControlImportListHelp, DispatchAnyType, OpenImportListHelp, 0},
        {WindowImportList, ControlImportListClose, DispatchAnyType, CloseImportListWindow, 0},
    };
    // The title bar's close goes through the same function as the Close button, so the main window
    // is enabled and the banner freed either way.
    static const WindowDispatchRow windowRows[] = {
        {runtime::EventKindCloseWindow, WindowImportList, CloseImportListWindow},
    };
    AddMenuDispatchRows(menuRows);
    AddControlDispatchRows(controlRows);
    AddWindowDispatchRows(windowRows);
}
