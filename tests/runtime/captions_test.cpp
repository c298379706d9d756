// Captions of buttons, check boxes, options, frames, panel tabs and menus: an "&" before a blank
// or at the end is shown as it stands, an "&" before a character marks the accelerator, "&&" shows
// one "&"; each caption reads back as it was set. What is shown and which key is marked are read
// from the toolkit itself.
#include "runtime_fixture.h"

#include "runtime/control_items.h"
#include "runtime/control_widgets.h"
#include "runtime/menus.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

#include <functional>
#include <string>

namespace runtime_test {
namespace {

using namespace runtime;

class Captions : public RuntimeTest {};

struct CaptionCase {
    const char* text;      // the caption the program sets
    const char* shown;     // what the control shows
    const char* key;       // the accelerator, "" for none
    const char* readBack;  // what the program reads back
};

// In "Salt & &Pepper" the first "&" stands before a blank and is shown, the second marks P, giving
// "Salt & Pepper" with Alt+P. Only "Fish && Chips" reads back differently from what was set, with
// one "&"; "Fish&&Chips", with no blank after it, keeps both.
const CaptionCase kCaptions[] = {
    {"design & use", "design & use", "", "design & use"},
    {"A & B & C", "A & B & C", "", "A & B & C"},
    {"Trees &", "Trees &", "", "Trees &"},
    {"A&B", "AB", "Alt+B", "A&B"},
    {"&Close", "Close", "Alt+C", "&Close"},
    {"Find &Next", "Find Next", "Alt+N", "Find &Next"},
    {"Fish&&Chips", "Fish&Chips", "", "Fish&&Chips"},
    {"Fish && Chips", "Fish & Chips", "", "Fish & Chips"},
    {"Salt & &Pepper", "Salt & Pepper", "Alt+P", "Salt & &Pepper"},
};

// What the toolkit shows for a caption in its own form, and the key it marks.
std::string ShownText(const QString& qtText)
{
    // An action without an icon text of its own derives it from its text by taking out the
    // accelerator marks and turning "&&" into "&". That yields the visible text by the toolkit's
    // own rules, not by a second copy of them in the test.
    QAction shown;
    shown.setText(qtText);
    return shown.iconText().toStdString();
}

std::string MarkedKey(const QString& qtText)
{
    // Gives Alt and the marked letter, or an empty sequence, and so "", when nothing is marked.
    // The portable form does not change with the language of the desktop.
    return QKeySequence::mnemonic(qtText).toString(QKeySequence::PortableText).toStdString();
}

// One way for a caption to reach the screen. `set` builds everything it needs under the fixed
// numbers below, and the other two read from what it built, so they are valid only between `set`
// and the freeing at the end of the round.
struct CaptionKind {
    const char* name;
    std::function<void(const std::string&)> set;   // shows the caption on a fresh control or item
    std::function<QString()> toolkitText;          // the toolkit's text of it
    std::function<std::string()> get;              // what the program reads back
};

constexpr int Control = 300;
constexpr int MenuNumber = 5;
constexpr int MenuItem = 7;

// The cast is unchecked: it holds for buttons, check boxes and options, which are the kinds that
// use it.
QString ButtonText() { return static_cast<QAbstractButton*>(ControlWidget(Control))->text(); }
QString PanelTab() { return static_cast<RuntimePanel*>(ControlWidget(Control))->bar()->tabText(0); }
QMenuBar* Bar() { return WindowWidget(TestWindow)->menuBarWidget(); }

TEST_F(Captions, CaptionsShowAnAmpersandBeforeABlankAndMarkOnlyAnAmpersandBeforeACharacter)
{
    // Kinds that can be given a caption later have a second entry for that, because a caption
    // given at creation and one set afterwards are separate calls and both must convert the "&".
    const CaptionKind kinds[] = {
        {"button", [](const std::string& t) { CreateButton(Control, 0, 0, 120, 24, t); }, ButtonText,
         [] { return GetControlText(Control); }},
        {"button text set later",
         [](const std::string& t) { CreateButton(Control, 0, 0, 120, 24, "x"); SetControlText(Control, t); },
         ButtonText, [] { return GetControlText(Control); }},
        {"check box", [](const std::string& t) { CreateCheckBox(Control, 0, 0, 120, 20, t); }, ButtonText,
         [] { return GetControlText(Control); }},
        {"check box text set later",
         [](const std::string& t) { CreateCheckBox(Control, 0, 0, 120, 20, ""); SetControlText(Control, t); },
         ButtonText, [] { return GetControlText(Control); }},
        {"option", [](const std::string& t) { CreateOption(Control, 0, 0, 120, 20, t); }, ButtonText,
         [] { return GetControlText(Control); }},
        {"frame", [](const std::string& t) { CreateFrame(Control, 0, 0, 120, 60, t); },
         [] { return static_cast<QGroupBox*>(ControlWidget(Control))->title(); },
         [] { return GetControlText(Control); }},
        {"frame title set later",
         [](const std::string& t) { CreateFrame(Control, 0, 0, 120, 60, ""); SetControlText(Control, t); },
         [] { return static_cast<QGroupBox*>(ControlWidget(Control))->title(); },
         [] { return GetControlText(Control); }},
        {"panel tab",
         [](const std::string& t) { CreatePanel(Control, 0, 0, 200, 100); AddPanelPage(Control, 0, t); CloseControlList(); },
         PanelTab, [] { return GetControlItemText(Control, 0); }},
        {"panel tab text set later",
         [](const std::string& t) {
             // The page starts as "x", so the text read afterwards can only come from the later
             // call. The list is closed so that further controls are not made inside the panel.
             CreatePanel(Control, 0, 0, 200, 100);
             AddPanelPage(Control, 0, "x");
             CloseControlList();
             SetControlItemText(Control, 0, t);
         },
         PanelTab, [] { return GetControlText(Control); }},
        {"menu title",
         [](const std::string& t) { CreateMenuBar(MenuNumber, TestWindow); AddMenuTitle(MenuNumber, t); },
         [] { return Bar()->actions().value(0)->text(); }, [] { return std::string("(not read back)"); }},
        {"menu item",
         [](const std::string& t) {
             // An item needs a menu to stand in, so a title comes first. The item is then the
             // first action in the menu of the bar's first action, which is the path the reading
             // function follows.
             CreateMenuBar(MenuNumber, TestWindow);
             AddMenuTitle(MenuNumber, "&File");
             AddMenuItem(MenuNumber, MenuItem, t);
         },
         [] { return Bar()->actions().value(0)->menu()->actions().value(0)->text(); },
         [] { return GetMenuItemText(MenuNumber, MenuItem); }},
        {"menu item text set later",
         [](const std::string& t) {
             CreateMenuBar(MenuNumber, TestWindow);
             AddMenuTitle(MenuNumber, "&File");
             AddMenuItem(MenuNumber, MenuItem, "x");
             SetMenuItemText(MenuNumber, MenuItem, t);
         },
         [] { return Bar()->actions().value(0)->menu()->actions().value(0)->text(); },
         [] { return GetMenuItemText(MenuNumber, MenuItem); }},
        {"submenu",
         [](const std::string& t) {
             CreateMenuBar(MenuNumber, TestWindow);
             AddMenuTitle(MenuNumber, "&File");
             OpenSubMenu(MenuNumber, t);
             CloseSubMenu(MenuNumber);
         },
         [] { return Bar()->actions().value(0)->menu()->actions().value(0)->text(); },
         [] { return std::string("(not read back)"); }},
    };
    for (const auto& kind : kinds) {
        for (const auto& c : kCaptions) {
            kind.set(c.text);
            // Read before the control or menu is freed, since the widget is gone after that.
            const QString toolkit = kind.toolkitText();
            EXPECT_EQ(ShownText(toolkit), c.shown) << kind.name << ": " << c.text;
            EXPECT_EQ(MarkedKey(toolkit), c.key) << kind.name << ": " << c.text;
            const std::string back = kind.get();
            // Menu titles and submenus have no call here that reads them back; their `get` returns
            // this marker, and only the shown text and the key are checked for them.
            if (back != "(not read back)")
                EXPECT_EQ(back, c.readBack) << kind.name << ": " << c.text;
            // All kinds share one control number and one menu number, so both are given back after
            // every caption. Otherwise the next round would meet the leftovers of this one.
            FreeControl(Control);
            FreeMenu(MenuNumber);
        }
    }
}

TEST_F(Captions, AButtonTakesTheKeyItsCaptionMarksAndNoneForABlank)
{
    // Picked by position: "design & use" with no key, "A&B" with Alt+B and "&Close" with Alt+C.
    // Reordering kCaptions changes what is tested here.
    const CaptionCase cases[] = {kCaptions[0], kCaptions[3], kCaptions[4]};
    for (const auto& c : cases) {
        CreateButton(Control, 0, 0, 120, 24, c.text);
        const auto* button = static_cast<QAbstractButton*>(Widget(Control));
        // This is the shortcut the button really answers to, whereas the test above works the key
        // out from the text alone.
        EXPECT_EQ(button->shortcut().toString(QKeySequence::PortableText).toStdString(), c.key) << c.text;
        FreeControl(Control);
    }
}

}  // namespace
}  // namespace runtime_test
