// Making controls of every kind in the current creation list, and the creation list itself.
#include "runtime/controls.h"

#include "runtime/application.h"
#include "runtime/control_access.h"
#include "runtime/control_widgets.h"
#include "runtime/event_queue.h"
#include "runtime/fonts.h"
#include "runtime/internal.h"
#include "runtime/row_view.h"
#include "runtime/window_widget.h"
#include "runtime/windows.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTreeWidget>

#include <algorithm>

namespace runtime {

// ---- The creation list ----

QWidget* ChildHolder(const ControlRecord& record, int page)
{
    // The casts rely on the kind having been recorded for this very widget. Children of a scroll
    // area go into its inner widget, which is what scrolls. Only a panel looks at the page. Null
    // means the control cannot hold others, and OpenControlList refuses on it.
    switch (record.kind) {
    case KindContainer:
        return record.widget;
    case KindScrollArea:
        return static_cast<QScrollArea*>(record.widget.data())->widget();
    case KindPanel:
        return static_cast<RuntimePanel*>(record.widget.data())->page(page);
    default:
        return nullptr;
    }
}

// Works the parent widget out from numbers at every call instead of keeping a pointer, so a list
// whose control has since been freed gives null, and creation then returns 0.
QWidget* CurrentListHolder()
{
    const ControlList& list = TheRegistry().current;
    if (list.control >= 0) {
        const ControlRecord* record = FindControlRecord(list.control);
        return record ? ChildHolder(*record, list.page) : nullptr;
    }
    RuntimeWindow* window = WindowWidget(list.window);
    return window ? window->area() : nullptr;
}

// Leaves any container or page that was open. When the window is not open, the current list stays
// as it was.
int UseWindowControls(int window)
{
    if (!IsWindow(window))
        return 0;
    TheRegistry().current = ControlList{window, -1, 0};
    return 1;
}

int OpenControlList(int control, int page)
{
    const ControlRecord* record = FindControlRecord(control);
    if (!record || !ChildHolder(*record, page))
        return 0;
    // The window comes from the control's own record, so a list may be opened in another window
    // than the current one. Opening page 2 of panel 7 in window 1 gives {1, 7, 2}.
    TheRegistry().current = ControlList{record->window, control, page};
    return 1;
}

// Goes one level up by the parent noted in the record when the control was made: closing a
// container made on page 1 of panel 10 leads back to that page. It is not a stack, so it does not
// return to whatever list was current before OpenControlList; GetControlList and SetControlList do
// that.
void CloseControlList()
{
    Registry& r = TheRegistry();
    const ControlRecord* record = FindControlRecord(r.current.control);
    // Without a record there is no parent to go to. The window is kept, so closing once more in a
    // window's own area changes nothing.
    if (!record) {
        r.current.control = -1;
        r.current.page = 0;
        return;
    }
    r.current = ControlList{record->window, record->parentControl, record->parentPage};
}

ControlList GetControlList()
{
    return TheRegistry().current;
}

// Nothing is checked here. A list that no longer exists is noticed at the next creation, when
// CurrentListHolder finds no widget.
void SetControlList(const ControlList& list)
{
    TheRegistry().current = list;
}

// ---- Registration ----

namespace {

// Settles the number for a new control: hands one out for FreeNumber, frees an old control of the
// same number. -1 when the number cannot be used or there is no creation list.
int PrepareNumber(int control)
{
    // Qt needs its application object before the first widget, and each create call comes through
    // here before it makes one.
    EnsureApplication();
    // FreeNumber is tested before the sign, so it is accepted whatever its own value is, while
    // other negative numbers are refused.
    if (control == FreeNumber)
        control = AllocateControlNumber();
    else if (control < 0)
        return -1;
    else if (IsControl(control))
        FreeControl(control);
    // Looked up after the freeing, because the freed control may be the one the list lies in. When
    // this gives -1 for want of a list, an old control of that number is already gone.
    return CurrentListHolder() ? control : -1;
}

// Enters `widget` as control `control` of `kind` into the current list at the given geometry.
// Returns the create call's result.
int Register(int control, bool handOut, int kind, int flags, QWidget* widget, int x, int y, int w, int h)
{
    // Expects a number settled by PrepareNumber, which also made sure that the holder is not null,
    // and a widget that has no parent yet.
    Registry& r = TheRegistry();
    QWidget* holder = CurrentListHolder();
    // Any other kind ends the running option group. CreateOption sets the group fields itself once
    // this has returned.
    if (kind != KindOption)
        r.optionGroupControl = -1;
    // The holder owns the widget from here on and destroys it along with itself. Coordinates set
    // next are relative to it.
    widget->setParent(holder);
    widget->setGeometry(x, y, std::max(0, w), std::max(0, h));
    // With no default font chosen the widget keeps the font Qt gives it, and the record notes the
    // negative number.
    if (DefaultControlFont() >= 0)
        widget->setFont(ControlFont(DefaultControlFont()));
    ControlRecord& record = r.controls[control];
    // Starts from a blank record, so nothing of an earlier control with this number is carried
    // over.
    record = ControlRecord{};
    record.number = control;
    // Differs for each control made, so two controls that bore the same number one after the other
    // can be told apart.
    record.generation = r.nextGeneration++;
    record.kind = kind;
    record.flags = flags;
    // These three fields are the way back that CloseControlList follows, so they must hold the
    // list as it was at creation.
    record.window = r.current.window;
    record.parentControl = r.current.control;
    record.parentPage = r.current.page;
    record.widget = widget;
    record.font = DefaultControlFont();
    r.controlOfWidget.insert(widget, control);
    // setParent hides a widget, so it has to be shown explicitly. This comes last, when the record
    // and the widget's number can already be looked up.
    widget->show();
    return handOut ? control : 1;
}

// Shared by text and image buttons. The callback holds only the number, not the widget or its
// record.
QPushButton* MakeButton(int control, int flags)
{
    auto* button = new QPushButton;
    button->setCheckable(flags & ButtonToggle);
    // Otherwise a push button in a dialog may become the default button just by getting the focus.
    button->setAutoDefault(false);
    button->setDefault(flags & ButtonDefault);
    // ButtonLeft wins when both flags are given; with neither, the style's own centring stays.
    if (flags & (ButtonLeft | ButtonRight))
        button->setStyleSheet(flags & ButtonLeft ? "text-align: left" : "text-align: right");
    // Qt emits clicked for a click but not for setChecked, so a toggle whose state the program
    // changes raises nothing.
    QObject::connect(button, &QPushButton::clicked, [control] { RaiseControlEvent(control, EventTypeLeftClick); });
    return button;
}

// Gives the horizontal part only; centre wins over right when both flags are given.
Qt::Alignment FieldAlignment(int flags)
{
    if (flags & FieldCenter)
        return Qt::AlignHCenter;
    if (flags & FieldRight)
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

// The layout of a multi-line field's text. When a change puts in the whole text of a hidden
// field at once (the program setting its text), its lines are made when the field is shown or
// measured instead of at once, as they are for a change across many paragraphs: a text that is
// replaced before it is seen, as in a hidden view, is never laid out. A shown field lays out at once,
// so its scroll bar is decided as the text comes.
class WholeTextLayout : public QPlainTextDocumentLayout {
public:
    WholeTextLayout(QTextDocument* document, QWidget* field) : QPlainTextDocumentLayout(document), field_(field) {}

protected:
    // characterCount includes the closing paragraph mark, hence the - 1. For "hello" it is 6, so 5
    // or more characters added at position 0 count as the whole text; if the field is hidden,
    // charsRemoved is raised to at least 7, which reaches past the end.
    void documentChanged(int from, int charsRemoved, int charsAdded) override
    {
        // A change reported as reaching past the last paragraph clears every paragraph's lines.
        if (from == 0 && charsAdded >= document()->characterCount() - 1 && !field_->isVisible())
            charsRemoved = std::max(charsRemoved, document()->characterCount() + 1);
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    }

private:
    QWidget* field_;  // owns the document and so this layout
};

QPlainTextEdit* MakePlainText(int control, int flags)
{
    auto* edit = new QPlainTextEdit;
    auto* document = new QTextDocument(edit);
    // The layout must be in place before setDocument, since QPlainTextEdit only takes a document
    // laid out by a QPlainTextDocumentLayout.
    document->setDocumentLayout(new WholeTextLayout(document, edit));
    edit->setDocument(document);
    edit->setReadOnly(flags & FieldReadOnly);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setVerticalScrollBarPolicy((flags & FieldVerticalScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->document()->setDocumentMargin(1);
    // defaultTextOption returns a copy, so the changed option has to be set back to take effect.
    QTextOption option = edit->document()->defaultTextOption();
    option.setAlignment(FieldAlignment(flags));
    edit->document()->setDefaultTextOption(option);
    if (flags & FieldBorderless)
        edit->setFrameShape(QFrame::NoFrame);
    // The Tab key types a tab into the text instead of moving to the next control.
    edit->setTabChangesFocus(false);
    // textChanged also fires when the program sets the text, so such code must block the widget's
    // signals to keep the change from raising an event.
    QObject::connect(edit, &QPlainTextEdit::textChanged, [control] { RaiseControlEvent(control, EventTypeChange); });
    return edit;
}

}  // namespace

int CreateText(int control, int x, int y, int w, int h, const std::string& text, int flags)
{
    // Must be noted before PrepareNumber replaces the number, because Register returns the number
    // only for a handed-out one and 1 otherwise.
    const bool handOut = control == FreeNumber;
    if ((control = PrepareNumber(control)) < 0)
        return 0;
    auto* label = new QLabel(ToQtLines(text));
    // Keeps Qt from reading text that looks like markup as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(!(flags & TextOneLine));
    label->setAlignment(Qt::AlignTop | ((flags & TextCenter) ? Qt::AlignHCenter
                                        : (flags & TextRight) ? Qt::AlignRight
                                                              : Qt::AlignLeft));
    if (flags & TextBorder)
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return Register(control, handOut, KindText, flags, label, x, y, w, h);
}

int CreateTextField(int control, int x, int y, int w, int h, const std::string& text, int flags)
{
    const bool handOut = control == FreeNumber;
    if ((control = PrepareNumber(control)) < 0)
        return 0;
    QWidget* widget;
    if (flags & FieldMultiLine) {
        QPlainTextEdit* edit = MakePlainText(control, flags);
        // MakePlainText has already connected textChanged, so filling in the first text would
        // otherwise raise a change event.
        const QSignalBlocker blocker(edit);
        edit->setPlainText(ToQtLines(text));
        widget = edit;
    } else {
        auto* edit = new QLineEdit(ToQt(text));
        edit->setReadOnly(flags & FieldReadOnly);
        edit->setAlignment(FieldAlignment(flags) | Qt::AlignVCenter);
        edit->setFrame(!(flags & FieldBorderless));
        if (flags & FieldPassword)
            edit->setEchoMode(QLineEdit::Password);
        // The pattern also matches an empty text, so the field can be cleared. It holds back
        // typing only: setText is not checked by a validator.
        if (flags & FieldNumeric)
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
        // Shows a long text from its beginning, where the caret would otherwise stand at the end.
        edit->setCursorPosition(0);
        // textEdited fires for the user's edits and not for setText, so no blocker is needed for
        // this widget.
        QObject::connect(edit, &QLineEdit::textEdited, [control] { RaiseControlEvent(control, EventTypeChange); });
        widget = edit;
    }
    return Register(control, handOut, KindTextField, flags, widget, x, y, w, h);
}

int CreateEditor(int control, int x, int y, int w, int h, int flags)
{
    const bool handOut = control == FreeNumber;
    if ((control = PrepareNumber(control)) < 0)
        return 0;
    // An editor scrolls vertically whatever the caller asked for; the record keeps the caller's
    // flags without that addition.
    return Register(control, handOut, KindEditor, flags, MakePlainText(control, flags | FieldVerticalScroll),
                    x, y, w, h);
}

int CreateButton(int control, int x, int y, int w, int h, const std::string& text, int flags)
{
    const bool handOut = control == FreeNumber;
    if ((control = PrepareNumber(control)) < 0)
        return 0;
    QPushButton* button = MakeButton(control, flags);
    button->setText(ToQtCaption(text));
    return Register(control, handOut, KindButton, flags, button, x, y, w, h);
}

int CreateImageButton(int control, int x, int y, int w, int h, int image, int flags)
{
    const bool handOut = control == FreeNumber;
    if ((control = PrepareNumber(control)) < 0)
        return 0;
    QPushButton* button = MakeButton(control, flags);
    const int result = Register(control, handOut, KindImageButton, flags, button, x, y, w, h);
    // SetControlImage finds the control by its number, so it can only follow Register.
    SetControlImage(control, image);
    return result;
}

int CreateCheckBox(int control, int x, int y, int w, int h, const std::string& text, int flags)
{
    const bool handOut = control == FreeNumber;
    if ((control = PrepareNumber(control)) < 0)
        return 0;
    auto* box = new RuntimeCheckBox(ToQtCaption(text));
    box->setTristate(flags & CheckBoxThreeState);
    // Mirrors the widget, which puts the box at the right and the text at its left.
    if (flags & CheckBoxRight)
        box->setLayoutDirection(Qt::RightToLeft);
    QObject::connect(box, &QCheckBox::clicked, [control] { RaiseControlEvent(control, EventTypeLeftClick); });
    return Register(control, handOut, KindCheckBox, flags, box, x, y, w, h);
}

int CreateOption(int control, int x, int y, int w, int h, const std::string& text)
{
    const bool handOut = control == FreeNumber;
    if ((control = PrepareNumber(control)) < 0)
        return 0;
    Registry& r = TheRegistry();
    QWidget* holder = CurrentListHolder();
    auto* option = new RuntimeOption(ToQtCaption(text));
    // Qt would otherwise make all radio buttons of one parent exclude each other, across the
    // groups formed here.
    option->setAutoExclusive(false);
    QButtonGroup* group = nullptr;
    // The group is reached through the option made last, provided it still exists and has the same
    // parent. Options 1 and 2, button 3, then option 4: 1 and 2 share a group, while the button
    // cleared the number, so 4 starts a new one.
    if (QRadioButton* previous = WidgetAs<QRadioButton>(r.optionGroupControl);
        previous && r.optionGroupParent == holder)
        group = previous->group();
    if (!group) {
        // Owned by the holder rather than by an option, so freeing one option leaves the group to
        // the others.
        group = new QButtonGroup(holder);
        group->setExclusive(true);
    }
    group->addButton(option);
    QObject::connect(option, &QRadioButton::clicked, [control] { RaiseControlEvent(control, EventTypeLeftClick); });
    const int result = Register(control, handOut, KindOption, 0, option, x, y, w, h);
    // Set after Register, so the next option in this list finds this one as its predecessor.
    r.optionGroupControl = control;
    r.optionGroupParent = holder;
    return result;
}

int CreateFrame(int control, int x, int y, int w, int h, const std::string& text, int flags)
{
    const bool handOut = control == FreeNumber;
    if ((control = PrepareNumber(control)) < 0)
        return 0;
    QWidget* widget;
    // Either flag replaces the group box by a plain frame; sunken wins when both are given.
    if (flags & (FrameSunken | FrameFlat)) {
        auto* frame = new QFrame;
        frame->setFrameStyle((flags & FrameSunken) ? (QFrame::Panel | QFrame::Sunken) : (QFrame::Box | QFrame::Plain));
        widget = frame;
    } else {
        widget = new QGroupBox(ToQtCaption(text));
    }
    // Controls drawn inside a frame are its siblings, not its children, since ChildHolder gives
    // none for a frame. Letting the mouse through keeps it from taking their clicks.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    return Register(control, handOut, KindFrame, flags, widget, x, y, w, h);
}

int CreateContainer(int control, int x, int y, int w, int h, int flags)
{
    const bool handOut = control == FreeNumber;
    if ((control = PrepareNumber(control)) < 0)
        return 0;
    auto* frame = new QFrame;
    // The first matching flag decides, in the order thin, sunken, raised; with none there is no
    // edge. The line width set below matters to the thin edge, as WinPanel is two pixels wide by
    // definition.
    if (flags & ContainerThinEdge)
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    else if (flags & ContainerSunken)
        frame->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    else if (flags & ContainerRaised)
        frame->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    frame->setLineWidth(1);
    // Clicks on the container's empty area stop here instead of passing on to the widgets around
    // it.
    frame->setAttribute(Qt::WA_NoMousePropagation);
    const int result = Register(control, handOut, KindContainer, flags, frame, x, y, w, h);
    // Needs the record, so it follows Register. The caller must close the list again, or later
    // controls land in this container.
    OpenControlList(control);
    return result;
}

int CreatePanel(int control, int x, int y, int w, int h)
{
    const bool handOut = control == FreeNumber;
    if ((control = PrepareNumber(control)) < 0)
        return 0;
    auto* panel = new RuntimePanel(control);
    panel->setAttribute(Qt::WA_NoMousePropagation);
    // Unlike a container, a panel does not become the creation list; a page has to be opened for
    // that.
    return Register(control, handOut, KindPanel, 0, panel, x, y, w, h);
}

int AddPanelPage(int control, int position, const std::string& title, int image)
{
    auto* panel = WidgetAs<RuntimePanel>(control);
    if (!panel)
        return -1;
    const int index = panel->addPage(position, ToQtCaption(title));
    // Uses the index addPage returned, as the position asked for may be -1.
    if (image >= 0)
        panel->bar()->setTabIcon(index, QIcon(ImagePixmap(image)));
    return index;
}

int CreateScrollArea(int control, int x, int y, int w, int h, int innerWidth, int innerHeight,
                     int step, int flags)
{
    const bool handOut = control == FreeNumber;
    if ((control = PrepareNumber(control)) < 0)
        return 0;
    auto* area = new QScrollArea;
    auto* inner = new QWidget;
    inner->resize(std::max(0, innerWidth), std::max(0, innerHeight));
    area->setWidget(inner);
    // Keeps the inner widget at the size given above instead of stretching it to the visible part;
    // bars appear when it is larger than that.
    area->setWidgetResizable(false);
    if (flags & ScrollAreaBorderless)
        area->setFrameShape(QFrame::NoFrame);
    else if (flags & ScrollAreaThinEdge)
        area->setFrameStyle(QFrame::Panel | QFrame::Sunken), area->setLineWidth(1);
    else
        area->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // A step of 0 or less becomes 1, so that the arrows still move the area.
    area->horizontalScrollBar()->setSingleStep(std::max(1, step));
    area->verticalScrollBar()->setSingleStep(std::max(1, step));
    area->setAttribute(Qt::WA_NoMousePropagation);
    const int result = Register(control, handOut, KindScrollArea, flags, area, x, y, w, h);
    OpenControlList(control);
    return result;
}

int CreateComboBox(int control, int x, int y, int w, int h, int flags)
{
    const bool handOut = control == FreeNumber;
    if ((control = PrepareNumber(control)) < 0)
        return 0;
    auto* combo = new QComboBox;
    combo->setEditable(flags & ComboEditable);
    // Enter in an editable box would otherwise add the typed text to the rows.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(20);
    // activated fires when the user picks a row, even the one already chosen, and not when the
    // program sets the index.
    QObject::connect(combo, &QComboBox::activated, [control] { RaiseControlEvent(control, EventTypeChange); });
    // There is a line edit only in an editable box, so this has to follow setEditable.
    if (combo->lineEdit())
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited,
                         [control] { RaiseControlEvent(control, EventTypeChange); });
    return Register(control, handOut, KindComboBox, flags, combo, x, y, w, h);
}

namespace {

// Mouse events of a list's rows become control events.
class ListMouseFilter : public QObject {
public:
    ListMouseFilter(int control, QObject* parent) : QObject(parent), control_(control) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter is installed on the list's viewport, so the viewport is what is watched and
        // its parent is the list.
        auto* viewport = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // A left click counts on release, and only inside the viewport, so dragging out before
            // letting go raises nothing. The release that ends a double click raises a left click
            // too.
            if (mouse->button() == Qt::LeftButton && viewport->rect().contains(mouse->position().toPoint()))
                RaiseEvent(ControlMouseEventFor(control_, EventTypeLeftClick, mouse, viewport));
            break;
        }
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // The row under the mouse is selected before the event is raised, so a handler that
            // asks for the state gets that row. A press below the last row leaves the selection
            // alone.
            if (mouse->button() == Qt::RightButton) {
                auto* parent = viewport->parentWidget();
                if (auto* view = dynamic_cast<RuntimeRowView*>(parent)) {
                    const QModelIndex index = view->indexAt(mouse->position().toPoint());
                    if (index.isValid())
                        SelectRowViewRow(view, index.row(), false);
                } else if (auto* list = static_cast<QTreeWidget*>(parent);
                           QTreeWidgetItem* item = list->itemAt(mouse->position().toPoint())) {
                    // Keeps currentItemChanged from raising a change event for this selection.
                    const QSignalBlocker blocker(list);
                    list->setCurrentItem(item);
                }
                RaiseEvent(ControlMouseEventFor(control_, EventTypeRightClick, mouse, viewport));
            }
            break;
        }
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton)
                RaiseEvent(ControlMouseEventFor(control_, EventTypeLeftDoubleClick, mouse, viewport));
            else if (mouse->button() == Qt::RightButton)
                RaiseEvent(ControlMouseEventFor(control_, EventTypeRightDoubleClick, mouse, viewport));
            break;
        }
        default:
            break;
        }
        // The event is only observed; the list still handles it itself.
        return false;
    }

private:
    int control_;
};

// A list of the kind `flags` asks for: a row view (ListRowView) or a tree widget of items, set up
// alike (one level, whole rows selected, the header's sections sized by the program).
QTreeView* MakeList(int control, int flags, bool header)
{
    // Null stands for the item-based list in the rest of this function.
    RuntimeRowView* view = (flags & ListRowView) ? new RuntimeRowView : nullptr;
    QTreeView* list = view ? static_cast<QTreeView*>(view) : new QTreeWidget;
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    // Lets Qt measure one row and use its height for all, which saves time on long lists.
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode((flags & ListMultiSelect) ? QAbstractItemView::ExtendedSelection
                                                     : QAbstractItemView::SingleSelection);
    list->setHeaderHidden(!header || (flags & ListNoHeader));
    // The last column would otherwise fill the remaining width and override what the program set.
    list->header()->setStretchLastSection(false);
    list->header()->setMinimumSectionSize(0);
    list->header()->setSectionsMovable(false);
    if (flags & ListNoScroll) {
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    if (flags & ListAlwaysShowSelection) {
        QPalette palette = list->palette();
        // Gives the selection the same colours without the focus as with it, by copying the active
        // ones.
        palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         palette.color(QPalette::Active, QPalette::HighlightedText));
        list->setPalette(palette);
    }
    list->viewport()->installEventFilter(new ListMouseFilter(control, list));
    list->setAttribute(Qt::WA_NoMousePropagation);
    // The row view's signal comes from its selection model, so blocking the view's own signals
    // would not stop it; the quiet flag does that. The item list emits its signal itself and is
    // silenced with a QSignalBlocker.
    if (view)
        QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view, [control, view] {
            if (!view->quiet)
                RaiseControlEvent(control, EventTypeChange);
        });
    else
        QObject::connect(static_cast<QTreeWidget*>(list), &QTreeWidget::currentItemChanged,
                         [control] { RaiseControlEvent(control, EventTypeChange); });
    return list;
}

// Gives a new list its one first column titled `title`.
void SetListColumns(QTreeView* list, const QString& title)
{
    if (auto* view = dynamic_cast<RuntimeRowView*>(list)) {
        view->table()->InsertColumn(0, title);
        return;
    }
    auto* widget = static_cast<QTreeWidget*>(list);
    widget->setColumnCount(1);
    widget->headerItem()->setText(0, title);
}

}  // namespace

int CreateListView(int control, int x, int y, int w, int h, int flags)
{
    const bool handOut = control == FreeNumber;
    if ((control = PrepareNumber(control)) < 0)
        return 0;
    QTreeView* list = MakeList(control, flags, false);
    SetListColumns(list, QString());
    // The column must exist before it can be sized. A width of 200 gives 196, and widths below 4
    // give 0.
    list->setColumnWidth(0, std::max(0, w - 4));
    return Register(control, handOut, KindListView, flags, list, x, y, w, h);
}

int CreateMultiColumnList(int control, int x, int y, int w, int h, const std::string& firstTitle,
                          int firstWidth, int flags)
{
    const bool handOut = control == FreeNumber;
    if ((control = PrepareNumber(control)) < 0)
        return 0;
    QTreeView* list = MakeList(control, flags, true);
    SetListColumns(list, ToQt(firstTitle));
    list->setColumnWidth(0, std::max(0, firstWidth));
    return Register(control, handOut, KindMultiColumnList, flags, list, x, y, w, h);
}

int CreateImageControl(int control, int x, int y, int w, int h, int image, int flags)
{
    const bool handOut = control == FreeNumber;
    if ((control = PrepareNumber(control)) < 0)
        return 0;
    auto* label = new RuntimeImage(control);
    if (flags & ImageBorder)
        label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    else if (flags & ImageRaised)
        label->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    const int result = Register(control, handOut, KindImage, flags, label, x, y, w, h);
    // Works by number, so the control has to be registered first.
    SetControlImage(control, image);
    return result;
}

int CreateCanvas(int control, int x, int y, int w, int h, int flags)
{
    const bool handOut = control == FreeNumber;
    if ((control = PrepareNumber(control)) < 0)
        return 0;
    auto* canvas = new RuntimeCanvas(control, flags & CanvasKeyboard);
    return Register(control, handOut, KindCanvas, flags, canvas, x, y, w, h);
}

int CreateSpin(int control, int x, int y, int w, int h, int minimum, int maximum, int flags)
{
    const bool handOut = control == FreeNumber;
    if ((control = PrepareNumber(control)) < 0)
        return 0;
    auto* spin = new RuntimeSpin(control, minimum, maximum, flags & SpinNumeric);
    return Register(control, handOut, KindSpin, flags, spin, x, y, w, h);
}

int CreateTrackBar(int control, int x, int y, int w, int h, int minimum, int maximum, int flags)
{
    const bool handOut = control == FreeNumber;
    if ((control = PrepareNumber(control)) < 0)
        return 0;
    auto* slider = new QSlider((flags & TrackBarVertical) ? Qt::Vertical : Qt::Horizontal);
    // Set before the signal is connected: a range of 10 to 50 moves the slider from 0 to 10, which
    // would otherwise raise a change event.
    slider->setRange(minimum, maximum);
    // A fifth of the range, but at least 1: 0 to 100 gives 20, while 0 to 3 would round down to 0.
    slider->setPageStep(std::max(1, (maximum - minimum) / 5));
    if (flags & TrackBarTicks)
        slider->setTickPosition(QSlider::TicksBelow);
    // valueChanged fires for changes by the program as well, so setting the value silently takes a
    // signal blocker.
    QObject::connect(slider, &QSlider::valueChanged, [control] { RaiseControlEvent(control, EventTypeChange); });
    return Register(control, handOut, KindTrackBar, flags, slider, x, y, w, h);
}

int CreateProgressBar(int control, int x, int y, int w, int h, int minimum, int maximum, int flags)
{
    const bool handOut = control == FreeNumber;
    if ((control = PrepareNumber(control)) < 0)
        return 0;
    auto* bar = new QProgressBar;
    bar->setRange(minimum, maximum);
    // A new bar counts as reset and has no value in its range yet, so it is put at the minimum.
    bar->setValue(minimum);
    bar->setTextVisible(false);
    bar->setOrientation((flags & ProgressBarVertical) ? Qt::Vertical : Qt::Horizontal);
    return Register(control, handOut, KindProgressBar, flags, bar, x, y, w, h);
}

int CreateHyperlink(int control, int x, int y, int w, int h, const std::string& text, int colour, int flags)
{
    const bool handOut = control == FreeNumber;
    if ((control = PrepareNumber(control)) < 0)
        return 0;
    auto* link = new RuntimeHyperlink(control, flags & HyperlinkUnderline);
    link->setTextFormat(Qt::PlainText);
    link->setText(ToQt(text));
    const int result = Register(control, handOut, KindHyperlink, flags, link, x, y, w, h);
    // The colour is set through the record, hence after Register.
    SetControlColour(control, ColourFront, colour);
    return result;
}

}  // namespace runtime
