// Inside the runtime: the Qt widget behind a numbered window. It holds the menu bar at the top and
// the control area below it; toolbars and status bars lie over the control area at its top and
// bottom. Close requests, moves, state changes and clicks on the window's own area become events.
#pragma once

#include <QPoint>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include <vector>

class QMenuBar;

namespace runtime {

// The area of a window that holds its controls; clicks on it (not on a control) are window events.
class WindowArea : public QWidget {
public:
    WindowArea(int window, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int window_;
};

class RuntimeWindow : public QWidget {
public:
    RuntimeWindow(int number, int flags, QWidget* owner, Qt::WindowFlags windowFlags);

    int number() const { return number_; }
    int runtimeFlags() const { return flags_; }
    WindowArea* area() const { return area_; }

    // The menu bar shown at the top (nullptr for none); the window does not own it otherwise.
    void setMenuBarWidget(QMenuBar* bar);
    QMenuBar* menuBarWidget() const { return menuBar_; }
    int menuBarHeight() const;

    // Toolbars at the top and status bars at the bottom of the control area.
    void addTopBar(QWidget* bar);
    void addBottomBar(QWidget* bar);
    void removeBar(QWidget* bar);

    // Places the menu bar, control area and bars after a change of size or of a bar.
    void layoutBars();

    // The frame position and state last reported to the program or set by it.
    QPoint reportedPosition;
    int reportedState = 0;

    // True while the program waits for a state it set: moves and state changes are its own.
    bool settling = false;

    // Kept above the other windows (WindowStayOnTop, SetWindowStayOnTop).
    bool stayOnTop = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int number_;
    int flags_;
    WindowArea* area_;
    QPointer<QMenuBar> menuBar_;
    std::vector<QPointer<QWidget>> topBars_;
    std::vector<QPointer<QWidget>> bottomBars_;
};

// Watches the native window of a RuntimeWindow for a map that another program asked for: when
// the window is exposed while the program has it hidden, the widget is shown, so that it paints
// and the program finds it shown, as if it had shown it itself.
class ExternalShowWatcher : public QObject {
public:
    explicit ExternalShowWatcher(RuntimeWindow* window);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QPointer<RuntimeWindow> window_;
};

// The widget of an open window, or nullptr.
RuntimeWindow* WindowWidget(int window);

}  // namespace runtime
