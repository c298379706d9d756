// Menu bars and pop-up menus over QMenuBar and QMenu; items are found by their menu-event number.
#include "runtime/menus.h"

#include "runtime/application.h"
#include "runtime/event_queue.h"
#include "runtime/internal.h"
#include "runtime/registry.h"
#include "runtime/window_widget.h"
#include "runtime/windows.h"

#include <QCursor>
#include <QMenu>
#include <QMenuBar>

#include <map>

namespace runtime {

namespace {

// `isBar` tells which of `bar` and `popup` is in use. The QPointers turn null when Qt deletes the
// object behind them, so they are tested before use.
struct MenuRecord {
    bool isBar = false;
    int window = -1;              // the bar's window, or the window a pop-up was last shown for
    QPointer<QMenuBar> bar;
    QPointer<QMenu> popup;
    std::vector<QPointer<QMenu>> open;   // the drop-down and submenus being filled, innermost last
    std::vector<std::pair<int, QPointer<QAction>>> items;
};

// The map's ordering gives MenuNumbers its increasing order, and its stable entries let a
// MenuRecord pointer outlive changes to other menus.
std::map<int, MenuRecord>& Menus()
{
    static std::map<int, MenuRecord> menus;
    return menus;
}

MenuRecord* FindMenu(int menu)
{
    auto it = Menus().find(menu);
    return it == Menus().end() ? nullptr : &it->second;
}

// When several items share a number, the first one added that still exists is found, so the calls
// that change or query an item act on that one alone.
QAction* FindItem(int menu, int item)
{
    MenuRecord* record = FindMenu(menu);
    if (!record)
        return nullptr;
    for (auto& [number, action] : record->items)
        if (number == item && action)
            return action;
    return nullptr;
}

// Takes the lowest unused number from FirstFreeNumber up, so numbers of freed menus are used
// again. `handOut` tells the caller to return the number instead of 1.
int HandOut(int menu, bool& handOut)
{
    handOut = menu == FreeNumber;
    if (!handOut)
        return menu;
    int number = FirstFreeNumber;
    while (Menus().count(number))
        ++number;
    return number;
}

}  // namespace

int CreateMenuBar(int menu, int window)
{
    RuntimeWindow* w = WindowWidget(window);
    if (!w || (menu < 0 && menu != FreeNumber))
        return 0;
    bool handOut = false;
    // The number is chosen before the window's old bar is freed, so a handed-out number differs
    // from that of the bar being replaced. If the old bar has the requested number, FreeMenu(menu)
    // already resets the window's menuBar to -1 and the next test finds nothing to free.
    menu = HandOut(menu, handOut);
    FreeMenu(menu);
    if (WindowRecord* record = FindWindowRecord(window); record && record->menuBar >= 0)
        FreeMenu(record->menuBar);
    auto* bar = new QMenuBar;
    // Keeps the bar inside the window on platforms that would move it to a global menu bar.
    bar->setNativeMenuBar(false);
    MenuRecord& record = Menus()[menu];
    record.isBar = true;
    record.window = window;
    record.bar = bar;
    w->setMenuBarWidget(bar);
    FindWindowRecord(window)->menuBar = menu;
    return handOut ? menu : 1;
}

int CreatePopupMenu(int menu)
{
    if (menu < 0 && menu != FreeNumber)
        return 0;
    EnsureApplication();
    bool handOut = false;
    menu = HandOut(menu, handOut);
    FreeMenu(menu);
    auto* popup = new QMenu;
    MenuRecord& record = Menus()[menu];
    record.popup = popup;
    // The pop-up itself is the outermost open menu, so items can be added at once; a bar needs
    // AddMenuTitle first.
    record.open.emplace_back(popup);
    return handOut ? menu : 1;
}

void FreeMenu(int menu)
{
    MenuRecord* record = FindMenu(menu);
    if (!record)
        return;
    if (record->isBar) {
        // The window lets go of the bar before it is deleted, so that it keeps no pointer to a
        // dead widget. The comparison leaves a window alone when it has a different bar by now.
        if (WindowRecord* w = FindWindowRecord(record->window); w && w->menuBar == menu) {
            w->menuBar = -1;
            w->widget->setMenuBarWidget(nullptr);
        }
        delete record->bar.data();
    } else {
        delete record->popup.data();
    }
    // This comes last because `record` points into the erased entry.
    Menus().erase(menu);
}

int IsMenu(int menu)
{
    return FindMenu(menu) ? 1 : 0;
}

void ForgetWindowMenus(int window)
{
    // The numbers are collected first because FreeMenu erases from the map this loop walks.
    // Pop-ups stay, even those last shown for this window.
    std::vector<int> bars;
    for (auto& [number, record] : Menus())
        if (record.isBar && record.window == window)
            bars.push_back(number);
    for (int number : bars)
        FreeMenu(number);
}

void AddMenuTitle(int menu, const std::string& text)
{
    MenuRecord* record = FindMenu(menu);
    if (!record || !record->isBar)
        return;
    QMenu* title = record->bar->addMenu(ToQtCaption(text));
    // Submenus still open under the previous title are dropped, so the next item goes directly
    // under the new title.
    record->open.clear();
    record->open.emplace_back(title);
    if (RuntimeWindow* w = WindowWidget(record->window))
        w->layoutBars();
}

void OpenSubMenu(int menu, const std::string& text)
{
    MenuRecord* record = FindMenu(menu);
    if (!record || record->open.empty() || !record->open.back())
        return;
    // The submenu hangs on the innermost open menu and then becomes the innermost itself: after
    // title A and submenu B, `open` holds A, B and items go into B.
    record->open.emplace_back(record->open.back()->addMenu(ToQtCaption(text)));
}

void CloseSubMenu(int menu)
{
    MenuRecord* record = FindMenu(menu);
    // The outermost menu is never popped, so a surplus CloseSubMenu does no harm to later
    // AddMenuItem calls.
    if (record && record->open.size() > 1)
        record->open.pop_back();
}

int AddMenuItem(int menu, int item, const std::string& text, int flags)
{
    MenuRecord* record = FindMenu(menu);
    if (!record || record->open.empty() || !record->open.back())
        return 0;
    QAction* action = record->open.back()->addAction(ToQtCaption(text));
    action->setCheckable(flags & MenuItemCheckable);
    // The handler keeps the menu's number and looks the record up when the item is chosen. A
    // pop-up's event therefore goes to the window of its latest ShowPopupMenu, not to one fixed
    // when the item was added.
    QObject::connect(action, &QAction::triggered, [menu, item] {
        if (MenuRecord* r = FindMenu(menu))
            RaiseMenuEvent(r->window, item);
    });
    record->items.emplace_back(item, action);
    return 1;
}

void AddMenuSeparator(int menu)
{
    MenuRecord* record = FindMenu(menu);
    if (record && !record->open.empty() && record->open.back())
        record->open.back()->addSeparator();
}

void DisableMenuItem(int menu, int item, int disable)
{
    if (QAction* action = FindItem(menu, item))
        action->setEnabled(!disable);
}

std::vector<int> MenuNumbers()
{
    std::vector<int> numbers;
    for (const auto& [number, record] : Menus())
        if (record.bar || record.popup)
            numbers.push_back(number);
    return numbers;
}

std::vector<int> MenuItemNumbers(int menu)
{
    std::vector<int> numbers;
    if (const MenuRecord* record = FindMenu(menu))
        for (const auto& [number, action] : record->items)
            if (action)
                numbers.push_back(number);
    return numbers;
}

int IsMenuItemEnabled(int menu, int item)
{
    QAction* action = FindItem(menu, item);
    return action ? (action->isEnabled() ? 1 : 0) : -1;
}

void CheckMenuItem(int menu, int item, int check)
{
    if (QAction* action = FindItem(menu, item)) {
        // setChecked has no effect on an action that is not checkable, so items added without
        // MenuItemCheckable are made checkable here.
        action->setCheckable(true);
        action->setChecked(check != 0);
    }
}

int IsMenuItemChecked(int menu, int item)
{
    QAction* action = FindItem(menu, item);
    return action && action->isChecked() ? 1 : 0;
}

void SetMenuItemText(int menu, int item, const std::string& text)
{
    if (QAction* action = FindItem(menu, item))
        action->setText(ToQtCaption(text));
}

std::string GetMenuItemText(int menu, int item)
{
    QAction* action = FindItem(menu, item);
    return action ? FromQtCaption(action->text()) : std::string();
}

void ShowPopupMenu(int menu, int window, int x, int y)
{
    MenuRecord* record = FindMenu(menu);
    if (!record || record->isBar || !record->popup || !IsWindow(window))
        return;
    // Set before the menu opens, because the handler from AddMenuItem reads it to address the
    // event.
    record->window = window;
    // One Unchanged coordinate is enough to use the mouse for both: x = 200 with y Unchanged opens
    // at the mouse, not at 200.
    const QPoint at = (x == Unchanged || y == Unchanged) ? QCursor::pos() : QPoint(x, y);
    record->popup->popup(at);
}

void HideMenuBar(int window, int hide)
{
    RuntimeWindow* w = WindowWidget(window);
    if (!w || !w->menuBarWidget())
        return;
    // Visibility changes first, so that the layout that follows works with the bar's new state.
    w->menuBarWidget()->setVisible(!hide);
    w->layoutBars();
}

int MenuBarHeight(int window)
{
    RuntimeWindow* w = WindowWidget(window);
    return w ? w->menuBarHeight() : 0;
}

int GetWindowMenuBar(int window)
{
    const WindowRecord* record = FindWindowRecord(window);
    return record ? record->menuBar : -1;
}

bool IsMenuBarItemDisabled(int window, int item)
{
    const int bar = GetWindowMenuBar(window);
    // Comparing with 0 leaves out -1, so an item the bar lacks does not count as disabled, and the
    // input filter still raises the event of a shortcut that has no menu item.
    return bar >= 0 && IsMenuItemEnabled(bar, item) == 0;
}

}  // namespace runtime
