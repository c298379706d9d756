// Window 6, the extract window, and the handlers of its controls.
#include "exchange/extract_window.h"

#include "database/database_connections.h"
#include "database/files_in_use.h"
#include "exchange/exchange_numbers.h"
#include "exchange/extract_driver.h"
#include "frame/context_help.h"
#include "frame/control_dispatch.h"
#include "frame/control_helpers.h"
#include "frame/event_loop.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/title_banner.h"
#include "frame/window_numbers.h"
#include "runtime/controls.h"
#include "runtime/control_items.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/keys.h"
#include "runtime/requesters.h"
#include "runtime/shortcuts.h"
#include "runtime/windows.h"

#include <algorithm>
#include <string>

namespace {

constexpr int WindowWidth = 640;
constexpr int WindowHeight = 400;
constexpr int BannerWidth = 600;
constexpr int BannerHeight = 25;
// The bar's maximum is fixed when it is created, so positions are shares of 10000 and not row
// counts: half done is 5000.
constexpr int ProgressRange = 10000;
constexpr int NarrowCheckWidth = 230;
constexpr const char* HelpTopic = "html\\extract.htm";
// Pairs of description and pattern separated by "|". The first pair has index 0, which
// ChooseExtractTargetFile tests before adding the extension, so the order of the pairs matters.
constexpr const char* OutputPatterns = "Florivane database (*.gvb2)|*.gvb2|All files(*.*)|*.*";

// The banner image of the open window (-1 while none).
int bannerImage = -1;

// The check boxes of the window, with their texts; the first three are narrowed together.
struct IncludeBox {
    int control, y;
    // Key of the text in the "Extract" group of the language table.
    const char* key;
};
constexpr IncludeBox kIncludeBoxes[] = {
    {ControlExtractIncludePics, 130, "IncludePics"},
    {ControlExtractIncludeRefs, 155, "IncludeRefs"},
    {ControlExtractIncludeLists, 180, "IncludeLists"},
    {ControlExtractIncludeDeletes, 205, "IncludeDeletes"},
};

// The no-list item of the list box.
std::string NoListItem()
{
    // The angle brackets set the item apart from real list names.
    return "<" + LookupText("PM", "none") + ">";
}

// The choice of plants with the list box and the four check boxes.
void BuildSelection()
{
    runtime::CreateFrame(ControlExtractSelectFrame, 10, 50, 620, 185, LookupText("Extract", "SelectRecs"));
    runtime::CreateOption(ControlExtractCopyNew, 30, 70, 580, 20, LookupText("Extract", "CopyNew"));
    // The trailing dashes lead the eye to the list box, which stands to the right on the same
    // line.
    runtime::CreateOption(ControlExtractCopyListed, 30, 95, 320, 20, LookupText("Extract", "CopyListed") + "   --   ");
    runtime::CreateComboBox(ControlExtractList, 360, 95, 250, 20);
    int widest = 0;
    for (const IncludeBox& box : kIncludeBoxes) {
        runtime::CreateCheckBox(box.control, 30, box.y, 580, 20, " " + LookupText("Extract", box.key));
        // The deletes box is left out of the measurement and of the narrowing below, so it keeps
        // its width of 580.
        if (box.control != ControlExtractIncludeDeletes)
            widest = std::max(widest, runtime::ControlRequiredWidth(box.control));
    }
    // Either all three boxes shrink or none does. Required widths of 180, 210 and 200 give a
    // widest of 210, so all become 230 wide; with one text needing 260 all stay at 580 and nothing
    // is cut off.
    if (widest < NarrowCheckWidth)
        for (const IncludeBox& box : kIncludeBoxes)
            if (box.control != ControlExtractIncludeDeletes)
                runtime::ResizeControl(box.control, 30, box.y, NarrowCheckWidth, 20);
}

// The output path, Start, the progress bar, the texts and the buttons.
void BuildOutputAndButtons()
{
    runtime::CreateText(runtime::FreeNumber, 20, 244, 500, 16, LookupText("Extract", "SelectOutput") + " :");
    runtime::CreateTextField(ControlExtractFilePath, 20, 260, 500, 20, "");
    runtime::CreateButton(ControlExtractBrowse, 530, 258, 100, 24, LookupText("Btn", "Browse"));
    runtime::CreateButton(ControlExtractStart, 20, 300, 160, 36, LookupText("Extract", "StartExtract"));
    runtime::CreateProgressBar(ControlExtractProgress, 190, 300, 440, 15, 0, ProgressRange, runtime::ProgressBarSmooth);
    // This text and the result text below start empty; ChooseExtractTargetFile empties them again
    // whenever a new output file is accepted.
    runtime::CreateText(ControlExtractStepText, 190, 320, 440, 20, "");
    runtime::CreateText(ControlExtractResultText, 190, 340, 440, 20, "");
    runtime::CreateButton(ControlExtractHelp, 410, 365, 100, 25, UppercaseFirstChar(LookupText("Btn", "help")));
    runtime::CreateButton(ControlExtractClose, 520, 365, 100, 25, LookupText("Btn", "Close"));
}

// Fills the list box: the no-list item, then the list names; the no-list item is chosen.
void FillExtractListChoice()
{
    // Must be added first: ChosenExtractSelection takes item 0 as "no list" and only higher items
    // as list names.
    runtime::AddControlItem(ControlExtractList, -1, NoListItem());
    // When the query cannot run, the box holds just the no-list item, so no list can be chosen.
    if (!RunDatabaseQuery(DbMain, "SELECT List_Name FROM Plant_List_Name ORDER BY List_Name"))
        return;
    while (NextDatabaseRow(DbMain))
        runtime::AddControlItem(ControlExtractList, -1, DatabaseColumnText(DbMain, 0));
    FinishDatabaseQuery(DbMain);
    runtime::SetControlState(ControlExtractList, 0);
}

// Opens the help file at the extract window's page.
void OpenExtractHelp()
{
    OpenHelpFile(HelpTopic);
}

// The close box of the extract window.
void CloseExtractWindowBox(int)
{
    // The window dispatch passes an int that is not needed. Going through CloseExtractWindow gives
    // the close box the same clean-up as the Close button.
    CloseExtractWindow();
}

}  // namespace

void OpenExtractWindow()
{
    // The test for an open window comes first, so a second call neither opens another window nor
    // replaces bannerImage, which would lose the image still to be freed.
    if (runtime::IsWindow(WindowExtract) ||
        !runtime::OpenWindow(WindowExtract, 0, 0, WindowWidth, WindowHeight, LookupText("Extract", "WinTitle"),
                             runtime::WindowSystemMenu | runtime::WindowScreenCentered, WindowMain))
        return;
    // Has to precede the building of the controls, which are created in the window selected here.
    runtime::UseWindowControls(WindowExtract);
    bannerImage = CreateTitleBannerImage(LookupText("Extract", "Title"), BannerWidth, BannerHeight);
    runtime::CreateImageControl(ControlExtractBanner, 20, 15, BannerWidth, BannerHeight, bannerImage);
    BuildSelection();
    BuildOutputAndButtons();
    // ChooseExtractTargetFile enables Start once it has accepted a path.
    runtime::DisableControl(ControlExtractStart, 1);
    runtime::HideControl(ControlExtractProgress, 1);
    // Matches the option set in the next line. The box has to be set by hand here, as
    // ChooseExtractPlants is reached only through the control dispatch.
    runtime::DisableControl(ControlExtractList, 1);
    runtime::SetControlState(ControlExtractCopyNew, 1);
    for (int box : {ControlExtractIncludePics, ControlExtractIncludeRefs, ControlExtractIncludeLists})
        runtime::SetControlState(box, 1);
    FillExtractListChoice();
    // Done last, after the early return above, so a window that fails to open never leaves the
    // main window disabled. CloseExtractWindow undoes it.
    runtime::DisableWindow(WindowMain, 1);
    runtime::AddKeyboardShortcut(WindowExtract, runtime::KeyF1, MenuContextHelp);
}

void ChooseExtractTargetFile()
{
    std::string path = runtime::SaveFileRequester(LookupText("Extract", "FileOpenTitle"), "", OutputPatterns, 0,
                                                  runtime::SaveFileNoReplaceQuestion);
    // An empty path means the requester was cancelled; an earlier path and the state of Start stay
    // as they were.
    if (path.empty())
        return;
    // Searching for a dot or a slash keeps a dot in a folder name from passing as an extension. In
    // "C:/a.b/out" the last hit is the slash, so the name has no extension and becomes
    // "C:/a.b/out.gvb2". "plants.gvb2" is kept, while "plants.db" becomes "plants.db.gvb2". With
    // the "All files" pattern the name is left as typed.
    const std::size_t dot = path.find_last_of("./");
    if (runtime::SelectedFilePattern() == 0 &&
        (dot == std::string::npos || path[dot] != '.' || path.substr(dot + 1) != "gvb2"))
        path += ".gvb2";
    // Checked after the extension is added, so the test applies to the name that will really be
    // written.
    if (IsFileInUse(path)) {
        runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "OwnFile"), runtime::MessageIconError);
        return;
    }
    runtime::SetControlText(ControlExtractFilePath, path);
    runtime::DisableControl(ControlExtractStart, 0);
    // The bar and texts still show the previous extract, so they are reset for the new file.
    runtime::SetControlState(ControlExtractProgress, 0);
    runtime::HideControl(ControlExtractProgress, 1);
    runtime::SetControlText(ControlExtractStepText, "");
    runtime::SetControlText(ControlExtractResultText, "");
}

void ChooseExtractPlants()
{
    // Handler of both options. It reads the state of one of them, which is enough because exactly
    // one is chosen at a time.
    runtime::DisableControl(ControlExtractList, runtime::GetControlState(ControlExtractCopyListed) ? 0 : 1);
}

void CloseExtractWindow()
{
    // The main window is enabled before this one closes. Windows does not activate a disabled
    // window, so in the other order the focus could go to another program.
    runtime::DisableWindow(WindowMain, 0);
    runtime::RemoveAllKeyboardShortcuts(WindowExtract);
    runtime::CloseWindow(WindowExtract);
    if (bannerImage >= 0 && runtime::IsImage(bannerImage))
        runtime::FreeImage(bannerImage);
    // Marks the image as gone, so a further call does not free a number that may since belong to
    // another image.
    bannerImage = -1;
}

ExtractSelection ChosenExtractSelection()
{
    ExtractSelection s;
    s.copyNew = IsControlChecked(ControlExtractCopyNew);
    // Read even when the user's own plants are chosen, because the disabled list box keeps its
    // item; the next line then ignores it.
    const int item = runtime::GetControlState(ControlExtractList);
    // Never set together with copyNew. With the list option on and item 0 chosen both are 0, and
    // ExtractPlantRecords then returns 0 without writing. Item 2 would be the second list name.
    s.listChosen = !s.copyNew && item > 0;
    s.listName = s.listChosen ? runtime::GetControlItemText(ControlExtractList, item) : "";
    s.pictures = IsControlChecked(ControlExtractIncludePics);
    s.references = IsControlChecked(ControlExtractIncludeRefs);
    s.lists = IsControlChecked(ControlExtractIncludeLists);
    s.deletes = IsControlChecked(ControlExtractIncludeDeletes);
    return s;
}

void AddExtractWindowRows()
{
    // Static, so the rows outlive this call; the same holds for the two tables below.
    static const MenuDispatchRow menuRows[] = {
        {MenuExtract, OpenExtractWindow, 0},
    };
    // The two options share a handler, since choosing either one can change whether the list box
    // is usable.
    static const ControlDispatchRow controlRows[] = {
        {WindowExtract, ControlExtractBrowse, DispatchAnyType, ChooseExtractTargetFile, 0},
        {WindowExtract, ControlExtractHelp, DispatchAnyType, OpenExtractHelp, 0},
        {WindowExtract, ControlExtractClose, DispatchAnyType, CloseExtractWindow, 0},
        {WindowExtract, ControlExtractStart, DispatchAnyType, RunExtract, 0},
        {WindowExtract, ControlExtractCopyNew, DispatchAnyType, ChooseExtractPlants, 0},
        {WindowExtract, ControlExtractCopyListed, DispatchAnyType, ChooseExtractPlants, 0},
    };
    static const WindowDispatchRow windowRows[] = {
        {runtime::EventKindCloseWindow, WindowExtract, CloseExtractWindowBox},
    };
    AddMenuDispatchRows(menuRows);
    AddControlDispatchRows(controlRows);
    AddWindowDispatchRows(windowRows);
}
