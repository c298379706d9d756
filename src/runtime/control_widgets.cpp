// The Qt widgets behind spins, panels, canvases, image controls, hyperlinks and check boxes.
#include "runtime/control_widgets.h"

#include "runtime/event_queue.h"
#include "runtime/events.h"
#include "runtime/internal.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyleOptionTabWidgetFrame>
#include <QWheelEvent>

namespace runtime {

// Turns Qt input on the runtime's own widgets into runtime events that carry the control's number.
// User actions reach a Qt handler or signal, which updates the widget's state where needed and
// then raises the event. Changes made by the program go through setters that block signals or set
// a flag, so they raise nothing. The spin and the panel are built from smaller Qt widgets and lay
// these out themselves, while the canvas keeps its picture in an image that outlives repaints.
void RuntimeCheckBox::nextCheckState()
{
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// The whole rectangle reacts to the mouse, including the empty part beside the indicator and the
// label.
bool RuntimeCheckBox::hitButton(const QPoint& position) const
{
    return rect().contains(position);
}

bool RuntimeOption::hitButton(const QPoint& position) const
{
    return rect().contains(position);
}

// ---- Spin ----

namespace {

constexpr int SpinArrowWidth = 16;

}  // namespace

// The bounds may come in either order; they are sorted because std::clamp needs the lower one
// first. The value starts at the number in range nearest to 0, so a range of 5 to 10 starts at 5,
// and the field stays empty until a value is set.
RuntimeSpin::RuntimeSpin(int control, int minimum, int maximum, bool numeric, QWidget* parent)
    : QWidget(parent), control_(control), minimum_(std::min(minimum, maximum)),
      maximum_(std::max(minimum, maximum)), edit_(new QLineEdit(this)), up_(new QToolButton(this)),
      down_(new QToolButton(this))
{
    // Focus given to the spin goes to its line edit, so typing works at once and the clipboard
    // commands find a QLineEdit as the focused widget. The arrows refuse focus so that clicking
    // them does not take it away.
    setFocusProxy(edit_);
    setFocusPolicy(Qt::StrongFocus);
    if (numeric)
        edit_->setValidator(new QRegularExpressionValidator(QRegularExpression("-?[0-9]*"), edit_));
    for (QToolButton* arrow : {up_, down_}) {
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRepeat(true);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    QObject::connect(up_, &QToolButton::clicked, [this] { step(1); });
    QObject::connect(down_, &QToolButton::clicked, [this] { step(-1); });
    // textEdited fires for typing but not for setText. The number is clamped while the text stays
    // as typed: in a range of 0 to 100, typing 150 stores 100. Text that is not a number keeps the
    // last value, yet a change event is still raised.
    QObject::connect(edit_, &QLineEdit::textEdited, [this](const QString& text) {
        bool ok = false;
        const int typed = text.trimmed().toInt(&ok);
        if (ok)
            value_ = std::clamp(typed, minimum_, maximum_);
        RaiseControlEvent(control_, EventTypeChange);
    });
    value_ = std::clamp(0, minimum_, maximum_);
}

void RuntimeSpin::setValue(int value)
{
    value_ = std::clamp(value, minimum_, maximum_);
    const QSignalBlocker blocker(edit_);
    edit_->setText(QString::number(value_));
}

void RuntimeSpin::setRange(int minimum, int maximum)
{
    minimum_ = std::min(minimum, maximum);
    maximum_ = std::max(minimum, maximum);
    value_ = std::clamp(value_, minimum_, maximum_);
}

// Starts from the number shown, or from the stored value when the text is empty or no number.
// Clamping comes after the step: at 100 in a range of 0 to 100, up stays at 100 and the up event
// is still raised.
void RuntimeSpin::step(int delta)
{
    bool ok = false;
    const int shown = edit_->text().trimmed().toInt(&ok);
    setValue((ok ? shown : value_) + delta);
    RaiseControlEvent(control_, delta > 0 ? EventTypeUp : EventTypeDown);
}

void RuntimeSpin::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // In a spin narrower than the arrows, the arrows take the full width and the edit field
    // shrinks to 0 instead of going negative.
    const int arrow = std::min(SpinArrowWidth, width());
    edit_->setGeometry(0, 0, width() - arrow, height());
    up_->setGeometry(width() - arrow, 0, arrow, height() / 2);
    // The lower arrow gets the odd pixel: a height of 25 is split into 12 and 13, which leaves no
    // gap.
    down_->setGeometry(width() - arrow, height() / 2, arrow, height() - height() / 2);
}

// ---- Panel ----

RuntimePanel::RuntimePanel(int control, QWidget* parent)
    : QWidget(parent), control_(control), bar_(new QTabBar(this)), stack_(new QStackedWidget(this))
{
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(true);
    bar_->setFocusPolicy(Qt::TabFocus);
    // The tab bar leads and the page stack follows it. The page is switched in both cases, but the
    // event is raised only when the user picked the tab.
    QObject::connect(bar_, &QTabBar::currentChanged, [this](int index) {
        stack_->setCurrentIndex(index);
        if (!programChange_)
            RaiseControlEvent(control_, EventTypeChange);
    });
    layoutPanel();
}

QWidget* RuntimePanel::page(int index) const
{
    return stack_->widget(index);
}

// A negative position or one past the end appends the page. The stack becomes the owner of the new
// page widget.
int RuntimePanel::addPage(int position, const QString& title)
{
    auto* page = new QWidget;
    programChange_ = true;
    if (position < 0 || position > bar_->count())
        position = bar_->count();
    // The page goes in before its tab, because the first tab becomes current at once and its
    // signal selects the page by index.
    stack_->insertWidget(position, page);
    bar_->insertTab(position, title);
    programChange_ = false;
    // The first tab changes the height reserved for the bar, so the layout has to be computed
    // again.
    layoutPanel();
    return position;
}

void RuntimePanel::setCurrent(int index)
{
    programChange_ = true;
    bar_->setCurrentIndex(index);
    // Qt ignores an index that has no tab, so the stack is set from the bar's actual index and the
    // two cannot drift apart.
    stack_->setCurrentIndex(bar_->currentIndex());
    programChange_ = false;
}

// The area inside the frame, which paintEvent and layoutPanel both start from. In a panel of 200
// by 150 with a bar 24 high it is 196 by 122 at (2, 26). Without tabs a height based on the font
// stands in for the bar, and small panels give sizes of 0, not negative ones.
QRect RuntimePanel::pageRect() const
{
    const int barHeight = bar_->count() ? bar_->sizeHint().height() : fontMetrics().height() + 8;
    return QRect(2, barHeight + 2, std::max(0, width() - 4), std::max(0, height() - barHeight - 4));
}

void RuntimePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutPanel();
}

void RuntimePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    const QRect page = pageRect();
    // Widens the page area by 2 pixels again to get the frame; in the example above it starts at y
    // 24, right below the bar.
    option.rect = QRect(0, page.y() - 2, width(), height() - page.y() + 2);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}

void RuntimePanel::layoutPanel()
{
    const QRect page = pageRect();
    bar_->setGeometry(0, 0, width(), page.y() - 2);
    stack_->setGeometry(page);
}

// ---- Canvas ----

RuntimeCanvas::RuntimeCanvas(int control, bool keyboard, QWidget* parent)
    : QWidget(parent), control_(control)
{
    setMouseTracking(true);
    // Tells Qt not to erase the background, so paintEvent must cover the whole exposed area. That
    // is why it fills with white first: the surface may hold translucent pixels.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(keyboard ? Qt::StrongFocus : Qt::NoFocus);
}

void RuntimeCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.drawImage(event->rect().topLeft(), surface(), event->rect());
}

// Brings the surface to the widget's size when it is asked for. What was drawn stays at the top
// left, new area is white, and shrinking cuts off the rest for good. A size change replaces the
// image, so pixel pointers taken earlier must not be kept.
QImage& RuntimeCanvas::surface()
{
    // At least 1 by 1, because an image without area is null and cannot be painted on.
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (surface_.size() != wanted) {
        QImage grown(wanted, QImage::Format_ARGB32_Premultiplied);
        grown.fill(Qt::white);
        if (!surface_.isNull()) {
            QPainter painter(&grown);
            // Copies the old pixels with their alpha as they are, instead of blending them over
            // the white.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(0, 0, surface_);
        }
        surface_ = grown;
    }
    return surface_;
}

void RuntimeCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    surface();
}

namespace {

void RaiseMouse(int control, int type, QMouseEvent* event, QWidget* widget)
{
    RaiseEvent(ControlMouseEventFor(control, type, event, widget));
}

void RaiseWheel(int control, QWheelEvent* event)
{
    RaisedEvent e = ControlEventFor(control, EventTypeMouseWheel);
    const int delta = event->angleDelta().y();
    // A wheel notch is 120 units, so 240 gives 2. Smaller movements, as from touchpads, would
    // divide to 0 and are raised to 1 or -1, so the direction is not lost.
    e.wheel = delta > 0 ? std::max(1, delta / 120) : delta < 0 ? std::min(-1, delta / 120) : 0;
    e.mouseX = event->position().toPoint().x();
    e.mouseY = event->position().toPoint().y();
    RaiseEvent(e);
}

}  // namespace

void RuntimeCanvas::enterEvent(QEnterEvent*)
{
    RaiseControlEvent(control_, EventTypeMouseEnter);
}

void RuntimeCanvas::leaveEvent(QEvent*)
{
    RaiseControlEvent(control_, EventTypeMouseLeave);
}

void RuntimeCanvas::mouseMoveEvent(QMouseEvent* event)
{
    RaiseMouse(control_, EventTypeMouseMove, event, this);
}

void RuntimeCanvas::mousePressEvent(QMouseEvent* event)
{
    if (focusPolicy() != Qt::NoFocus)
        setFocus(Qt::MouseFocusReason);
    switch (event->button()) {
    case Qt::LeftButton: RaiseMouse(control_, EventTypeLeftButtonDown, event, this); break;
    case Qt::RightButton: RaiseMouse(control_, EventTypeRightButtonDown, event, this); break;
    case Qt::MiddleButton: RaiseMouse(control_, EventTypeMiddleButtonDown, event, this); break;
    default: break;
    }
}

void RuntimeCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget that got the press, even when the pointer has left it.
    // The button-up event is raised either way, but a click follows only when the release is
    // inside.
    const bool inside = rect().contains(event->position().toPoint());
    switch (event->button()) {
    case Qt::LeftButton:
        RaiseMouse(control_, EventTypeLeftButtonUp, event, this);
        if (inside)
            RaiseMouse(control_, EventTypeLeftClick, event, this);
        break;
    case Qt::RightButton:
        RaiseMouse(control_, EventTypeRightButtonUp, event, this);
        if (inside)
            RaiseMouse(control_, EventTypeRightClick, event, this);
        break;
    case Qt::MiddleButton: RaiseMouse(control_, EventTypeMiddleButtonUp, event, this); break;
    default: break;
    }
}

// Qt delivers the second press of a double click here and not to mousePressEvent, so that press
// raises no button-down event. Its release still raises button-up and, inside the canvas, a click.
void RuntimeCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        RaiseMouse(control_, EventTypeLeftDoubleClick, event, this);
    else if (event->button() == Qt::RightButton)
        RaiseMouse(control_, EventTypeRightDoubleClick, event, this);
}

void RuntimeCanvas::wheelEvent(QWheelEvent* event)
{
    RaiseWheel(control_, event);
}

void RuntimeCanvas::keyPressEvent(QKeyEvent* event)
{
    RaisedEvent e = ControlEventFor(control_, EventTypeKeyDown);
    e.key = KeyCodeOf(event->key());
    e.modifiers = ModifierBitsOf(event->modifiers());
    RaiseEvent(e);
    const QString text = event->text();
    // A key can give two kinds of event: key-down, then input for the characters it types.
    // Combinations with Ctrl or Alt and text starting with a non-printing character, such as Enter
    // or Backspace, give only the first.
    if (!text.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        text.at(0).isPrint()) {
        for (const char32_t c : text.toUcs4()) {
            RaisedEvent input = ControlEventFor(control_, EventTypeInput);
            input.input = static_cast<int>(c);
            input.modifiers = e.modifiers;
            RaiseEvent(input);
        }
    }
}

void RuntimeCanvas::keyReleaseEvent(QKeyEvent* event)
{
    // A held key sends repeated releases between its presses. Dropping them gives several key-down
    // events but a single key-up at the real release.
    if (event->isAutoRepeat())
        return;
    RaisedEvent e = ControlEventFor(control_, EventTypeKeyUp);
    e.key = KeyCodeOf(event->key());
    e.modifiers = ModifierBitsOf(event->modifiers());
    RaiseEvent(e);
}

// Returning false makes Qt pass Tab and Shift+Tab on to keyPressEvent, so a keyboard canvas
// receives them as ordinary keys. Other canvases keep the usual focus movement.
bool RuntimeCanvas::focusNextPrevChild(bool next)
{
    if (focusPolicy() != Qt::NoFocus)
        return false;
    return QWidget::focusNextPrevChild(next);
}

// ---- Image control ----

RuntimeImage::RuntimeImage(int control, QWidget* parent) : QLabel(parent), control_(control)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAttribute(Qt::WA_NoMousePropagation);
}

void RuntimeImage::enterEvent(QEnterEvent*)
{
    RaiseControlEvent(control_, EventTypeMouseEnter);
}

void RuntimeImage::leaveEvent(QEvent*)
{
    RaiseControlEvent(control_, EventTypeMouseLeave);
}

void RuntimeImage::mousePressEvent(QMouseEvent* event)
{
    switch (event->button()) {
    case Qt::LeftButton: RaiseMouse(control_, EventTypeLeftButtonDown, event, this); break;
    // On an image the right click is raised on the press, and the release of that button raises
    // nothing; the left click waits for a release inside the image.
    case Qt::RightButton: RaiseMouse(control_, EventTypeRightClick, event, this); break;
    case Qt::MiddleButton: RaiseMouse(control_, EventTypeMiddleButtonDown, event, this); break;
    default: break;
    }
}

void RuntimeImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        RaiseMouse(control_, EventTypeLeftClick, event, this);
    else if (event->button() == Qt::MiddleButton)
        RaiseMouse(control_, EventTypeMiddleButtonUp, event, this);
}

void RuntimeImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        RaiseMouse(control_, EventTypeLeftDoubleClick, event, this);
    else if (event->button() == Qt::RightButton)
        RaiseMouse(control_, EventTypeRightDoubleClick, event, this);
}

void RuntimeImage::wheelEvent(QWheelEvent* event)
{
    RaiseWheel(control_, event);
}

// ---- Hyperlink ----

RuntimeHyperlink::RuntimeHyperlink(int control, bool alwaysUnderlined, QWidget* parent)
    : QLabel(parent), control_(control), always_(alwaysUnderlined)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_NoMousePropagation);
    setUnderlined(always_);
}

void RuntimeHyperlink::setUnderlined(bool underlined)
{
    QFont f = font();
    f.setUnderline(underlined);
    setFont(f);
}

void RuntimeHyperlink::enterEvent(QEnterEvent*)
{
    setUnderlined(true);
}

void RuntimeHyperlink::leaveEvent(QEvent*)
{
    // Goes back to the resting style: a link created as always underlined keeps its line, others
    // lose it when the pointer leaves.
    setUnderlined(always_);
}

void RuntimeHyperlink::mouseReleaseEvent(QMouseEvent* event)
{
    // Moving off the link before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        RaiseControlEvent(control_, EventTypeLeftClick);
}

}  // namespace runtime
