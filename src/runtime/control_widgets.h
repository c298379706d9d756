// Inside the runtime: the Qt widgets behind the control kinds that Qt has no exact match for
// (spin with its text apart from its value, tabbed panel with fixed page geometry, canvas with a
// retained surface, image control, hyperlink, check box that the user only ticks and clears).
#pragma once

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

namespace runtime {

// A check box whose third state is set only by the program; a click anywhere on it ticks or
// clears it.
class RuntimeCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override;
    bool hitButton(const QPoint& position) const override;
};

// An option that a click anywhere on it chooses.
class RuntimeOption : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& position) const override;
};

// A text field with an up and a down arrow. The value stays within its range; the arrows change
// it and write it into the field; typed text is kept as typed.
class RuntimeSpin : public QWidget {
public:
    RuntimeSpin(int control, int minimum, int maximum, bool numeric, QWidget* parent = nullptr);

    QLineEdit* edit() const { return edit_; }
    int value() const { return value_; }
    void setValue(int value);          // also writes the value into the field
    void setRange(int minimum, int maximum);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void step(int delta);

    int control_;
    int value_ = 0;
    int minimum_;
    int maximum_;
    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
};

// A tabbed panel: a tab row over a framed page area; each page is a plain widget.
class RuntimePanel : public QWidget {
public:
    RuntimePanel(int control, QWidget* parent = nullptr);

    QTabBar* bar() const { return bar_; }
    QWidget* page(int index) const;
    int addPage(int position, const QString& title);
    void setCurrent(int index);        // raises no event
    QRect pageRect() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutPanel();

    int control_;
    bool programChange_ = false;
    QTabBar* bar_;
    QStackedWidget* stack_;
};

// A self-drawn surface that keeps what was drawn on it and reports raw input.
class RuntimeCanvas : public QWidget {
public:
    RuntimeCanvas(int control, bool keyboard, QWidget* parent = nullptr);

    // The retained surface, as large as the canvas (grown or cut keeping what was drawn).
    QImage& surface();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    int control_;
    QImage surface_;
};

// A label showing a numbered image; it reports clicks, the wheel, the middle button and the mouse
// entering and leaving, also while it shows no image.
class RuntimeImage : public QLabel {
public:
    RuntimeImage(int control, QWidget* parent = nullptr);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int control_;
};

// A text that reads as a link: in its colour, underlined under the mouse, clicked like a button.
class RuntimeHyperlink : public QLabel {
public:
    RuntimeHyperlink(int control, bool alwaysUnderlined, QWidget* parent = nullptr);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setUnderlined(bool underlined);

    int control_;
    bool always_;
};

}  // namespace runtime
