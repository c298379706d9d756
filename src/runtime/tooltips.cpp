// Plain control tooltips and numbered tooltip objects with their own pop-down delay and width.
#include "runtime/tooltips.h"

#include "runtime/internal.h"
#include "runtime/registry.h"

#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

#include <map>

namespace runtime {

namespace {

// Keeps numbered tooltips in a map and shows them through one event filter shared by the controls
// that have them. When Qt asks for a tooltip, the filter looks up the control's entry at that
// moment and shows it. With no entry it lets the event pass, and Qt shows the plain text set on
// the widget. Freeing a numbered tooltip therefore only erases its entry, and the plain one comes
// back by itself.
struct ToolTipRecord {
    int control = -1;
    std::string text;
    int maxWidth = 0;
    int popDownMs = 0;
};

std::map<int, ToolTipRecord>& ToolTips()
{
    static std::map<int, ToolTipRecord> tooltips;
    return tooltips;
}

// The tooltip text as Qt shows it: plain lines, or wrapped at `maxWidth` pixels.
QString FormatToolTip(const std::string& text, int maxWidth)
{
    const QString lines = ToQtLines(text);
    if (lines.isEmpty())
        return {};
    // The table's width makes Qt wrap the text. Being HTML, it needs the text escaped: "A & B"
    // goes in as "A &amp; B". The text is filled in last, so a "%1" inside it stays as it is.
    if (maxWidth > 0 && !lines.contains('\n'))
        return QString("<table width=\"%1\"><tr><td>%2</td></tr></table>").arg(maxWidth).arg(lines.toHtmlEscaped());
    // Qt would render text such as "<b>x</b>" as bold; converted, it shows the tags literally and
    // keeps its spaces and line breaks.
    if (Qt::mightBeRichText(lines))
        return Qt::convertFromPlainText(lines, Qt::WhiteSpacePre);
    return lines;
}

// The numbered tooltip over `control`, or the end of the map.
std::map<int, ToolTipRecord>::iterator ToolTipOver(int control)
{
    auto& tooltips = ToolTips();
    for (auto it = tooltips.begin(); it != tooltips.end(); ++it)
        if (it->second.control == control)
            return it;
    return tooltips.end();
}

// Shows a control's numbered tooltip in place of its plain one.
class ToolTipFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        const int control = ControlOfObject(watched);
        auto it = ToolTipOver(control);
        QWidget* widget = ControlWidget(control);
        if (it == ToolTips().end() || !widget)
            return false;
        auto* help = static_cast<QHelpEvent*>(event);
        // The tooltip also goes away when the mouse leaves the widget's rectangle. An empty text
        // shows nothing, yet the event is still taken, so the plain tooltip stays away.
        QToolTip::showText(help->globalPos(), FormatToolTip(it->second.text, it->second.maxWidth), widget,
                           widget->rect(), it->second.popDownMs);
        return true;
    }
};

ToolTipFilter* Filter()
{
    static ToolTipFilter* filter = new ToolTipFilter;
    return filter;
}

}  // namespace

void SetControlToolTip(int control, const std::string& text)
{
    ControlRecord* record = FindControlRecord(control);
    if (!record)
        return;
    // The text is kept as given, because the widget may hold an HTML form of it that must not be
    // read back.
    record->toolTip = text;
    record->widget->setToolTip(FormatToolTip(text, 0));
}

std::string GetControlToolTip(int control)
{
    const ControlRecord* record = FindControlRecord(control);
    return record ? record->toolTip : std::string();
}

int CreateToolTip(int tooltip, int control, const std::string& text, int maxWidth, int popDownMs)
{
    QWidget* widget = ControlWidget(control);
    if (!widget)
        return 0;
    auto& tooltips = ToolTips();
    const bool handOut = tooltip == FreeNumber;
    if (handOut) {
        tooltip = FirstFreeNumber;
        while (tooltips.count(tooltip))
            ++tooltip;
    } else if (tooltip < 0) {
        return 0;
    }
    // Reusing a number overwrites the whole entry, which can move the tooltip to another control;
    // the former one keeps the filter but no longer matches.
    tooltips[tooltip] = ToolTipRecord{control, text, maxWidth, popDownMs};
    // Leaves the filter installed once, ahead of those installed earlier.
    widget->removeEventFilter(Filter());
    widget->installEventFilter(Filter());
    return handOut ? tooltip : 1;
}

void FreeToolTip(int tooltip)
{
    ToolTips().erase(tooltip);
}

int IsToolTip(int tooltip)
{
    return ToolTips().count(tooltip) ? 1 : 0;
}

int ToolTipControl(int tooltip)
{
    auto it = ToolTips().find(tooltip);
    return it == ToolTips().end() ? -1 : it->second.control;
}

void ForgetControlToolTips(int control)
{
    auto& tooltips = ToolTips();
    // Without this, a later control given the same number would inherit the tooltip.
    std::erase_if(tooltips, [control](const auto& entry) { return entry.second.control == control; });
}

}  // namespace runtime
