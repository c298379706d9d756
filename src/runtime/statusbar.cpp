// Status bars at the bottom of a window's control area: fields of fixed widths (or the rest) with
// a text or an image each.
#include "runtime/statusbar.h"

#include "runtime/internal.h"
#include "runtime/numbers.h"
#include "runtime/registry.h"
#include "runtime/window_widget.h"

#include <QLabel>

#include <map>

namespace runtime {

namespace {

// The bar: its fields are labels laid out from the left by their widths.
class StatusBarWidget : public QWidget {
public:
    // A negative `width` stands for the remaining width, and a negative `image` means that the
    // field shows text. The label is a child of the bar and is deleted with it.
    struct Field {
        int width = 0;
        int image = -1;
        int look = 0;
        QLabel* label = nullptr;
    };

    std::vector<Field> fields;

    QSize sizeHint() const override { return QSize(100, fontMetrics().height() + 9); }

    // Places the fields in two passes, as the rest is known only after the fixed widths are
    // summed. In a bar 300 wide with widths 100, -1 and 50, the rest is 150 and the fields start
    // at 0, 100 and 250.
    void layoutFields()
    {
        int fixed = 0;
        for (const Field& f : fields)
            if (f.width >= 0)
                fixed += f.width;
        // Fixed widths may add up to more than the bar has; the rest is then 0, not negative.
        const int rest = std::max(0, width() - fixed);
        int x = 0;
        for (Field& f : fields) {
            const int w = f.width >= 0 ? f.width : rest;
            // The label is 2 pixels narrower than its field, which leaves a gap before the next
            // one.
            f.label->setGeometry(x, 2, std::max(0, w - 2), height() - 2);
            x += w;
        }
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        layoutFields();
    }
};

// The QPointer turns null when Qt deletes the bar along with its parent, so an entry can outlive
// its widget without pointing at freed memory.
struct StatusBarRecord {
    int window = -1;
    QPointer<StatusBarWidget> bar;
};

std::map<int, StatusBarRecord>& StatusBars()
{
    static std::map<int, StatusBarRecord> bars;
    return bars;
}

StatusBarWidget* FindBar(int statusbar)
{
    auto it = StatusBars().find(statusbar);
    return it == StatusBars().end() ? nullptr : it->second.bar.data();
}

// Points into the bar's vector, so it holds only until a field is added or the bar goes.
StatusBarWidget::Field* FindField(int statusbar, int field)
{
    StatusBarWidget* bar = FindBar(statusbar);
    if (!bar || field < 0 || field >= static_cast<int>(bar->fields.size()))
        return nullptr;
    return &bar->fields[static_cast<size_t>(field)];
}

// Gives the field the look of `flags` (StatusBar… flags); StatusBarKeepLook leaves it as it is.
void ApplyLook(StatusBarWidget::Field& field, int flags)
{
    // Has to come before the flag tests: -1 has every bit set and would read as all flags at once.
    if (flags == StatusBarKeepLook)
        return;
    field.look = flags;
    QLabel* label = field.label;
    // Borderless wins over raised, as centered wins over right below; with neither frame flag the
    // field is sunken.
    if (flags & StatusBarBorderless)
        label->setFrameStyle(QFrame::NoFrame);
    else if (flags & StatusBarRaised)
        label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    else
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignVCenter | ((flags & StatusBarCenter) ? Qt::AlignHCenter
                                            : (flags & StatusBarRight) ? Qt::AlignRight
                                                                       : Qt::AlignLeft));
}

}  // namespace

int CreateStatusBar(int statusbar, int window)
{
    RuntimeWindow* w = WindowWidget(window);
    if (!w || (statusbar < 0 && statusbar != FreeNumber))
        return 0;
    // Kept because `statusbar` is overwritten next, and the result differs: the new number when
    // one was handed out, else 1.
    const bool handOut = statusbar == FreeNumber;
    if (handOut) {
        statusbar = FirstFreeNumber;
        // Takes the lowest number from FirstFreeNumber up that has no entry in the map.
        while (StatusBars().count(statusbar))
            ++statusbar;
    }
    // A number already in use is taken over: its old bar goes first, even when it sits on another
    // window. The checks above come earlier, so a failing call leaves the old bar in place.
    FreeStatusBar(statusbar);
    auto* bar = new StatusBarWidget;
    StatusBars()[statusbar] = StatusBarRecord{window, bar};
    w->addBottomBar(bar);
    // The window's record lists its bars too; FreeStatusBar takes the number out of both.
    FindWindowRecord(window)->statusBars.push_back(statusbar);
    return handOut ? statusbar : 1;
}

void FreeStatusBar(int statusbar)
{
    auto it = StatusBars().find(statusbar);
    if (it == StatusBars().end())
        return;
    // The bar is taken out of the window's list and layout while it still exists, and deleted
    // after that. When the window has no record any more, only the bar and its entry are left to
    // clear.
    if (WindowRecord* w = FindWindowRecord(it->second.window)) {
        std::erase(w->statusBars, statusbar);
        w->widget->removeBar(it->second.bar);
    }
    delete it->second.bar.data();
    StatusBars().erase(it);
}

int IsStatusBar(int statusbar)
{
    return FindBar(statusbar) ? 1 : 0;
}

void ForgetWindowStatusBars(int window)
{
    // The numbers are gathered first because FreeStatusBar erases from the map, which would
    // invalidate the iterator of a loop running over it.
    std::vector<int> numbers;
    for (auto& [number, record] : StatusBars())
        if (record.window == window)
            numbers.push_back(number);
    for (int number : numbers)
        FreeStatusBar(number);
}

int AddStatusBarField(int statusbar, int width)
{
    StatusBarWidget* bar = FindBar(statusbar);
    if (!bar)
        return -1;
    auto* label = new QLabel(bar);
    // Keeps text that looks like markup, such as "<b>", from being rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    // A child added to a parent that is already visible stays hidden until it is shown.
    label->show();
    // Every negative width is stored as -1.
    bar->fields.push_back({width < 0 ? -1 : width, -1, 0, label});
    ApplyLook(bar->fields.back(), 0);
    bar->layoutFields();
    return static_cast<int>(bar->fields.size()) - 1;
}

void SetStatusBarFieldText(int statusbar, int field, const std::string& text, int flags)
{
    StatusBarWidget::Field* f = FindField(statusbar, field);
    if (!f)
        return;
    ApplyLook(*f, flags);
    // Marks the field as a text field again, which GetStatusBarFieldText checks; a QLabel shows
    // either a text or a pixmap, so setting the text drops the image.
    f->image = -1;
    f->label->setText(ToQt(text));
}

std::string GetStatusBarFieldText(int statusbar, int field)
{
    StatusBarWidget::Field* f = FindField(statusbar, field);
    return f && f->image < 0 ? FromQt(f->label->text()) : std::string();
}

void SetStatusBarFieldImage(int statusbar, int field, int image, int flags)
{
    StatusBarWidget::Field* f = FindField(statusbar, field);
    if (!f)
        return;
    ApplyLook(*f, flags);
    f->image = image;
    if (image < 0)
        f->label->clear();
    else
        f->label->setPixmap(ImagePixmap(image));
}

int GetStatusBarFieldImage(int statusbar, int field)
{
    StatusBarWidget::Field* f = FindField(statusbar, field);
    return f ? f->image : -1;
}

int GetStatusBarFieldLook(int statusbar, int field)
{
    StatusBarWidget::Field* f = FindField(statusbar, field);
    return f ? f->look : -1;
}

void HideStatusBar(int statusbar, int hide)
{
    auto it = StatusBars().find(statusbar);
    if (it == StatusBars().end() || !it->second.bar)
        return;
    it->second.bar->setVisible(!hide);
    // The window lays its bars out again, since hiding or showing one changes the room they take.
    if (RuntimeWindow* w = WindowWidget(it->second.window))
        w->layoutBars();
}

int StatusBarHeight(int statusbar)
{
    StatusBarWidget* bar = FindBar(statusbar);
    // isHidden, unlike !isVisible, is not true merely because the window itself is not on screen
    // yet, so the height is already known by then.
    return bar && !bar->isHidden() ? bar->sizeHint().height() : 0;
}

}  // namespace runtime
