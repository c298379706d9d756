// The registry of numbered windows and controls, and the conversions shared by the runtime.
#include "runtime/registry.h"

#include "runtime/window_widget.h"

namespace runtime {

// Keeps the one table of windows and controls that the rest of the runtime looks up by number, and
// converts text, captions, character positions and colours between the runtime's forms and Qt's.
// Lookups, number allocation and deferred widget destruction share the single registry built on
// the first call here. Freed widgets pass through its graveyard while callbackDepth is above zero,
// and a later sweep deletes them.
Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

WindowRecord* FindWindowRecord(int window)
{
    auto& windows = TheRegistry().windows;
    auto it = windows.find(window);
    // A QPointer turns null once its widget is destroyed, so a record that outlives its widget
    // counts as not found.
    if (it == windows.end() || !it->second.widget)
        return nullptr;
    return &it->second;
}

ControlRecord* FindControlRecord(int control)
{
    auto& controls = TheRegistry().controls;
    auto it = controls.find(control);
    if (it == controls.end() || !it->second.widget)
        return nullptr;
    return &it->second;
}

QWidget* ControlWidget(int control)
{
    ControlRecord* record = FindControlRecord(control);
    return record ? record->widget.data() : nullptr;
}

int ControlOfObject(const QObject* object)
{
    const auto& map = TheRegistry().controlOfWidget;
    for (const QObject* o = object; o; o = o->parent()) {
        auto it = map.constFind(o);
        if (it != map.constEnd())
            return it.value();
        // The window itself is looked up before the walk stops, so an object in a dialog never
        // resolves to a control of the window that owns the dialog.
        if (o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow())
            break;
    }
    return -1;
}

int WindowOfWidget(const QWidget* widget)
{
    if (!widget)
        return -1;
    const auto* window = dynamic_cast<const RuntimeWindow*>(widget->window());
    return window ? window->number() : -1;
}

namespace {

// Takes the lowest gap from FirstFreeNumber up: with 100000 and 100002 in use it gives 100001.
// Nothing is reserved, so the caller must insert its record before asking again.
template <typename Map>
int AllocateNumber(const Map& map)
{
    int number = FirstFreeNumber;
    while (map.count(number))
        ++number;
    return number;
}

}  // namespace

int AllocateWindowNumber()
{
    return AllocateNumber(TheRegistry().windows);
}

int AllocateControlNumber()
{
    return AllocateNumber(TheRegistry().controls);
}

void BuryWidget(QWidget* widget)
{
    if (!widget)
        return;
    Registry& r = TheRegistry();
    if (r.callbackDepth == 0) {
        delete widget;
        return;
    }
    widget->hide();
    // The QPointer entry goes null if a parent deletes the widget first, which makes the later
    // delete harmless.
    r.graveyard.emplace_back(widget);
}

void DestroyBuriedWidgets()
{
    Registry& r = TheRegistry();
    if (r.callbackDepth != 0)
        return;
    std::vector<QPointer<QWidget>> dead;
    // Swapped out first, so a widget buried by a destructor joins the new list and not the one
    // being walked.
    dead.swap(r.graveyard);
    for (auto& widget : dead)
        delete widget.data();
}

QString ToQt(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString ToQtLines(const std::string& text)
{
    QString result = ToQt(text);
    // Pairs go first; otherwise "\r\n" would end up as two line breaks.
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

std::string FromQt(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

namespace {

// True when the character at `index` of `text` ends a caption's "&" literally: a blank or the end.
bool EndsAmpersandLiterally(const QString& text, qsizetype index)
{
    return index >= text.size() || text.at(index).isSpace();
}

}  // namespace

QString ToQtCaption(const std::string& text)
{
    const QString caption = ToQt(text);
    QString result;
    result.reserve(caption.size() + 4);
    for (qsizetype i = 0; i < caption.size(); ++i) {
        result += caption.at(i);
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        // An existing "&&" is copied whole, so its second "&" is not examined again. "design &
        // use" becomes "design && use", while "&Save" stays as it is.
        if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
            result += caption.at(++i);
        else if (EndsAmpersandLiterally(caption, i + 1))
            result += QLatin1Char('&');
    }
    return result;
}

std::string FromQtCaption(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        result += text.at(i);
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            // "design && use" gives back "design & use", but "a&&b" keeps both signs, as one alone
            // would mark an accelerator.
            if (!EndsAmpersandLiterally(text, i + 1))
                result += QLatin1Char('&');
        }
    }
    return FromQt(result);
}

// An index inside a surrogate pair counts the whole pair: with one pair after "a", indexes 2 and 3
// both give 2.
int CodePointsBefore(const QString& text, int utf16Index)
{
    int count = 0;
    const int end = std::min<int>(utf16Index, static_cast<int>(text.size()));
    for (int i = 0; i < end; ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

int Utf16IndexOf(const QString& text, int codePoints)
{
    // A negative count means the end of the text; a count past the end also stops there.
    if (codePoints < 0)
        return static_cast<int>(text.size());
    int i = 0;
    for (int n = 0; n < codePoints && i < text.size(); ++n) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        ++i;
    }
    return i;
}

// DefaultColour (-1) would come out as white (255, 255, 255), so callers must test for it first.
QColor ToQColor(int colour)
{
    return QColor(ColourRed(colour), ColourGreen(colour), ColourBlue(colour));
}

int FromQColor(const QColor& colour)
{
    return MakeColour(colour.red(), colour.green(), colour.blue());
}

}  // namespace runtime
