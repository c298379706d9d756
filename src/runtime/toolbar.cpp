// Toolbars over QToolBar at the top of a window's control area; buttons raise menu events.
#include "runtime/toolbar.h"

#include "runtime/event_queue.h"
#include "runtime/internal.h"
#include "runtime/numbers.h"
#include "runtime/registry.h"
#include "runtime/window_widget.h"

#include <QAction>
#include <QToolBar>

#include <map>

namespace runtime {

namespace {

// Maps toolbar numbers to QToolBar widgets that lie in a window's area. Creating one enters it in
// three places: the map here, the window's bar layout and the number list in the window's record;
// freeing takes it out of all three. Button calls look up the toolbar, then the action by its item
// number, and fall back to a neutral result when either is gone. Calls that can change the bars'
// height ask the window to lay them out again.
constexpr int ToolBarImageSize = 16;

struct ToolBarRecord {
    int window = -1;
    // The window's area is the bar's Qt parent and may delete it first; the pointer then reads
    // null.
    QPointer<QToolBar> bar;
    // In the order added, separators left out. Item numbers may repeat.
    std::vector<std::pair<int, QPointer<QAction>>> buttons;
    // The image numbers as given, since a QIcon cannot tell which image it came from.
    std::map<QAction*, int> images;
};

std::map<int, ToolBarRecord>& ToolBars()
{
    static std::map<int, ToolBarRecord> toolbars;
    return toolbars;
}

// An entry whose bar Qt has already deleted counts as missing, though its number stays taken in
// the map until FreeToolBar.
ToolBarRecord* FindToolBar(int toolbar)
{
    auto it = ToolBars().find(toolbar);
    return it == ToolBars().end() || !it->second.bar ? nullptr : &it->second;
}

QAction* FindButton(int toolbar, int item)
{
    ToolBarRecord* record = FindToolBar(toolbar);
    if (!record)
        return nullptr;
    // The first match wins: with two buttons numbered 5, both raise event 5, but state, tooltip
    // and enabling reach only the one added first.
    for (auto& [number, action] : record->buttons)
        if (number == item && action)
            return action;
    return nullptr;
}

// The icon of image `image`, or a blank one of the toolbar's image size.
QIcon ButtonIcon(int image)
{
    QPixmap pixmap = ImagePixmap(image);
    if (pixmap.isNull()) {
        // A transparent picture of full size, so that a button without an image still has an icon
        // to show.
        pixmap = QPixmap(ToolBarImageSize, ToolBarImageSize);
        pixmap.fill(Qt::transparent);
    }
    return QIcon(pixmap);
}

}  // namespace

int CreateToolBar(int toolbar, int window)
{
    RuntimeWindow* w = WindowWidget(window);
    if (!w || (toolbar < 0 && toolbar != FreeNumber))
        return 0;
    const bool handOut = toolbar == FreeNumber;
    // Takes the lowest number not in the map: with the first two free numbers in use, the third is
    // handed out.
    if (handOut) {
        toolbar = FirstFreeNumber;
        while (ToolBars().count(toolbar))
            ++toolbar;
    }
    // A toolbar that already has this number is replaced, even when it lies on another window.
    FreeToolBar(toolbar);
    auto* bar = new QToolBar;
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(ToolBarImageSize, ToolBarImageSize));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBarRecord& record = ToolBars()[toolbar];
    record.window = window;
    record.bar = bar;
    // Gives the bar its parent, and with it an owner, then shows it and lays out the window's
    // bars.
    w->addTopBar(bar);
    FindWindowRecord(window)->toolBars.push_back(toolbar);
    return handOut ? toolbar : 1;
}

void FreeToolBar(int toolbar)
{
    auto it = ToolBars().find(toolbar);
    if (it == ToolBars().end())
        return;
    // Unlinked while the bar still exists, so the window closes the gap it leaves. When the
    // window's record is gone, only the bar and its entry are left to remove.
    if (WindowRecord* w = FindWindowRecord(it->second.window)) {
        std::erase(w->toolBars, toolbar);
        w->widget->removeBar(it->second.bar);
    }
    delete it->second.bar.data();
    ToolBars().erase(it);
}

int IsToolBar(int toolbar)
{
    return FindToolBar(toolbar) ? 1 : 0;
}

void ForgetWindowToolBars(int window)
{
    // Numbers are collected first because FreeToolBar erases from the map, which would invalidate
    // the iterator of a loop running over it.
    std::vector<int> numbers;
    for (auto& [number, record] : ToolBars())
        if (record.window == window)
            numbers.push_back(number);
    for (int number : numbers)
        FreeToolBar(number);
}

int AddToolBarButton(int toolbar, int item, int image, int flags)
{
    ToolBarRecord* record = FindToolBar(toolbar);
    if (!record)
        return 0;
    QAction* action = record->bar->addAction(ButtonIcon(image), QString());
    action->setCheckable(flags & ToolBarButtonToggle);
    const int window = record->window;
    // Captures plain numbers, not the record, so the connection does not depend on the map entry
    // staying in place.
    QObject::connect(action, &QAction::triggered, [window, item] { RaiseMenuEvent(window, item); });
    record->buttons.emplace_back(item, action);
    record->images[action] = image;
    // The bar's size hint can grow with its first button, and the bars below it must move down.
    if (RuntimeWindow* w = WindowWidget(window))
        w->layoutBars();
    return 1;
}

void AddToolBarSeparator(int toolbar)
{
    if (ToolBarRecord* record = FindToolBar(toolbar))
        record->bar->addSeparator();
}

void SetToolBarButtonToolTip(int toolbar, int item, const std::string& text)
{
    if (QAction* action = FindButton(toolbar, item))
        action->setToolTip(ToQtLines(text));
}

std::string GetToolBarButtonToolTip(int toolbar, int item)
{
    QAction* action = FindButton(toolbar, item);
    return action ? FromQt(action->toolTip()) : std::string();
}

void DisableToolBarButton(int toolbar, int item, int disable)
{
    if (QAction* action = FindButton(toolbar, item))
        action->setEnabled(!disable);
}

std::vector<int> ToolBarButtonNumbers(int toolbar)
{
    std::vector<int> numbers;
    if (const ToolBarRecord* record = FindToolBar(toolbar))
        for (const auto& [number, action] : record->buttons)
            if (action)
                numbers.push_back(number);
    return numbers;
}

int IsToolBarButtonEnabled(int toolbar, int item)
{
    QAction* action = FindButton(toolbar, item);
    return action ? (action->isEnabled() ? 1 : 0) : -1;
}

void SetToolBarButtonState(int toolbar, int item, int state)
{
    if (QAction* action = FindButton(toolbar, item)) {
        // Keeps the action's own signals quiet, so setting the state from the program is not
        // announced as a change.
        const QSignalBlocker blocker(action);
        action->setChecked(state != 0);
    }
}

int GetToolBarButtonState(int toolbar, int item)
{
    QAction* action = FindButton(toolbar, item);
    return action && action->isChecked() ? 1 : 0;
}

int GetToolBarButtonImage(int toolbar, int item)
{
    ToolBarRecord* record = FindToolBar(toolbar);
    QAction* action = FindButton(toolbar, item);
    // Each button gets its entry when it is added, so the lookup inserts nothing. The result -1
    // means a missing button or one made with image -1.
    return record && action ? record->images[action] : -1;
}

void HideToolBar(int toolbar, int hide)
{
    ToolBarRecord* record = FindToolBar(toolbar);
    if (!record)
        return;
    record->bar->setVisible(!hide);
    // The layout skips hidden bars: with two bars 26 pixels high, hiding the upper moves the lower
    // from 26 to 0.
    if (RuntimeWindow* w = WindowWidget(record->window))
        w->layoutBars();
}

int ToolBarHeight(int toolbar)
{
    ToolBarRecord* record = FindToolBar(toolbar);
    // isHidden tells only whether the bar itself was hidden, so the height is also right before
    // the window is shown.
    return record && !record->bar->isHidden() ? record->bar->sizeHint().height() : 0;
}

}  // namespace runtime
