// Cursor shapes of controls and windows, and the wait cursor.
#include "runtime/cursors.h"

#include "runtime/application.h"
#include "runtime/internal.h"
#include "runtime/registry.h"
#include "runtime/window_widget.h"

#include <QApplication>

namespace runtime {

// Maps cursor numbers to Qt shapes and keeps the raw number in the record of the control or
// window, so the getters return what was last set without asking the widget. The setters write the
// record first and then the widget, and do nothing for an unknown number. The wait cursor touches
// no record: it goes through the application's stack of override cursors.
Qt::CursorShape CursorShapeOf(int cursor)
{
    switch (cursor) {
    case CursorIBeam: return Qt::IBeamCursor;
    case CursorWait: return Qt::WaitCursor;
    case CursorSizeNS: return Qt::SizeVerCursor;
    case CursorSizeWE: return Qt::SizeHorCursor;
    case CursorHand: return Qt::PointingHandCursor;
    case CursorCross: return Qt::CrossCursor;
    case CursorBusy: return Qt::BusyCursor;
    case CursorSizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
    }
}

void SetControlCursor(int control, int cursor)
{
    ControlRecord* record = FindControlRecord(control);
    if (!record)
        return;
    record->cursor = cursor;
    // A hyperlink set to CursorDefault takes the other branch, where 0 maps to the arrow, so it
    // does not inherit the window's cursor.
    if (cursor == CursorDefault && record->kind != KindHyperlink)
        record->widget->unsetCursor();
    else
        record->widget->setCursor(CursorShapeOf(cursor));
}

int GetControlCursor(int control)
{
    const ControlRecord* record = FindControlRecord(control);
    return record ? record->cursor : CursorDefault;
}

void SetWindowCursor(int window, int cursor)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record)
        return;
    record->cursor = cursor;
    if (cursor == CursorDefault)
        record->widget->unsetCursor();
    else
        record->widget->setCursor(CursorShapeOf(cursor));
}

int GetWindowCursor(int window)
{
    const WindowRecord* record = FindWindowRecord(window);
    return record ? record->cursor : CursorDefault;
}

void BeginWaitCursor()
{
    EnsureApplication();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void EndWaitCursor()
{
    // The stack may be empty, so an unmatched call does nothing.
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

}  // namespace runtime
