// The lines of the main window's menu bar and its shortcuts as tables, and the builder that
// makes them; called once by the main window's builder.
#include "mainwindow/main_menu.h"

#include <string>

#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "runtime/keys.h"
#include "runtime/menus.h"
#include "runtime/shortcuts.h"
#include "runtime/toolbar.h"

namespace {

// A title, an item (text of group `Menu`) and a separator of the menu bar.
constexpr MainMenuLine Title(const char* key)
{
    return {MainMenuTitle, -1, "Menu", key, "", 0};
}

constexpr MainMenuLine Item(int event, const char* key, const char* suffix = "", int state = 0)
{
    return {MainMenuItem, event, "Menu", key, suffix, state};
}

constexpr MainMenuLine Separator()
{
    return {MainMenuSeparator, -1, "", "", "", 0};
}

constexpr MainMenuLine kMenuLines[] = {
    Title("File"),
    Item(MenuOpenDB, "OpenDB", "...\tCtrl+O"),
    Item(MenuOpenLibs, "OpenLibs", "..."),
    Separator(),
    Item(MenuImportData, "ImportData"),
    Item(MenuImportList, "ImportList"),
    Item(MenuExtract, "Extract"),
    Item(MenuExportList, "ExportList", "", MainMenuDisabled),
    Separator(),
    Item(MenuPrintPreview, "PrintPreview", "..."),
    Item(MenuPrint, "Print", "...\tCtrl+P"),
    Item(MenuReport, "Report"),
    Separator(),
    Item(MenuCompactDatabase, "CompactDatabase"),
    Separator(),
    Item(MenuConfigOptions, "ConfigOptions"),
    Separator(),
    Item(MenuExit, "Exit", "\tF8"),

    Title("Edit"),
    Item(MenuCut, "Cut", "\tCtrl+X", MainMenuDisabled),
    Item(MenuCopy, "Copy", "\tCtrl+C"),
    Item(MenuPaste, "Paste", "\tCtrl+V", MainMenuDisabled),

    Title("View"),
    Item(MenuMenuPanel, "MenuPanel", "\tCtrl+M"),
    Item(MenuShowRefs, "ShowRefs", "\tCtrl+R"),
    Item(MenuShowList, "ShowList", "\tCtrl+L"),
    Item(MenuSlideShow, "SlideShow"),
    Item(MenuKeyvella, "Keyvella"),
    Item(MenuShowDeletes, "ShowDeletes"),
    Separator(),
    Item(MenuToolbar, "Toolbar", "", MainMenuChecked),
    Item(MenuStatusbar, "Statusbar", "", MainMenuChecked),

    Title("Activity"),
    Item(MenuSelectPlants, "Select Plants"),
    Item(MenuNewList, "NewList"),
    Item(MenuChooseList, "ChooseList"),
    Item(MenuAddtoList, "AddtoList", "\tCtrl+Shift+L"),
    Item(MenuAddalltoList, "AddalltoList", "", MainMenuDisabled),
    Item(MenuAddPicture, "AddPicture", "\tCtrl+Shift+Ins"),
    Separator(),
    Item(MenuMaintainPictures, "MaintainPictures"),
    Item(MenuMaintainFamilies, "MaintainFamilies"),
    Item(MenuMaintainOrigin, "MaintainOrigin"),
    Item(MenuMaintainColour, "MaintainColour"),
    Item(MenuMaintainHabit, "MaintainHabit"),
    Item(MenuMaintainLeaf, "MaintainLeaf"),
    Item(MenuMaintainTypes, "MaintainTypes"),

    Title("Record"),
    Item(MenuAdd, "Add", "\tShift+Ins"),
    Item(MenuEdit, "Edit"),
    Item(MenuDelete, "Delete", "\tShift+Del"),
    Item(MenuSave, "Save", "\tCtrl+S", MainMenuDisabled),
    Item(MenuCopyRecord, "CopyRecord", "\tCtrl+Q"),
    Item(MenuPasteRecord, "PasteRecord", "\tCtrl+W", MainMenuDisabled),
    Separator(),
    Item(MenuBack, "Back", "\tCtrl+B"),
    Item(MenuNext, "Next", "\tCtrl+N"),
    Separator(),
    Item(MenuHistoryBack, "HistoryBack", "\tCtrl+H", MainMenuDisabled),
    Item(MenuHistoryForward, "HistoryForward", "\tCtrl+J", MainMenuDisabled),
    Separator(),
    {MainMenuItem, MenuFind, "Find", "Find", "\tCtrl+F", 0},

    Title("Window"),
    Item(MenuResetWindow, "Reset window", "\tCtrl+T"),
    Item(MenuCloseAllPics, "Close all pics"),

    Title("Help"),
    Item(MenuHelp, "Help", "...\tF1"),
    Item(MenuGlossary, "Glossary"),
    Separator(),
    Item(MenuMarrowickWebSite, "MarrowickWebSite"),
    Separator(),
    Item(MenuAbout, "About", " Florivane"),
};

using runtime::ModifierAlt;
using runtime::ModifierControl;
using runtime::ModifierShift;

// The key code of capital letter `letter`.
constexpr int Letter(char letter)
{
    return runtime::KeyA + (letter - 'A');
}

constexpr MainShortcut kShortcuts[] = {
    {runtime::KeyF1, MenuHelp},
    {runtime::KeyF1 + 7, MenuExit},
    {Letter('O') | ModifierControl, MenuOpenDB},
    {Letter('P') | ModifierControl, MenuPrint},
    {Letter('M') | ModifierControl, MenuMenuPanel},
    {Letter('R') | ModifierControl, MenuShowRefs},
    {Letter('L') | ModifierControl, MenuShowList},
    {Letter('L') | ModifierControl | ModifierShift, MenuAddtoList},
    {runtime::KeyInsert | ModifierShift, MenuAdd},
    {runtime::KeyInsert | ModifierControl | ModifierShift, MenuAddPicture},
    {runtime::KeyDelete | ModifierShift, MenuDelete},
    {Letter('S') | ModifierControl, MenuSave},
    {Letter('Q') | ModifierControl, MenuCopyRecord},
    {Letter('W') | ModifierControl, MenuPasteRecord},
    {Letter('B') | ModifierControl, MenuBack},
    {Letter('N') | ModifierControl, MenuNext},
    {Letter('H') | ModifierControl, MenuHistoryBack},
    {Letter('J') | ModifierControl, MenuHistoryForward},
    {Letter('F') | ModifierControl, MenuFind},
    {Letter('T') | ModifierControl, MenuResetWindow},
    {Letter('S') | ModifierAlt, MenuRunSelector},
    {Letter('C') | ModifierControl | ModifierShift, MenuMaintClipboardCopy},
};

}  // namespace

const MainMenuLine* MainMenuLines(std::size_t& count)
{
    count = std::size(kMenuLines);
    return kMenuLines;
}

const MainShortcut* MainWindowShortcuts(std::size_t& count)
{
    count = std::size(kShortcuts);
    return kShortcuts;
}

// Builds the menu bar line by line, then the shortcuts.
int BuildMainMenu()
{
    runtime::FreeMenu(MenuMain);
    if (!runtime::CreateMenuBar(MenuMain, WindowMain))
        return 0;
    for (const MainMenuLine& line : kMenuLines) {
        const std::string text = line.kind == MainMenuSeparator ? std::string()
                                                                 : LookupText(line.group, line.key) + line.suffix;
        switch (line.kind) {
        case MainMenuTitle:
            runtime::AddMenuTitle(MenuMain, text);
            break;
        case MainMenuSeparator:
            runtime::AddMenuSeparator(MenuMain);
            break;
        default:
            runtime::AddMenuItem(MenuMain, line.event, text,
                                 (line.state & MainMenuChecked) ? runtime::MenuItemCheckable : 0);
            if (line.state & MainMenuChecked)
                runtime::CheckMenuItem(MenuMain, line.event, 1);
            if (line.state & MainMenuDisabled)
                runtime::DisableMenuItem(MenuMain, line.event, 1);
            break;
        }
    }
    for (const MainShortcut& shortcut : kShortcuts)
        runtime::AddKeyboardShortcut(WindowMain, shortcut.key, shortcut.event);
    return 0;
}

int DisableMainCommand(int event, int disable)
{
    runtime::DisableMenuItem(MenuMain, event, disable);
    runtime::DisableToolBarButton(ToolBarMain, event, disable);
    return 0;
}
