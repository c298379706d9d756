// The application-wide input filter: a disabled window takes no input; keyboard shortcuts of the
// active window act before the focused control; focus changes of controls become events. Also the
// conversion of Qt keys to the runtime's key codes.
#include "runtime/event_queue.h"
#include "runtime/internal.h"
#include "runtime/keys.h"
#include "runtime/registry.h"
#include "runtime/window_widget.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace runtime {

int KeyCodeOf(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return KeyA + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return Key0 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return KeyF1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return KeyBack;
    case Qt::Key_Tab: case Qt::Key_Backtab: return KeyTab;
    case Qt::Key_Return: case Qt::Key_Enter: return KeyReturn;
    case Qt::Key_Shift: return KeyShift;
    case Qt::Key_Control: return KeyControl;
    case Qt::Key_Alt: return KeyAlt;
    case Qt::Key_Escape: return KeyEscape;
    case Qt::Key_Space: return KeySpace;
    case Qt::Key_PageUp: return KeyPageUp;
    case Qt::Key_PageDown: return KeyPageDown;
    case Qt::Key_End: return KeyEnd;
    case Qt::Key_Home: return KeyHome;
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Down: return KeyDown;
    case Qt::Key_Insert: return KeyInsert;
    case Qt::Key_Delete: return KeyDelete;
    default: return 0;
    }
}

int ModifierBitsOf(Qt::KeyboardModifiers modifiers)
{
    int bits = 0;
    if (modifiers & Qt::ShiftModifier)
        bits |= ModifierShift;
    if (modifiers & Qt::ControlModifier)
        bits |= ModifierControl;
    if (modifiers & Qt::AltModifier)
        bits |= ModifierAlt;
    return bits;
}

namespace {

bool IsInputEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
        return true;
    default:
        return false;
    }
}

// The menu number of the shortcut for `key` in the window of `widget`, or -1.
int ShortcutFor(const QWidget* widget, const QKeyEvent* key, int& window)
{
    window = WindowOfWidget(widget);
    const WindowRecord* record = FindWindowRecord(window);
    if (!record || record->shortcuts.empty())
        return -1;
    const int code = KeyCodeOf(key->key());
    if (!code)
        return -1;
    auto it = record->shortcuts.find(code | ModifierBitsOf(key->modifiers()));
    return it == record->shortcuts.end() ? -1 : it->second;
}

// Kinds whose focus changes the program hears of: the ones that take typed input.
bool ReportsFocus(int kind)
{
    return kind == KindTextField || kind == KindEditor || kind == KindSpin || kind == KindComboBox ||
           kind == KindCanvas;
}

// True when `control` is a read-only text field or editor: its right clicks belong to the window,
// which shows the program's own pop-up menu, and it opens no context menu of its own.
bool IsReadOnlyText(int control)
{
    const ControlRecord* record = FindControlRecord(control);
    if (!record || (record->kind != KindTextField && record->kind != KindEditor))
        return false;
    if (auto* edit = qobject_cast<QLineEdit*>(record->widget.data()))
        return edit->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(record->widget.data()))
        return plain->isReadOnly();
    return false;
}

// True when a right press on `watched` belongs to its window, as it would on the desktop the
// program was made for: on a static text, or on the blank part of a container or a scroll area
// (not on a scroll bar, which keeps its own menu). Such controls report no right clicks of their
// own, so the press goes no further.
bool IsRightClickThroughControl(const QObject* watched)
{
    const ControlRecord* record = FindControlRecord(ControlOfObject(watched));
    if (!record)
        return false;
    for (const QObject* o = watched; o && o != record->widget.data(); o = o->parent())
        if (qobject_cast<const QAbstractSlider*>(o))
            return false;
    return record->kind == KindText || record->kind == KindContainer || record->kind == KindScrollArea;
}

// Raises a right click of the window for a right press that belongs to it.
void PassRightClickToWindow(const QWidget* widget, const QMouseEvent* mouse, int window)
{
    RuntimeWindow* w = WindowWidget(window);
    if (!w)
        return;
    RaisedEvent e = WindowEventFor(window, EventKindRightClick);
    const QPoint p = widget->mapTo(w->area(), mouse->position().toPoint());
    e.mouseX = p.x();
    e.mouseY = p.y();
    RaiseEvent(e);
}

class InputFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
            HandleFocus(watched, static_cast<QFocusEvent*>(event));
            return false;
        }
        if (!IsInputEvent(type) || !watched->isWidgetType())
            return false;
        const QWidget* widget = static_cast<QWidget*>(watched);
        const int window = WindowOfWidget(widget);
        if (window < 0)
            return false;
        const WindowRecord* record = FindWindowRecord(window);
        if (record && record->disabled)
            return true;
        if (type == QEvent::ContextMenu && IsReadOnlyText(ControlOfObject(watched)))
            return true;
        if (type == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton &&
            IsReadOnlyText(ControlOfObject(watched))) {
            PassRightClickToWindow(widget, static_cast<QMouseEvent*>(event), window);
            return false;
        }
        if (type == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton &&
            IsRightClickThroughControl(watched)) {
            PassRightClickToWindow(widget, static_cast<QMouseEvent*>(event), window);
            return true;
        }
        if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            int shortcutWindow = -1;
            const int menu = ShortcutFor(widget, key, shortcutWindow);
            if (menu < 0)
                return false;
            if (type == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            if (!IsMenuBarItemDisabled(shortcutWindow, menu))
                RaiseMenuEvent(shortcutWindow, menu);
            return true;
        }
        return false;
    }

private:
    static void HandleFocus(QObject* watched, QFocusEvent* event)
    {
        if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::MenuBarFocusReason)
            return;
        const int control = ControlOfObject(watched);
        if (control < 0)
            return;
        const ControlRecord* record = FindControlRecord(control);
        if (!record || !ReportsFocus(record->kind))
            return;
        // Focus moving between the parts of one control is no change.
        QWidget* outer = record->widget;
        QWidget* focus = QApplication::focusWidget();
        if (event->type() == QEvent::FocusOut && focus && (focus == outer || outer->isAncestorOf(focus)))
            return;
        RaiseControlEvent(control, event->type() == QEvent::FocusIn ? EventTypeFocus : EventTypeLostFocus);
    }
};

}  // namespace

void InstallInputFilter()
{
    static InputFilter* filter = nullptr;
    if (filter || !QApplication::instance())
        return;
    filter = new InputFilter(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace runtime
