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

using runtime::ModifierAlt;
using runtime::ModifierControl;
using runtime::ModifierShift;

// F8 is reached by counting seven on from F1, which relies on consecutive function key codes, as
// ShortcutLabel does too.
constexpr int KeyF8 = runtime::KeyF1 + 7;
constexpr int LetterCount = 26;
constexpr int FunctionKeyCount = 12;

// The key code of capital letter `letter`.
constexpr int Letter(char letter)
{
    // Only capitals fit: 'O' is 14 after 'A' and gives KeyA + 14, while a small letter would land
    // 32 codes too high.
    return runtime::KeyA + (letter - 'A');
}

// A title, an item (text of group `Menu`, with its shortcut or 0) and a separator of the menu bar.
constexpr MainMenuLine Title(const char* key)
{
    // The event of -1 is a filler. Titles are added without an event, and their shortcut of 0
    // keeps them out of the shortcut pass.
    return {MainMenuTitle, -1, "Menu", key, "", 0, 0};
}

// The shortcut packs the key code and the modifier flags into one number. The text group is fixed
// to "Menu", which is why the Find line, whose text is in another group, is written out in braces
// in the table.
constexpr MainMenuLine Item(int event, const char* key, const char* suffix = "", int state = 0, int shortcut = 0)
{
    return {MainMenuItem, event, "Menu", key, suffix, state, shortcut};
}

constexpr MainMenuLine Separator()
{
    // The empty group and key are not looked up, because BuildMainMenu skips the text lookup for
    // separators.
    return {MainMenuSeparator, -1, "", "", "", 0, 0};
}

// The order of the lines is the order of the menu: the builder names no parent when it adds an
// item, so an item belongs under the title before it. State flags can be combined, as for Cut,
// which starts disabled and also leaves its key to the field. A shortcut entered here supplies
// both the label and, unless MainMenuKeyOfField is set, the registered key.
constexpr MainMenuLine kMenuLines[] = {
    Title("File"),
    Item(MenuOpenDB, "OpenDB", "...", 0, Letter('O') | ModifierControl),
    Item(MenuOpenLibs, "OpenLibs", "..."),
    Separator(),
    Item(MenuImportData, "ImportData"),
    Item(MenuImportList, "ImportList"),
    Item(MenuExtract, "Extract"),
    Item(MenuExportList, "ExportList", "", MainMenuDisabled),
    Separator(),
    Item(MenuPrintPreview, "PrintPreview", "..."),
    Item(MenuPrint, "Print", "...", 0, Letter('P') | ModifierControl),
    Item(MenuReport, "Report"),
    Separator(),
    Item(MenuCompactDatabase, "CompactDatabase"),
    Separator(),
    Item(MenuConfigOptions, "ConfigOptions"),
    Separator(),
    Item(MenuExit, "Exit", "", 0, KeyF8),

    Title("Edit"),
    Item(MenuCut, "Cut", "", MainMenuDisabled | MainMenuKeyOfField, Letter('X') | ModifierControl),
    Item(MenuCopy, "Copy", "", MainMenuKeyOfField, Letter('C') | ModifierControl),
    Item(MenuPaste, "Paste", "", MainMenuDisabled | MainMenuKeyOfField, Letter('V') | ModifierControl),

    Title("View"),
    Item(MenuMenuPanel, "MenuPanel", "", 0, Letter('M') | ModifierControl),
    Item(MenuShowRefs, "ShowRefs", "", 0, Letter('R') | ModifierControl),
    Item(MenuShowList, "ShowList", "", 0, Letter('L') | ModifierControl),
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
    Item(MenuAddtoList, "AddtoList", "", 0, Letter('L') | ModifierControl | ModifierShift),
    Item(MenuAddalltoList, "AddalltoList", "", MainMenuDisabled),
    Item(MenuAddPicture, "AddPicture", "", 0, runtime::KeyInsert | ModifierControl | ModifierShift),
    Separator(),
    Item(MenuMaintainPictures, "MaintainPictures"),
    Item(MenuMaintainFamilies, "MaintainFamilies"),
    Item(MenuMaintainOrigin, "MaintainOrigin"),
    Item(MenuMaintainColour, "MaintainColour"),
    Item(MenuMaintainHabit, "MaintainHabit"),
    Item(MenuMaintainLeaf, "MaintainLeaf"),
    Item(MenuMaintainTypes, "MaintainTypes"),

    Title("Record"),
    Item(MenuAdd, "Add", "", 0, runtime::KeyInsert | ModifierShift),
    Item(MenuEdit, "Edit"),
    Item(MenuDelete, "Delete", "", 0, runtime::KeyDelete | ModifierShift),
    Item(MenuSave, "Save", "", MainMenuDisabled, Letter('S') | ModifierControl),
    Item(MenuCopyRecord, "CopyRecord", "", 0, Letter('Q') | ModifierControl),
    Item(MenuPasteRecord, "PasteRecord", "", MainMenuDisabled, Letter('W') | ModifierControl),
    Separator(),
    Item(MenuBack, "Back", "", 0, Letter('B') | ModifierControl),
    Item(MenuNext, "Next", "", 0, Letter('N') | ModifierControl),
    Separator(),
    Item(MenuHistoryBack, "HistoryBack", "", MainMenuDisabled, Letter('H') | ModifierControl),
    Item(MenuHistoryForward, "HistoryForward", "", MainMenuDisabled, Letter('J') | ModifierControl),
    Separator(),
    {MainMenuItem, MenuFind, "Find", "Find", "", 0, Letter('F') | ModifierControl},

    Title("Window"),
    Item(MenuResetWindow, "Reset window", "", 0, Letter('T') | ModifierControl),
    Item(MenuCloseAllPics, "Close all pics"),

    Title("Help"),
    Item(MenuHelp, "Help", "...", 0, runtime::KeyF1),
    Item(MenuGlossary, "Glossary"),
    Separator(),
    Item(MenuMarrowickWebSite, "MarrowickWebSite"),
    Separator(),
    Item(MenuAbout, "About", " Florivane"),
};

// The shortcuts of the main window that no menu item names.
constexpr MainShortcut kShortcutsWithoutItem[] = {
    {Letter('S') | ModifierAlt, MenuRunSelector},
    {Letter('C') | ModifierControl | ModifierShift, MenuMaintClipboardCopy},
};

}  // namespace

// Modifiers are written in a fixed order whatever order the flags were combined in, so L with
// control and shift reads "Ctrl+Shift+L".
std::string ShortcutLabel(int shortcut)
{
    std::string label;
    if (shortcut & ModifierControl)
        label += "Ctrl+";
    if (shortcut & ModifierShift)
        label += "Shift+";
    if (shortcut & ModifierAlt)
        label += "Alt+";
    // The modifier flags are removed first, since the range tests below compare bare key codes.
    const int key = shortcut & ~(ModifierControl | ModifierShift | ModifierAlt);
    // KeyA + 14 becomes "O" and KeyF1 + 7 becomes "F8". Besides letters and F1 to F12, only Insert
    // and Delete have a name here. Another key would show just its modifiers, so a menu line that
    // uses one needs a new branch.
    if (key >= runtime::KeyA && key < runtime::KeyA + LetterCount)
        label += static_cast<char>('A' + key - runtime::KeyA);
    else if (key >= runtime::KeyF1 && key < runtime::KeyF1 + FunctionKeyCount)
        label += "F" + std::to_string(key - runtime::KeyF1 + 1);
    else if (key == runtime::KeyInsert)
        label += "Ins";
    else if (key == runtime::KeyDelete)
        label += "Del";
    return label;
}

// Builds the menu bar line by line, then the shortcuts.
void BuildMainMenu()
{
    // The old menu is released before one is created under the same number, so a second call does
    // not add to the earlier lines. If the bar cannot be created, the function leaves before
    // registering any shortcut.
    runtime::FreeMenu(MenuMain);
    if (!runtime::CreateMenuBar(MenuMain, WindowMain))
        return;
    for (const MainMenuLine& line : kMenuLines) {
        std::string text;
        // The suffix is joined on after the lookup, so dots and the program name stay out of the
        // language texts.
        if (line.kind != MainMenuSeparator)
            text = LookupText(line.group, line.key) + line.suffix;
        // The tab character sets the shortcut apart from the item's name: OpenDB becomes its text,
        // "...", a tab and "Ctrl+O".
        if (line.shortcut)
            text += "\t" + ShortcutLabel(line.shortcut);
        switch (line.kind) {
        case MainMenuTitle:
            runtime::AddMenuTitle(MenuMain, text);
            break;
        case MainMenuSeparator:
            runtime::AddMenuSeparator(MenuMain);
            break;
        default:
            // An item is made checkable when it is added, and the tick is then set by a separate
            // call. MainMenuChecked therefore means both that the item can carry a tick and that
            // it starts with one.
            runtime::AddMenuItem(MenuMain, line.event, text,
                                 (line.state & MainMenuChecked) ? runtime::MenuItemCheckable : 0);
            if (line.state & MainMenuChecked)
                runtime::CheckMenuItem(MenuMain, line.event, 1);
            // Tested apart from the tick, so one line may carry both states.
            if (line.state & MainMenuDisabled)
                runtime::DisableMenuItem(MenuMain, line.event, 1);
            break;
        }
    }
    // Lines marked MainMenuKeyOfField, which are Cut, Copy and Paste, show their key in the menu
    // but are not registered for the window. Registering them would claim Ctrl+X, Ctrl+C and
    // Ctrl+V for the whole window instead of leaving them to the field. Lines that start disabled,
    // such as Save, are registered here as well, since they can be enabled later.
    for (const MainMenuLine& line : kMenuLines)
        if (line.shortcut && !(line.state & MainMenuKeyOfField))
            runtime::AddKeyboardShortcut(WindowMain, line.shortcut, line.event);
    // These events have no line in the table, so their keys appear nowhere in the menu and have to
    // be registered separately.
    for (const MainShortcut& shortcut : kShortcutsWithoutItem)
        runtime::AddKeyboardShortcut(WindowMain, shortcut.key, shortcut.event);
}

void DisableMainCommand(int event, int disable)
{
    // The menu item and the toolbar button share one event number and get the same value, which
    // keeps the two in step. Changing only one of them elsewhere would let them disagree.
    runtime::DisableMenuItem(MenuMain, event, disable);
    runtime::DisableToolBarButton(ToolBarMain, event, disable);
}
