// Inside the runtime: the registry from object numbers to their records and Qt widgets, and the
// small conversions every part of the runtime shares (text, colours, character positions).
#pragma once

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/controls.h"
#include "runtime/events.h"

class QTimer;
class QMenuBar;

namespace runtime {

class RuntimeWindow;

// What the runtime keeps of a window beside its widget.
struct WindowRecord {
    int number = -1;
    int generation = 0;
    QPointer<RuntimeWindow> widget;
    int flags = 0;
    int owner = -1;
    bool disabled = false;
    std::int64_t data = 0;
    int colour = DefaultColour;
    int cursor = 0;
    std::map<int, int> shortcuts;            // key with modifiers -> menu number
    std::map<int, QTimer*> timers;           // timer number -> its timer (child of the widget)
    std::map<int, EventHandler> handlers;    // window event kind -> bound callback
    int menuBar = -1;
    std::vector<int> toolBars;
    std::vector<int> statusBars;
};

// What the runtime keeps of a control beside its widget.
struct ControlRecord {
    int number = -1;
    int generation = 0;
    int kind = 0;
    int flags = 0;
    int window = -1;
    int parentControl = -1;   // container, scroll area or panel it lies in, or -1 for the window
    int parentPage = 0;
    QPointer<QWidget> widget;
    std::int64_t data = 0;
    int image = -1;
    int pressedImage = -1;
    int font = -1;
    int cursor = 0;
    int frontColour = DefaultColour;
    int backColour = DefaultColour;
    std::string toolTip;
    int toolTipObject = -1;   // numbered tooltip over this control, or -1
    EventHandler handler = nullptr;
};

struct Registry {
    std::unordered_map<int, WindowRecord> windows;
    std::unordered_map<int, ControlRecord> controls;
    QHash<const QObject*, int> controlOfWidget;   // a control's outer widget -> its number
    ControlList current;
    int nextGeneration = 1;
    int optionGroupControl = -1;   // last option made, while its group is still open
    QPointer<QWidget> optionGroupParent;
    std::vector<QPointer<QWidget>> graveyard;      // freed widgets waiting to be destroyed
    int callbackDepth = 0;                          // bound callbacks running now
};

Registry& TheRegistry();

WindowRecord* FindWindowRecord(int window);
ControlRecord* FindControlRecord(int control);

// The widget of a control, or nullptr.
QWidget* ControlWidget(int control);

// The control whose widget is `object` or holds it (walking up the parents), or -1.
int ControlOfObject(const QObject* object);

// The window number of a top-level widget made by the runtime, or -1.
int WindowOfWidget(const QWidget* widget);

// A free number of the map at or above FirstFreeNumber.
int AllocateWindowNumber();
int AllocateControlNumber();

// Hands a freed widget over for destruction: at once when no callback runs, else later, when the
// loop next waits (a control may be freed inside its own callback).
void BuryWidget(QWidget* widget);
void DestroyBuriedWidgets();

// Text conversions (UTF-8 std::string <-> QString) with "\r\n" kept or turned into "\n".
QString ToQt(const std::string& text);
QString ToQtLines(const std::string& text);
std::string FromQt(const QString& text);

// A caption (of a button, check box, option, frame, panel tab or menu) in the toolkit's form. An
// "&" before a character other than a blank marks the accelerator and "&&" is a literal "&", as
// the toolkit takes them; an "&" before a blank or at the end ("design & use") is shown as it
// stands, so it is doubled here.
QString ToQtCaption(const std::string& text);

// The caption back from the toolkit's form: an "&&" before a blank or at the end is one "&" again.
// A caption set with "&&" before a blank reads back with one "&", which shows the same.
std::string FromQtCaption(const QString& text);

// Character positions: code points <-> UTF-16 units of `text`.
int CodePointsBefore(const QString& text, int utf16Index);
int Utf16IndexOf(const QString& text, int codePoints);

// COLORREF <-> QColor.
QColor ToQColor(int colour);
int FromQColor(const QColor& colour);

}  // namespace runtime
