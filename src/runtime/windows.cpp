// Numbered top-level windows over Qt widgets: opening, closing, geometry, state, title,
// activation, enabling, and the desktop and mouse.
#include "runtime/windows.h"

#include "runtime/application.h"
#include "runtime/event_queue.h"
#include "runtime/internal.h"
#include "runtime/registry.h"
#include "runtime/window_widget.h"

#include "platform/x11_window_hints.h"
#include "platform/x11_windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QThread>
#include <QTimer>
#include <QWindow>

namespace runtime {

namespace {

// True on the X11 platform, where the runtime talks to the window manager through the platform
// layer for what the toolkit would only do by making the native window anew.
bool OnX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Tells the window system whether the window stays above the others, keeping its native window
// (on X11 the toolkit would make a new one, with a new id, at the next show).
void ApplyStayOnTop(RuntimeWindow* w)
{
    if (OnX11()) {
        platform::SetX11WindowAbove(w->winId(), w->stayOnTop ? 1 : 0);
        return;
    }
    Qt::WindowFlags flags = w->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, w->stayOnTop);
    w->overrideWindowFlags(flags);
    if (QWindow* handle = w->windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, w->stayOnTop);
}

}  // namespace

// ---- The window widget ----

WindowArea::WindowArea(int window, QWidget* parent) : QWidget(parent), window_(window) {}

void WindowArea::mousePressEvent(QMouseEvent* event)
{
    const int kind = event->button() == Qt::LeftButton    ? EventKindLeftClick
                   : event->button() == Qt::RightButton ? EventKindRightClick
                                                         : 0;
    if (!kind)
        return;
    RaisedEvent e = WindowEventFor(window_, kind);
    e.mouseX = event->position().toPoint().x();
    e.mouseY = event->position().toPoint().y();
    RaiseEvent(e);
}

RuntimeWindow::RuntimeWindow(int number, int flags, QWidget* owner, Qt::WindowFlags windowFlags)
    : QWidget(owner, windowFlags), number_(number), flags_(flags), area_(new WindowArea(number, this))
{
    area_->setGeometry(0, 0, 0, 0);
}

void RuntimeWindow::setMenuBarWidget(QMenuBar* bar)
{
    menuBar_ = bar;
    if (bar) {
        bar->setParent(this);
        bar->show();
    }
    layoutBars();
}

int RuntimeWindow::menuBarHeight() const
{
    if (!menuBar_ || menuBar_->isHidden())
        return 0;
    return menuBar_->sizeHint().height();
}

void RuntimeWindow::addTopBar(QWidget* bar)
{
    bar->setAttribute(Qt::WA_NoMousePropagation);
    topBars_.emplace_back(bar);
    bar->setParent(area_);
    bar->show();
    layoutBars();
}

void RuntimeWindow::addBottomBar(QWidget* bar)
{
    bar->setAttribute(Qt::WA_NoMousePropagation);
    bottomBars_.emplace_back(bar);
    bar->setParent(area_);
    bar->show();
    layoutBars();
}

void RuntimeWindow::removeBar(QWidget* bar)
{
    std::erase_if(topBars_, [bar](const QPointer<QWidget>& p) { return !p || p == bar; });
    std::erase_if(bottomBars_, [bar](const QPointer<QWidget>& p) { return !p || p == bar; });
    layoutBars();
}

void RuntimeWindow::layoutBars()
{
    const int menu = menuBarHeight();
    if (menuBar_)
        menuBar_->setGeometry(0, 0, width(), menu);
    area_->setGeometry(0, menu, width(), height() - menu);
    int top = 0;
    for (auto& bar : topBars_) {
        if (!bar || bar->isHidden())
            continue;
        const int h = bar->sizeHint().height();
        bar->setGeometry(0, top, width(), h);
        bar->raise();
        top += h;
    }
    int bottom = area_->height();
    for (auto& bar : bottomBars_) {
        if (!bar || bar->isHidden())
            continue;
        const int h = bar->sizeHint().height();
        bottom -= h;
        bar->setGeometry(0, bottom, width(), h);
        bar->raise();
    }
}

namespace {

// The push button that Return presses in the window of `window`: the focused push button, else
// the enabled, visible default button of the window, else nullptr.
QPushButton* ReturnButtonOf(const RuntimeWindow* window)
{
    if (auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget()))
        if (focused->window() == window && focused->isEnabled())
            return focused;
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->isDefault() && button->isEnabled() && button->isVisible() && ControlOfObject(button) >= 0)
            return button;
    return nullptr;
}

}  // namespace

// Return or keypad Enter that no control of a dialog (a window with an owner) took presses its
// focused push button or its default button, as a click does. A window's own Return shortcut acts
// before any of this; a window without an owner leaves Return to its shortcuts.
void RuntimeWindow::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier && parentWidget()) {
        if (QPushButton* button = ReturnButtonOf(this)) {
            button->click();
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void RuntimeWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    const WindowRecord* record = FindWindowRecord(number_);
    if (record && !record->disabled)
        RaiseWindowEvent(number_, EventKindCloseWindow);
}

void RuntimeWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutBars();
    RaiseWindowEvent(number_, EventKindSizeWindow);
}

void RuntimeWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    const QPoint now = frameGeometry().topLeft();
    if (settling)
        reportedPosition = now;
    if (now == reportedPosition || !isVisible())
        return;
    reportedPosition = now;
    RaiseWindowEvent(number_, EventKindMoveWindow);
}

void RuntimeWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        const int state = isMinimized() ? WindowStateMinimized
                        : isMaximized() ? WindowStateMaximized
                                        : WindowStateNormal;
        if (state == reportedState || settling)
            return;
        reportedState = state;
        RaiseWindowEvent(number_, state == WindowStateMaximized   ? EventKindMaximizeWindow
                                  : state == WindowStateMinimized ? EventKindMinimizeWindow
                                                                  : EventKindRestoreWindow);
    } else if (event->type() == QEvent::ActivationChange) {
        RaiseWindowEvent(number_, isActiveWindow() ? EventKindActivateWindow : EventKindDeactivateWindow);
    }
}

void RuntimeWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Sent before the window is mapped: on X11 it is mapped with its stay-above state (the
    // window manager forgot it when the window was withdrawn).
    if (stayOnTop && OnX11() && !event->spontaneous())
        ApplyStayOnTop(this);
}

void RuntimeWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if ((flags_ & WindowBorderless) && (flags_ & WindowThinBorder)) {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
}

// ---- Shown by another program ----

namespace {

QLoggingCategory::CategoryFilter gPreviousLogFilter = nullptr;

// Passes every category to the filter before it, then silences the warnings of the toolkit's
// X11 platform.
void QuietX11PlatformWarnings(QLoggingCategory* category)
{
    if (gPreviousLogFilter)
        gPreviousLogFilter(category);
    if (qstrcmp(category->categoryName(), "qt.qpa.xcb") == 0)
        category->setEnabled(QtWarningMsg, false);
}

// Shows a window that is mapped already. The toolkit's X11 platform then writes the
// window-manager state itself, as for an unmapped window, and warns about it: the warning is kept
// out of the error output, and the stay-above state is asked of the window manager once more,
// since that write may have dropped it from the state the manager shows.
void ShowMappedWindow(RuntimeWindow* w)
{
    gPreviousLogFilter = QLoggingCategory::installFilter(QuietX11PlatformWarnings);
    w->show();
    QLoggingCategory::installFilter(gPreviousLogFilter);
    gPreviousLogFilter = nullptr;
    if (w->stayOnTop)
        ApplyStayOnTop(w);
}

}  // namespace

ExternalShowWatcher::ExternalShowWatcher(RuntimeWindow* window) : QObject(window), window_(window) {}

bool ExternalShowWatcher::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() != QEvent::Expose || !window_ || window_->isVisible() ||
        !static_cast<QWindow*>(object)->isExposed())
        return false;
    // Shown after the expose has been handled; by then the program may have shown the window
    // itself, and an expose of a window it has just hidden may come late: on X11 the native
    // window must still be viewable.
    QPointer<RuntimeWindow> w = window_;
    QMetaObject::invokeMethod(
        w,
        [w] {
            if (!w || w->isVisible() || !w->windowHandle() || !w->windowHandle()->isExposed())
                return;
            if (OnX11() && !platform::IsX11WindowViewable(w->winId()))
                return;
            ShowMappedWindow(w);
        },
        Qt::QueuedConnection);
    return false;
}

RuntimeWindow* WindowWidget(int window)
{
    WindowRecord* record = FindWindowRecord(window);
    return record ? record->widget.data() : nullptr;
}

// ---- Opening and closing ----

namespace {

// True for a window with a title bar that shows neither a minimise nor a maximise box.
bool HasNoMinMaxBoxes(int flags)
{
    return !(flags & WindowBorderless) &&
           ((flags & WindowToolWindow) || !(flags & (WindowMinimizeBox | WindowMaximizeBox)));
}

// The toolkit's flags for the runtime's window flags. A tool window has a close box only; every
// other owned window is a dialog, with the minimise and maximise boxes it asks for: the toolkit
// marks only tool windows and dialogs as transient for their owner (WM_TRANSIENT_FOR on X11), and
// only a transient window stays above its owner when the owner is clicked. On X11 staying on top
// is left out here and set through the platform layer (see ApplyStayOnTop).
Qt::WindowFlags QtFlagsOf(int flags, bool owned)
{
    Qt::WindowFlags f = (flags & WindowToolWindow) ? Qt::Tool
                      : owned                      ? Qt::Dialog
                                                   : Qt::Window;
    if (flags & WindowBorderless) {
        f |= Qt::FramelessWindowHint;
        if ((flags & WindowNoActivate) || owned)
            f |= Qt::Tool;
    } else {
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (flags & (WindowSystemMenu | WindowMinimizeBox | WindowMaximizeBox))
            f |= Qt::WindowSystemMenuHint;
        if (!(flags & WindowNoCloseBox))
            f |= Qt::WindowCloseButtonHint;
        if ((flags & WindowMinimizeBox) && !(flags & WindowToolWindow))
            f |= Qt::WindowMinimizeButtonHint;
        if ((flags & WindowMaximizeBox) && !(flags & WindowToolWindow))
            f |= Qt::WindowMaximizeButtonHint;
    }
    if ((flags & WindowStayOnTop) && !OnX11())
        f |= Qt::WindowStaysOnTopHint;
    return f;
}

bool HasFixedSize(int flags)
{
    return !(flags & (WindowSizeable | WindowBorderless | WindowMaximize));
}

QRect DesktopRect()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

namespace {

int StateOf(const QWidget* w)
{
    return w->isMinimized() ? WindowStateMinimized : w->isMaximized() ? WindowStateMaximized : WindowStateNormal;
}

// On X the window manager grants a state later: waits (up to a second, taking no input) until
// the window has the state and the size that comes with it, so the program can read them at once.
void AwaitWindowState(QPointer<RuntimeWindow> w, int state, int previous, QSize before)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QElapsedTimer clock;
    clock.start();
    QTimer wake;
    wake.setSingleShot(true);
    w->settling = true;
    while (w && clock.elapsed() < 1000) {
        const bool resizes = state == WindowStateMaximized || previous == WindowStateMaximized;
        const bool sized = !resizes || w->size() != before;
        if (StateOf(w) == state && sized)
            break;
        wake.start(20);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
    if (w) {
        w->settling = false;
        w->reportedState = StateOf(w);
        w->reportedPosition = w->frameGeometry().topLeft();
    }
}

}  // namespace

// The toolkit's dialog type already puts _NET_WM_WINDOW_TYPE_DIALOG among the window's types;
// the toolbar type that the toolkit lists before it is the one such managers read first. The
// native window is made here, so the types are on it before it is mapped.
void MarkDialogWithoutBoxes(QWidget* dialog)
{
    if (!OnX11() || !platform::X11ManagerNeedsToolbarTypeForNoBoxes())
        return;
    dialog->winId();
    dialog->setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
}

int OpenWindow(int window, int x, int y, int innerWidth, int innerHeight, const std::string& title,
               int flags, int owner)
{
    EnsureApplication();
    const bool handOut = window == FreeNumber;
    if (handOut)
        window = AllocateWindowNumber();
    else if (window < 0)
        return 0;
    else if (IsWindow(window))
        CloseWindow(window);
    RuntimeWindow* ownerWidget = owner >= 0 ? WindowWidget(owner) : nullptr;
    auto* widget = new RuntimeWindow(window, flags, ownerWidget, QtFlagsOf(flags, ownerWidget));
    Registry& r = TheRegistry();
    WindowRecord& record = r.windows[window];
    record = WindowRecord{};
    record.number = window;
    record.generation = r.nextGeneration++;
    record.widget = widget;
    record.flags = flags;
    record.owner = ownerWidget ? owner : -1;

    widget->setWindowTitle(ToQt(title));
    if (flags & WindowNoActivate)
        widget->setAttribute(Qt::WA_ShowWithoutActivating);
    widget->resize(std::max(1, innerWidth), std::max(1, innerHeight));
    if (HasFixedSize(flags))
        widget->setFixedSize(widget->size());
    QPoint position(x == Unchanged ? widget->x() : x, y == Unchanged ? widget->y() : y);
    if (flags & WindowWindowCentered && ownerWidget) {
        const QRect o = ownerWidget->frameGeometry();
        position = QPoint(o.x() + (o.width() - innerWidth) / 2, o.y() + (o.height() - innerHeight) / 2);
    } else if (flags & (WindowScreenCentered | WindowWindowCentered)) {
        const QRect d = DesktopRect();
        position = QPoint(d.x() + (d.width() - innerWidth) / 2, d.y() + (d.height() - innerHeight) / 2);
    }
    if (x != Unchanged || y != Unchanged || (flags & (WindowScreenCentered | WindowWindowCentered)))
        widget->move(position);
    widget->reportedPosition = widget->frameGeometry().topLeft();
    UseWindowControls(window);

    if (flags & WindowMaximize) {
        widget->reportedState = WindowStateMaximized;
        widget->setWindowState(Qt::WindowMaximized);
    } else if (flags & WindowMinimize) {
        widget->reportedState = WindowStateMinimized;
        widget->setWindowState(Qt::WindowMinimized);
    }
    widget->stayOnTop = (flags & WindowStayOnTop) != 0;

    // The native window is made now, also for a hidden window, so that other programs find it
    // by its title while it is hidden. Showing it later maps this same window.
    widget->winId();
    if (QWindow* handle = widget->windowHandle())
        handle->installEventFilter(new ExternalShowWatcher(widget));
    // Window managers that show the minimise and maximise boxes whatever the Motif hints say
    // leave them out of toolbar windows.
    if (OnX11() && HasNoMinMaxBoxes(flags) && platform::X11ManagerNeedsToolbarTypeForNoBoxes())
        widget->setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
    if (widget->stayOnTop && OnX11())
        ApplyStayOnTop(widget);

    if (!(flags & WindowInvisible)) {
        const QSize asked = widget->size();
        widget->show();
        if (flags & WindowMaximize)
            AwaitWindowState(widget, WindowStateMaximized, WindowStateNormal, asked);
    }
    return handOut ? window : 1;
}

void CloseWindow(int window)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record)
        return;
    Registry& r = TheRegistry();
    std::vector<int> owned;
    for (const auto& [number, w] : r.windows)
        if (w.owner == window && w.widget)
            owned.push_back(number);
    for (int number : owned)
        CloseWindow(number);
    ForgetWindowControls(window);
    ForgetWindowMenus(window);
    ForgetWindowToolBars(window);
    ForgetWindowStatusBars(window);
    record = FindWindowRecord(window);
    if (!record)
        return;
    for (auto& [number, timer] : record->timers)
        delete timer;
    QPointer<RuntimeWindow> widget = record->widget;
    r.windows.erase(window);
    if (r.current.window == window)
        r.current = ControlList{};
    if (widget) {
        widget->hide();
        BuryWidget(widget);
    }
}

int IsWindow(int window)
{
    return FindWindowRecord(window) ? 1 : 0;
}

void HideWindow(int window, int hide)
{
    if (RuntimeWindow* w = WindowWidget(window))
        w->setVisible(!hide);
}

int IsWindowHidden(int window)
{
    RuntimeWindow* w = WindowWidget(window);
    return w && !w->isVisible() ? 1 : 0;
}

void ActivateWindow(int window)
{
    RuntimeWindow* w = WindowWidget(window);
    if (!w)
        return;
    if (w->isMinimized())
        w->showNormal();
    w->show();
    w->raise();
    w->activateWindow();
}

int GetActiveWindow()
{
    return WindowOfWidget(QApplication::activeWindow());
}

void DisableWindow(int window, int disable)
{
    if (WindowRecord* record = FindWindowRecord(window))
        record->disabled = disable != 0;
}

int IsWindowEnabled(int window)
{
    const WindowRecord* record = FindWindowRecord(window);
    return record && !record->disabled ? 1 : 0;
}

void SetWindowTitle(int window, const std::string& title)
{
    if (RuntimeWindow* w = WindowWidget(window))
        w->setWindowTitle(ToQt(title));
}

std::string GetWindowTitle(int window)
{
    RuntimeWindow* w = WindowWidget(window);
    return w ? FromQt(w->windowTitle()) : std::string();
}

int WindowX(int window)
{
    RuntimeWindow* w = WindowWidget(window);
    return w ? w->frameGeometry().x() : 0;
}

int WindowY(int window)
{
    RuntimeWindow* w = WindowWidget(window);
    return w ? w->frameGeometry().y() : 0;
}

int WindowInnerWidth(int window)
{
    RuntimeWindow* w = WindowWidget(window);
    return w ? w->width() : 0;
}

int WindowInnerHeight(int window)
{
    RuntimeWindow* w = WindowWidget(window);
    return w ? w->height() : 0;
}

int WindowOuterWidth(int window)
{
    RuntimeWindow* w = WindowWidget(window);
    return w ? w->frameGeometry().width() : 0;
}

int WindowOuterHeight(int window)
{
    RuntimeWindow* w = WindowWidget(window);
    return w ? w->frameGeometry().height() : 0;
}

void ResizeWindow(int window, int x, int y, int innerWidth, int innerHeight)
{
    RuntimeWindow* w = WindowWidget(window);
    if (!w)
        return;
    if (x != Unchanged || y != Unchanged) {
        const QPoint now = w->frameGeometry().topLeft();
        const QPoint target(x == Unchanged ? now.x() : x, y == Unchanged ? now.y() : y);
        w->reportedPosition = target;
        w->move(target);
    }
    if (innerWidth != Unchanged || innerHeight != Unchanged) {
        const QSize size(innerWidth == Unchanged ? w->width() : std::max(1, innerWidth),
                         innerHeight == Unchanged ? w->height() : std::max(1, innerHeight));
        if (HasFixedSize(w->runtimeFlags()))
            w->setFixedSize(size);
        else
            w->resize(size);
    }
}

void SetWindowMinimumSize(int window, int innerWidth, int innerHeight)
{
    if (RuntimeWindow* w = WindowWidget(window))
        w->setMinimumSize(std::max(0, innerWidth), std::max(0, innerHeight));
}


void SetWindowState(int window, int state)
{
    RuntimeWindow* w = WindowWidget(window);
    if (!w)
        return;
    const QSize before = w->size();
    const bool wasVisible = w->isVisible();
    const int previous = StateOf(w);
    w->reportedState = state;
    if (state == WindowStateMaximized)
        w->showMaximized();
    else if (state == WindowStateMinimized)
        w->showMinimized();
    else
        w->showNormal();
    if ((wasVisible && state != previous) || (!wasVisible && state == WindowStateMaximized))
        AwaitWindowState(w, state, wasVisible ? previous : WindowStateNormal, before);
}

int GetWindowState(int window)
{
    RuntimeWindow* w = WindowWidget(window);
    return w ? StateOf(w) : WindowStateNormal;
}

void SetWindowStayOnTop(int window, int onTop)
{
    RuntimeWindow* w = WindowWidget(window);
    if (!w || w->stayOnTop == (onTop != 0))
        return;
    w->stayOnTop = onTop != 0;
    ApplyStayOnTop(w);
}

void SetWindowColour(int window, int colour)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record)
        return;
    record->colour = colour;
    RuntimeWindow* w = record->widget;
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, colour == DefaultColour
                                           ? QApplication::palette().color(QPalette::Window)
                                           : ToQColor(colour));
    w->setPalette(palette);
    w->setAutoFillBackground(colour != DefaultColour);
}

void SetWindowData(int window, std::int64_t value)
{
    if (WindowRecord* record = FindWindowRecord(window))
        record->data = value;
}

std::int64_t GetWindowData(int window)
{
    const WindowRecord* record = FindWindowRecord(window);
    return record ? record->data : 0;
}

namespace {

// Steps the window's opacity from `from` to `to` over `ms`, painting after each step.
void FadeWindow(RuntimeWindow* w, double from, double to, int ms)
{
    constexpr int steps = 10;
    for (int i = 0; i <= steps; ++i) {
        w->setWindowOpacity(from + (to - from) * i / steps);
        RepaintNow();
        if (i < steps)
            QThread::msleep(static_cast<unsigned long>(std::max(0, ms) / steps));
    }
}

}  // namespace

void ShowWindowAnimated(int window, int ms)
{
    RuntimeWindow* w = WindowWidget(window);
    if (!w)
        return;
    w->setWindowOpacity(0.0);
    w->show();
    w->raise();
    w->activateWindow();
    FadeWindow(w, 0.0, 1.0, ms);
}

void HideWindowAnimated(int window, int ms)
{
    RuntimeWindow* w = WindowWidget(window);
    if (!w || !w->isVisible())
        return;
    FadeWindow(w, 1.0, 0.0, ms);
    w->hide();
    w->setWindowOpacity(1.0);
}

int DesktopWidth()
{
    EnsureApplication();
    return DesktopRect().width();
}

int DesktopHeight()
{
    EnsureApplication();
    return DesktopRect().height();
}

void DesktopWorkArea(int& x, int& y, int& width, int& height)
{
    EnsureApplication();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : DesktopRect();
    x = area.x();
    y = area.y();
    width = area.width();
    height = area.height();
}

int DesktopMouseX()
{
    return QCursor::pos().x();
}

int DesktopMouseY()
{
    return QCursor::pos().y();
}

int WindowMouseX(int window)
{
    RuntimeWindow* w = WindowWidget(window);
    return w ? w->area()->mapFromGlobal(QCursor::pos()).x() : 0;
}

int WindowMouseY(int window)
{
    RuntimeWindow* w = WindowWidget(window);
    return w ? w->area()->mapFromGlobal(QCursor::pos()).y() : 0;
}

}  // namespace runtime
