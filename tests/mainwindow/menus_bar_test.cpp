// The menu bar of the main window after the build: its seven titles and every item in order with
// its event number, text (group and key plus the fixed suffix), separators and start state; the
// 22 shortcuts of the main window with the rule that a shortcut is dead while its item is
// disabled; and the check marks of the bars when the settings hide them.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <fstream>
#include <string>
#include <vector>

#include "database/database_connections.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/open_main_database.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "frame/startup_steps.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "runtime/application.h"
#include "runtime/events.h"
#include "runtime/keys.h"
#include "runtime/menus.h"
#include "runtime/shortcuts.h"
#include "runtime/window_widget.h"
#include "runtime/windows.h"
#include "support/main_window_startup.h"
#include "support/scratch_folder.h"
#include "support/window_events.h"

namespace {

using namespace runtime;

// One line of the expected menu bar: a title (event -1, the title's key in `key`), a separator
// (event -2) or an item.
struct Expected {
    // Zero is a real item number (Add), so only negative values can mark titles and separators.
    int event;
    const char* group;
    const char* key;
    // Appended unchanged to the looked-up text. The part after the tab is the shortcut label,
    // which Qt shows in a column of its own.
    const char* suffix;
    // Null skips the comparison with a literal, as for Find, whose text is then checked only
    // against the language lookup.
    const char* english;  // the built-in English text with its suffix
    bool enabled;
    // Also the expected checkable state: the order test compares isCheckable() with this field, so
    // a checkable item that starts unchecked could not be described by it.
    bool checked;
};

constexpr int T = -1;  // title
constexpr int S = -2;  // separator

// Order matters: row i is compared with line i of the flattened bar. A new menu item needs a row
// at the same place and a higher item count in the order test. The rows come to 7 titles, 53 items
// and 12 separators, 72 lines in all.
const Expected kBar[] = {
    {T, "Menu", "File", "", "File", true, false},
    {55, "Menu", "OpenDB", "...\tCtrl+O", "Open Florivane database...\tCtrl+O", true, false},
    {57, "Menu", "OpenLibs", "...", "Open Picture Library files...", true, false},
    {S, "", "", "", "", true, false},
    {30, "Menu", "ImportData", "", "Import plant data...", true, false},
    {31, "Menu", "ImportList", "", "Import list data...", true, false},
    {15, "Menu", "Extract", "", "Extract plant data...", true, false},
    {14, "Menu", "ExportList", "", "Export list data...", false, false},
    {S, "", "", "", "", true, false},
    {90, "Menu", "PrintPreview", "...", "Print Preview...", true, false},
    {89, "Menu", "Print", "...\tCtrl+P", "Print...\tCtrl+P", true, false},
    {98, "Menu", "Report", "", "Report to HTML file ...", true, false},
    {S, "", "", "", "", true, false},
    {7, "Menu", "CompactDatabase", "", "Compact database files", true, false},
    {S, "", "", "", "", true, false},
    {58, "Menu", "ConfigOptions", "", "Configuration Options...", true, false},
    {S, "", "", "", "", true, false},
    {13, "Menu", "Exit", "\tF8", "Exit\tF8", true, false},

    {T, "Menu", "Edit", "", "Edit", true, false},
    {10, "Menu", "Cut", "\tCtrl+X", "Cut\tCtrl+X", false, false},
    {8, "Menu", "Copy", "\tCtrl+C", "Copy\tCtrl+C", true, false},
    {59, "Menu", "Paste", "\tCtrl+V", "Paste\tCtrl+V", false, false},

    {T, "Menu", "View", "", "View", true, false},
    {52, "Menu", "MenuPanel", "\tCtrl+M", "Show/hide Menu Panel\tCtrl+M", true, false},
    {91, "Menu", "ShowRefs", "\tCtrl+R", "Show References\tCtrl+R", true, false},
    {85, "Menu", "ShowList", "\tCtrl+L", "Show Plant List\tCtrl+L", true, false},
    {110, "Menu", "SlideShow", "", "Picture Slide Show", true, false},
    {16, "Menu", "Keyvella", "", "Extra character key panel", true, false},
    {107, "Menu", "ShowDeletes", "", "Show Deletes Journal", true, false},
    {S, "", "", "", "", true, false},
    {108, "Menu", "Toolbar", "", "Toolbar", true, true},
    {109, "Menu", "Statusbar", "", "Status bar", true, true},

    {T, "Menu", "Activity", "", "Activity", true, false},
    {102, "Menu", "Select Plants", "", "Select Plants", true, false},
    {53, "Menu", "NewList", "", "Make New List", true, false},
    {5, "Menu", "ChooseList", "", "Manage Plant Lists", true, false},
    {3, "Menu", "AddtoList", "\tCtrl+Shift+L", "Add to Plant List\tCtrl+Shift+L", true, false},
    {1, "Menu", "AddalltoList", "", "Add all results to List", false, false},
    {2, "Menu", "AddPicture", "\tCtrl+Shift+Ins", "Add Picture\tCtrl+Shift+Ins", true, false},
    {S, "", "", "", "", true, false},
    {72, "Menu", "MaintainPictures", "", "Maintain Pictures", true, false},
    {46, "Menu", "MaintainFamilies", "", "Maintain Families", true, false},
    {47, "Menu", "MaintainOrigin", "", "Maintain Origin Areas", true, false},
    {48, "Menu", "MaintainColour", "", "Maintain Colours", true, false},
    {49, "Menu", "MaintainHabit", "", "Maintain Growth Habits", true, false},
    {50, "Menu", "MaintainLeaf", "", "Maintain Leaf Shapes", true, false},
    {51, "Menu", "MaintainTypes", "", "Maintain Plant Types", true, false},

    {T, "Menu", "Record", "", "Record", true, false},
    {0, "Menu", "Add", "\tShift+Ins", "Add\tShift+Ins", true, false},
    {12, "Menu", "Edit", "", "Edit", true, false},
    {11, "Menu", "Delete", "\tShift+Del", "Delete\tShift+Del", true, false},
    {100, "Menu", "Save", "\tCtrl+S", "Save\tCtrl+S", false, false},
    {9, "Menu", "CopyRecord", "\tCtrl+Q", "Copy Plant Record\tCtrl+Q", true, false},
    {60, "Menu", "PasteRecord", "\tCtrl+W", "Paste Plant Record\tCtrl+W", false, false},
    {S, "", "", "", "", true, false},
    {4, "Menu", "Back", "\tCtrl+B", "Back\tCtrl+B", true, false},
    {54, "Menu", "Next", "\tCtrl+N", "Next\tCtrl+N", true, false},
    {S, "", "", "", "", true, false},
    {28, "Menu", "HistoryBack", "\tCtrl+H", "History Back\tCtrl+H", false, false},
    {29, "Menu", "HistoryForward", "\tCtrl+J", "History Forward\tCtrl+J", false, false},
    {S, "", "", "", "", true, false},
    {17, "Find", "Find", "\tCtrl+F", nullptr, true, false},

    {T, "Menu", "Window", "", "Window", true, false},
    {99, "Menu", "Reset window", "\tCtrl+T", "Reset window panes\tCtrl+T", true, false},
    {23, "Menu", "Close all pics", "", "Close all pictures", true, false},

    {T, "Menu", "Help", "", "Help", true, false},
    {25, "Menu", "Help", "...\tF1", "Help...\tF1", true, false},
    {24, "Menu", "Glossary", "", "Glossary of Terms", true, false},
    {S, "", "", "", "", true, false},
    {120, "Menu", "MarrowickWebSite", "", "Marrowick web site", true, false},
    {S, "", "", "", "", true, false},
    {22, "Menu", "About", " Florivane", "About Florivane", true, false},
};

// The shortcuts of the main window with their events.
struct ExpectedShortcut {
    // The same key is held in two notations. This pair, joined with OR, is the code the runtime is
    // asked about; the Qt pair below drives the simulated key presses.
    int key;
    int modifiers;
    Qt::Key qtKey;
    Qt::KeyboardModifiers qtModifiers;
    // Equals the event of a row in kBar, except for 101 and 75, which have no menu item and so
    // cannot be disabled through one.
    int event;
};

// Letter codes are counted from KeyA, so 'O' gives KeyA + 14, and function keys from KeyF1, so
// KeyF1 + 7 is F8. A new row also changes the count of 22 checked below.
const ExpectedShortcut kShortcuts[] = {
    {KeyF1, 0, Qt::Key_F1, Qt::NoModifier, 25},
    {KeyF1 + 7, 0, Qt::Key_F8, Qt::NoModifier, 13},
    {KeyA + 'O' - 'A', ModifierControl, Qt::Key_O, Qt::ControlModifier, 55},
    {KeyA + 'P' - 'A', ModifierControl, Qt::Key_P, Qt::ControlModifier, 89},
    {KeyA + 'M' - 'A', ModifierControl, Qt::Key_M, Qt::ControlModifier, 52},
    {KeyA + 'R' - 'A', ModifierControl, Qt::Key_R, Qt::ControlModifier, 91},
    {KeyA + 'L' - 'A', ModifierControl, Qt::Key_L, Qt::ControlModifier, 85},
    {KeyA + 'L' - 'A', ModifierControl | ModifierShift, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier, 3},
    {KeyInsert, ModifierShift, Qt::Key_Insert, Qt::ShiftModifier, 0},
    {KeyInsert, ModifierControl | ModifierShift, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier, 2},
    {KeyDelete, ModifierShift, Qt::Key_Delete, Qt::ShiftModifier, 11},
    {KeyA + 'S' - 'A', ModifierControl, Qt::Key_S, Qt::ControlModifier, 100},
    {KeyA + 'Q' - 'A', ModifierControl, Qt::Key_Q, Qt::ControlModifier, 9},
    {KeyA + 'W' - 'A', ModifierControl, Qt::Key_W, Qt::ControlModifier, 60},
    {KeyA + 'B' - 'A', ModifierControl, Qt::Key_B, Qt::ControlModifier, 4},
    {KeyA + 'N' - 'A', ModifierControl, Qt::Key_N, Qt::ControlModifier, 54},
    {KeyA + 'H' - 'A', ModifierControl, Qt::Key_H, Qt::ControlModifier, 28},
    {KeyA + 'J' - 'A', ModifierControl, Qt::Key_J, Qt::ControlModifier, 29},
    {KeyA + 'F' - 'A', ModifierControl, Qt::Key_F, Qt::ControlModifier, 17},
    {KeyA + 'T' - 'A', ModifierControl, Qt::Key_T, Qt::ControlModifier, 99},
    {KeyA + 'S' - 'A', ModifierAlt, Qt::Key_S, Qt::AltModifier, 101},
    {KeyA + 'C' - 'A', ModifierControl | ModifierShift, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, 75},
};

// The lines in `config` land in the Config section. Each must end with its own line break, because
// the Windows header follows directly.
std::string Settings(const std::string& config = "")
{
    return "[Config]\r\n" + config + "[Windows]\r\nWinMax = 0\r\n";
}

// Each test builds the window itself, since some need other settings or a language file first.
// TearDown closes it, so no window is left over for the next test.
class MainMenuTest : public ::testing::Test {
protected:
    // May be called again within a test to build with other settings. It returns nothing because
    // ASSERT_EQ can only be used in a void function.
    void Build(const std::string& settings = Settings())
    {
        testsupport::PrepareStartup(settings);
        BuildMainWindow();
        ASSERT_EQ(IsWindow(WindowMain), 1);
    }

    void TearDown() override
    {
        CloseWindow(WindowMain);
        // Drained after the closing, so that events raised by it are not taken for those of the
        // next test.
        Drain();
    }

    // Shows window 0 and makes it the active window, so its shortcuts act.
    static void ShowActive()
    {
        testsupport::ShowActive(WindowMain);
        // Clears what showing the window may have queued, so the next TakeMenuEvents returns only
        // what the test itself caused.
        testsupport::DrainEvents();
    }

    static void Drain() { testsupport::DrainEvents(); }
    static std::vector<int> TakeMenuEvents() { return testsupport::TakeMenuEvents(); }
};

std::string Text(const QAction* action)
{
    return action->text().toStdString();
}

// Flattens the bar into one list, each title followed by its drop-down lines, and walks it side by
// side with kBar.
TEST_F(MainMenuTest, TitlesItemsSeparatorsAndStartStatesInOrder)
{
    Build();
    QMenuBar* bar = WindowWidget(WindowMain)->menuBarWidget();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GetWindowMenuBar(WindowMain), MenuMain);

    // The bar's lines as they stand, titles followed by their drop-downs.
    std::vector<QAction*> lines;
    // Runs parallel to `lines`: the same index tells whether that action came from the bar itself
    // or from a drop-down.
    std::vector<bool> isTitle;
    for (QAction* title : bar->actions()) {
        lines.push_back(title);
        isTitle.push_back(true);
        // Stops here when a title has no drop-down, since the next line reads through the pointer.
        ASSERT_NE(title->menu(), nullptr);
        for (QAction* item : title->menu()->actions()) {
            lines.push_back(item);
            isTitle.push_back(false);
        }
    }
    // Must stop the test on a difference: the loop below indexes `lines` by the table's size and
    // would otherwise read past its end.
    ASSERT_EQ(lines.size(), std::size(kBar));

    int items = 0;
    int titles = 0;
    for (size_t i = 0; i < std::size(kBar); ++i) {
        const Expected& e = kBar[i];
        const QAction* action = lines[i];
        SCOPED_TRACE("line " + std::to_string(i) + " " + e.key);
        if (e.event == T) {
            ++titles;
            EXPECT_TRUE(isTitle[i]);
            EXPECT_EQ(Text(action), LookupText(e.group, e.key));
            EXPECT_EQ(Text(action), e.english);
            // Titles carry no event number, so the checks by event further down cannot apply to
            // them.
            continue;
        }
        EXPECT_FALSE(isTitle[i]);
        if (e.event == S) {
            EXPECT_TRUE(action->isSeparator());
            continue;
        }
        ++items;
        ASSERT_FALSE(action->isSeparator());
        const std::string expected = LookupText(e.group, e.key) + e.suffix;
        // Needed beside the text comparison: with a missing key, both the menu and the expected
        // text could hold the same not-found marker and still agree.
        EXPECT_NE(LookupText(e.group, e.key), TextNotFound);
        EXPECT_EQ(Text(action), expected);
        if (e.english)
            EXPECT_EQ(Text(action), e.english);
        // The runtime finds the item by its event number: the same text and states.
        EXPECT_EQ(GetMenuItemText(MenuMain, e.event), expected);
        // Each state is read twice, from the Qt action and through the runtime by event number, so
        // the number must lead to this very item.
        EXPECT_EQ(action->isEnabled(), e.enabled);
        EXPECT_EQ(IsMenuItemEnabled(MenuMain, e.event), e.enabled ? 1 : 0);
        EXPECT_EQ(action->isCheckable(), e.checked);
        EXPECT_EQ(IsMenuItemChecked(MenuMain, e.event), e.checked ? 1 : 0);
    }
    // Both totals are counted from kBar, and the bar is known to match it line by line, so a
    // changed total means that the table was edited.
    EXPECT_EQ(titles, 7);
    EXPECT_EQ(items, 53);
    // Find is the one item whose text comes from another language group, and its row holds no
    // English text, so it gets a check of its own.
    EXPECT_EQ(GetMenuItemText(MenuMain, MenuFind), LookupText("Find", "Find") + "\tCtrl+F");
    // First and last record are toolbar commands only.
    EXPECT_EQ(IsMenuItemEnabled(MenuMain, MenuFirstRecord), -1);
    // The result -1 means that the menu has no such item, as distinct from 0 for a disabled one.
    EXPECT_EQ(IsMenuItemEnabled(MenuMain, MenuLastRecord), -1);
}

// Triggers the Qt actions directly, without keys or mouse, and compares the event that arrives
// with the table.
TEST_F(MainMenuTest, EachEnabledItemRaisesItsOwnEventNumber)
{
    Build();
    ShowActive();
    for (const Expected& e : kBar) {
        // Skips titles and separators, whose events are negative, and disabled items, because Qt
        // ignores trigger() on a disabled action.
        if (e.event < 0 || !e.enabled)
            continue;
        // Looked up by text and not by number, so the check of the number does not rest on the
        // lookup it is meant to prove. The first match is kept.
        QAction* action = nullptr;
        for (QAction* title : WindowWidget(WindowMain)->menuBarWidget()->actions())
            for (QAction* item : title->menu()->actions())
                if (!item->isSeparator() && Text(item) == LookupText(e.group, e.key) + e.suffix &&
                    item->parentWidget() == title->menu())
                    action = action ? action : item;
        ASSERT_NE(action, nullptr) << e.key;
        action->trigger();
        // Comparing the whole list also catches an item that raises its event twice or raises a
        // second one.
        EXPECT_EQ(TakeMenuEvents(), std::vector<int>{e.event}) << e.key;
    }
}

TEST_F(MainMenuTest, RebuildingReplacesTheMenu)
{
    Build();
    // The last argument is 1 to disable and 0 to enable. Copy starts enabled, so this leaves a
    // mark that must be gone after the rebuild.
    DisableMenuItem(MenuMain, MenuCopy, 1);
    BuildMainMenu();
    EXPECT_EQ(IsMenuItemEnabled(MenuMain, MenuCopy), 1) << "the menu is built anew";
    // Counts each title plus its drop-down lines. Replacing gives 72; a rebuild that added to the
    // old bar would give 144.
    size_t count = 0;
    for (QAction* title : WindowWidget(WindowMain)->menuBarWidget()->actions())
        count += 1 + title->menu()->actions().size();
    EXPECT_EQ(count, std::size(kBar));
}

// The two builds use opposite values for the two bars, so a swapped or shared setting would fail
// in one of them.
TEST_F(MainMenuTest, HiddenBarsLeaveTheirItemsUnchecked)
{
    Build(Settings("Toolbar = 0\r\nStatusbar = 1\r\n"));
    EXPECT_EQ(IsMenuItemChecked(MenuMain, MenuToolbar), 0);
    EXPECT_EQ(IsMenuItemChecked(MenuMain, MenuStatusbar), 1);
    Build(Settings("Toolbar = 1\r\nStatusbar = 0\r\n"));
    EXPECT_EQ(IsMenuItemChecked(MenuMain, MenuToolbar), 1);
    EXPECT_EQ(IsMenuItemChecked(MenuMain, MenuStatusbar), 0);
}

// Checks the registration first, by asking for the event of each key code, and then the behaviour,
// by pressing the keys on the shown window.
TEST_F(MainMenuTest, EveryShortcutOfTheMainWindowGivesItsEvent)
{
    Build();
    int count = 0;
    for (const ExpectedShortcut& s : kShortcuts) {
        EXPECT_EQ(GetKeyboardShortcut(WindowMain, s.key | s.modifiers), s.event) << s.event;
        ++count;
    }
    // Guards the table: a row lost from kShortcuts would otherwise just go untested.
    EXPECT_EQ(count, 22);
    // Cut, copy and paste stay with the focused control.
    for (char letter : {'X', 'C', 'V'})
        EXPECT_EQ(GetKeyboardShortcut(WindowMain, (KeyA + letter - 'A') | ModifierControl), -1) << letter;

    // Pressed on the window: every key raises its event once its item is enabled.
    ShowActive();
    // These four start disabled, which would leave their keys dead. The other rows belong to items
    // enabled from the start or have no item.
    for (int event : {MenuSave, MenuPasteRecord, MenuHistoryBack, MenuHistoryForward})
        DisableMenuItem(MenuMain, event, 0);
    QWidget* window = WindowWidget(WindowMain);
    for (const ExpectedShortcut& s : kShortcuts) {
        QTest::keyClick(window, s.qtKey, s.qtModifiers);
        // The events are taken after each key, so a wrong or doubled event is reported for the key
        // that caused it.
        EXPECT_EQ(TakeMenuEvents(), std::vector<int>{s.event}) << "key of event " << s.event;
    }
}

// Drives items through disabled, enabled and disabled again, pressing the key each time, to show
// that the state is looked at on every press.
TEST_F(MainMenuTest, ShortcutsOfDisabledItemsDoNothing)
{
    Build();
    ShowActive();
    QWidget* window = WindowWidget(WindowMain);
    // At the start Save, Paste Record and the history steps are disabled: their keys are dead.
    for (Qt::Key key : {Qt::Key_S, Qt::Key_W, Qt::Key_H, Qt::Key_J}) {
        QTest::keyClick(window, key, Qt::ControlModifier);
        // Qt's codes for letter keys equal their ASCII capitals, so the cast prints the letter.
        EXPECT_TRUE(TakeMenuEvents().empty()) << "Ctrl+" << char(key);
    }
    // Once editing enables Save, Ctrl+S saves; disabled again, it does nothing again.
    DisableMainCommand(MenuSave, 0);
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    // The same key press that gave nothing above now gives one event, and only the item's state
    // has changed in between.
    EXPECT_EQ(TakeMenuEvents(), std::vector<int>{MenuSave});
    DisableMainCommand(MenuSave, 1);
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(TakeMenuEvents().empty());
    // Shift+Delete follows item 11; Alt+S and Ctrl+Shift+C have no item and always act.
    DisableMainCommand(MenuDelete, 1);
    QTest::keyClick(window, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_TRUE(TakeMenuEvents().empty());
    // Save is disabled at this point, so Alt+S still acting also shows that the modifier is part
    // of the match, not just the letter.
    QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(TakeMenuEvents(), std::vector<int>{MenuRunSelector});
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(TakeMenuEvents(), std::vector<int>{MenuMaintClipboardCopy});
}

// Does not use Build(), because the language file has to be loaded between the start-up
// preparation and the building of the window.
TEST_F(MainMenuTest, ItemTextsComeFromTheLanguageFile)
{
    const std::string lang = testsupport::ProgramScratchFolder() + "menu_texts.lang";
    // The stream is a temporary, so the file is closed at the end of this statement and complete
    // when LoadLanguage reads it. It translates only three keys, in two groups.
    std::ofstream(lang) << "[Menu]\r\nCopy = Kopieren\r\nFile = Datei\r\n[Find]\r\nFind = Suchen\r\n";
    testsupport::PrepareStartup(Settings());
    LoadLanguage(lang);
    BuildMainWindow();
    EXPECT_EQ(GetMenuItemText(MenuMain, MenuCopy), "Kopieren\tCtrl+C") << "the suffix stays English";
    EXPECT_EQ(GetMenuItemText(MenuMain, MenuFind), "Suchen\tCtrl+F");
    // The first action of the bar is the File title, so titles are shown to be translated as well
    // as items.
    EXPECT_EQ(Text(WindowWidget(WindowMain)->menuBarWidget()->actions().at(0)), "Datei");
    EXPECT_EQ(GetMenuItemText(MenuMain, MenuPaste), "Paste\tCtrl+V") << "keys the file lacks stay English";
}

}  // namespace

// Needs no window or fixture: it passes plain key codes to ShortcutLabel and compares the text.
TEST(ShortcutLabels, ModifiersInOrderThenTheKey)
{
    using runtime::ModifierAlt;
    using runtime::ModifierControl;
    using runtime::ModifierShift;
    struct Case { int shortcut; const char* label; };
    // Addition binds tighter than OR, so the first row is (KeyA + 14) with the Ctrl bit set. The
    // second row names Shift before Ctrl, but OR keeps no order; the fixed order in the label
    // comes from ShortcutLabel.
    const Case cases[] = {
        {runtime::KeyA + 'O' - 'A' | ModifierControl, "Ctrl+O"},
        {runtime::KeyA + 'L' - 'A' | ModifierShift | ModifierControl, "Ctrl+Shift+L"},
        {runtime::KeyInsert | ModifierControl | ModifierShift, "Ctrl+Shift+Ins"},
        {runtime::KeyDelete | ModifierShift, "Shift+Del"},
        {runtime::KeyA + 'S' - 'A' | ModifierAlt, "Alt+S"},
        {runtime::KeyF1, "F1"},
        {runtime::KeyF1 + 11, "F12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortcutLabel(c.shortcut), c.label) << c.label;
}
