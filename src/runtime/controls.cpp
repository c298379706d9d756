// Generic operations on numbered controls: freeing, geometry, text, state, data, attributes,
// colours, images, fonts, enabling, showing, focus and z-order. Changes made here raise no events.
#include "runtime/controls.h"

#include "runtime/control_access.h"
#include "runtime/control_widgets.h"
#include "runtime/fonts.h"
#include "runtime/graphics_objects.h"
#include "runtime/internal.h"
#include "runtime/row_view.h"
#include "runtime/window_widget.h"
#include "runtime/windows.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTreeWidget>

#include <algorithm>

namespace runtime {

// Converts the image object to a new pixmap on each call. A negative number, or one with no image
// object, gives a null pixmap, which SetControlImage uses to show a control without an image.
QPixmap ImagePixmap(int image)
{
    if (image < 0)
        return {};
    const QImage* object = ImageObject(image);
    return object ? QPixmap::fromImage(*object) : QPixmap();
}

// A negative number and a number whose font object is missing both end at the default control
// font, so a caller can apply the result without checking it.
QFont ControlFont(int font)
{
    if (font >= 0)
        if (const QFont* object = FontObject(font))
            return *object;
    return DefaultControlQFont();
}

// ---- Freeing ----

namespace {

// Removes the records of `widget`'s control and of every control inside it.
void ForgetControlsIn(QWidget* widget)
{
    Registry& r = TheRegistry();
    // The numbers are gathered before anything is erased. findChildren searches the whole tree
    // below the widget, so controls nested several levels deep are found too, and plain helper
    // widgets without a number are passed over.
    std::vector<int> numbers;
    auto it = r.controlOfWidget.constFind(widget);
    if (it != r.controlOfWidget.constEnd())
        numbers.push_back(it.value());
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        auto c = r.controlOfWidget.constFind(child);
        if (c != r.controlOfWidget.constEnd())
            numbers.push_back(c.value());
    }
    for (int number : numbers) {
        auto record = r.controls.find(number);
        if (record == r.controls.end())
            continue;
        ForgetControlToolTips(number);
        // The reverse map is keyed by the widget pointer held in the record, so this entry has to
        // go before the record is erased.
        r.controlOfWidget.remove(record->second.widget.data());
        // New controls must not be put into a control that is gone. The current list falls back to
        // the window itself, with -1 for no parent control and page 0. FreeControl replaces this
        // when the freed control was itself the current one.
        if (r.current.control == number)
            r.current = ControlList{record->second.window, -1, 0};
        if (r.optionGroupControl == number)
            r.optionGroupControl = -1;
        r.controls.erase(record);
    }
}

}  // namespace

// Drops the records of the control and of everything inside it, then hands the widget over to
// BuryWidget. An unknown number does nothing.
void FreeControl(int control)
{
    ControlRecord* record = FindControlRecord(control);
    if (!record)
        return;
    // The place of the control, its widget and whether it was the current list are copied out
    // here, because ForgetControlsIn erases the record and `record` then points at nothing valid.
    const ControlList list{record->window, record->parentControl, record->parentPage};
    QWidget* widget = record->widget;
    const bool inside = TheRegistry().current.control == control;
    ForgetControlsIn(widget);
    // Runs after ForgetControlsIn, which has just set the current list to the window level.
    // Creation goes on beside the freed control, in the same parent and page.
    if (inside)
        TheRegistry().current = list;
    BuryWidget(widget);
}

// Removes the records of a window's controls and leaves their widgets untouched. It works from the
// registry and not from the widget tree, so it also reaches records whose widget is already gone.
void ForgetWindowControls(int window)
{
    Registry& r = TheRegistry();
    // Erasing inside the loop over `controls` would invalidate its iterator, so the numbers are
    // collected first and erased in a second pass.
    std::vector<int> numbers;
    for (const auto& [number, record] : r.controls)
        if (record.window == window)
            numbers.push_back(number);
    for (int number : numbers) {
        auto record = r.controls.find(number);
        ForgetControlToolTips(number);
        r.controlOfWidget.remove(record->second.widget.data());
        r.controls.erase(record);
    }
    r.optionGroupControl = -1;
}

int IsControl(int control)
{
    return FindControlRecord(control) ? 1 : 0;
}

int ControlKind(int control)
{
    const ControlRecord* record = FindControlRecord(control);
    return record ? record->kind : 0;
}

int ControlWindow(int control)
{
    const ControlRecord* record = FindControlRecord(control);
    return record ? record->window : -1;
}

// Records whose widget no longer exists are left out. Sorting makes the order depend on the
// numbers alone, not on how the registry stores them.
std::vector<int> WindowControlNumbers(int window)
{
    std::vector<int> numbers;
    for (const auto& [number, record] : TheRegistry().controls)
        if (record.window == window && record.widget)
            numbers.push_back(number);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

int ControlParent(int control)
{
    const ControlRecord* record = FindControlRecord(control);
    return record ? record->parentControl : -1;
}

// ---- Geometry ----

int ControlX(int control)
{
    QWidget* w = ControlWidget(control);
    return w ? w->x() : -1;
}

int ControlY(int control)
{
    QWidget* w = ControlWidget(control);
    return w ? w->y() : -1;
}

int ControlWidth(int control)
{
    QWidget* w = ControlWidget(control);
    return w ? w->width() : -1;
}

int ControlHeight(int control)
{
    QWidget* w = ControlWidget(control);
    return w ? w->height() : -1;
}

// Each argument equal to Unchanged keeps its present value, and a negative size becomes 0. For a
// control at 0,20 sized 80 x 24, the arguments 10, Unchanged, -5, Unchanged give 10,20 and 0 x 24.
void ResizeControl(int control, int x, int y, int w, int h)
{
    QWidget* widget = ControlWidget(control);
    if (!widget)
        return;
    const QRect now = widget->geometry();
    widget->setGeometry(x == Unchanged ? now.x() : x, y == Unchanged ? now.y() : y,
                        w == Unchanged ? now.width() : std::max(0, w),
                        h == Unchanged ? now.height() : std::max(0, h));
    // A field whose scroll bar came while it was too low keeps it after it grew, since its lines
    // wrap narrower beside the bar: it decides again from its whole width.
    auto* plain = qobject_cast<QPlainTextEdit*>(widget);
    if (plain && plain->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && !plain->verticalScrollBar()->isHidden()) {
        // Turning the bar off lays the lines out over the full width; going back to as-needed then
        // brings the bar in again if the lines still do not fit.
        plain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
}

namespace {

// Width and height of `text`'s lines in `metrics`.
QSize TextExtent(const QFontMetrics& metrics, const QString& text)
{
    int width = 0;
    // split keeps empty parts, so an empty text counts as one line and a trailing line break adds
    // one. With a font 16 high, "ab\ncd" is 32 high and an empty text is 16 high and 0 wide.
    const QStringList lines = text.split('\n');
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return QSize(width, metrics.height() * static_cast<int>(lines.size()));
}

// What a one-line text field needs above and below its line of text, without and with a frame.
// The borderless rim leaves a field sized as lines x (required height - 5), or as
// lines x (required height - 6) + 6, room for every line and the text's own margins.
constexpr int BorderlessFieldRim = 6;
constexpr int FramedFieldRim = 7;

// The height a text field or editor needs for one line of its font, whatever its text.
int FieldRequiredHeight(const ControlRecord& record, const QFontMetrics& metrics)
{
    // With a font 16 high a borderless field needs 16 + 6 = 22 and a framed one 16 + 7 = 23. The
    // bitwise test is made before the choice, and the number of lines in the field plays no part.
    return metrics.height() + (record.flags & FieldBorderless ? BorderlessFieldRim : FramedFieldRim);
}

// Measures with the widget's own font, so a font change alters the result. Labels and fields are
// measured from their text; other kinds answer with Qt's size hint.
QSize RequiredSize(const ControlRecord& record)
{
    QWidget* w = record.widget;
    const QFontMetrics metrics(w->font());
    switch (record.kind) {
    case KindText:
    case KindHyperlink: {
        // Lines are measured as they break in the text itself; wrapping to the label's present
        // width is not considered. The frame is added on both sides.
        const QSize text = TextExtent(metrics, static_cast<QLabel*>(w)->text());
        const int frame = static_cast<QLabel*>(w)->frameWidth() * 2;
        return text + QSize(frame, frame);
    }
    case KindTextField:
    case KindEditor: {
        const bool borderless = record.flags & FieldBorderless;
        int width = 0;
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            width = metrics.horizontalAdvance(edit->text());
        else if (auto* text = qobject_cast<QPlainTextEdit*>(w))
            width = TextExtent(metrics, text->toPlainText()).width();
        // The width follows the widest line, while the height stays that of one line even for a
        // multi-line field. A framed field whose text is 50 wide asks for 58, a borderless one for
        // 54.
        return QSize(width + (borderless ? 4 : 8), FieldRequiredHeight(record, metrics));
    }
    default:
        return w->sizeHint();
    }
}

}  // namespace

int ControlRequiredWidth(int control)
{
    const ControlRecord* record = FindControlRecord(control);
    return record ? RequiredSize(*record).width() : 0;
}

int ControlRequiredHeight(int control)
{
    const ControlRecord* record = FindControlRecord(control);
    if (!record)
        return 0;
    // A field's height does not depend on its text, which is not measured for it.
    if (record->kind == KindTextField || record->kind == KindEditor)
        return FieldRequiredHeight(*record, QFontMetrics(record->widget->font()));
    return RequiredSize(*record).height();
}

// Unlike ControlX, an unknown control gives 0 here, which is also a valid screen position.
int ControlScreenX(int control)
{
    QWidget* w = ControlWidget(control);
    return w ? w->mapToGlobal(QPoint(0, 0)).x() : 0;
}

int ControlScreenY(int control)
{
    QWidget* w = ControlWidget(control);
    return w ? w->mapToGlobal(QPoint(0, 0)).y() : 0;
}

// ---- Text ----

namespace {

// Gives a one-line field `text` with the caret at its end, no selection and no undo history. A
// field that already holds that text untouched since it was set keeps it without laying it out again.
void SetLineText(QLineEdit* edit, const QString& text)
{
    // setText would leave the field unmodified, unselected and without history, so it can be
    // skipped only when all of that already holds. If any of these tests were dropped, old undo
    // steps or a selection could survive a program change.
    if (edit->text() == text && !edit->isModified() && !edit->hasSelectedText() && !edit->isUndoAvailable() &&
        !edit->isRedoAvailable()) {
        edit->setCursorPosition(static_cast<int>(text.size()));
        return;
    }
    edit->setText(text);
}

// Whether `document` holds `text` as the paragraphs it would make of it.
bool DocumentHolds(const QTextDocument& document, const QString& text)
{
    // The raw text separates paragraphs with one special character where `text` has one line
    // break, so both strings have equal length when they match: "a\nb" is three characters in
    // each. toPlainText would also turn non-breaking spaces into ordinary ones and hide a
    // difference.
    const QString held = document.toRawText();
    if (held.size() != text.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i] == QLatin1Char('\n') ? QChar(QChar::ParagraphSeparator) : text[i];
        if (held[i] != c)
            return false;
    }
    return true;
}

// Gives a multi-line field `text` with the caret at its end, no selection and no undo history.
// A field that already holds that text keeps its paragraphs and their lines.
void SetPlainText(QPlainTextEdit* plain, const QString& text)
{
    QTextDocument* document = plain->document();
    // An undo or redo history forces the full path even for an equal text, since setPlainText is
    // what clears it. The two cheap tests come before the comparison of the whole text.
    if (document->isUndoAvailable() || document->isRedoAvailable() || !DocumentHolds(*document, text)) {
        document->setPlainText(text);
        return;
    }
    QTextCursor caret = plain->textCursor();
    // characterCount includes the closing paragraph mark, so the last caret position is one less:
    // "abc" counts 4 and its end is position 3.
    if (caret.hasSelection() || caret.position() != document->characterCount() - 1) {
        // Moving without keeping the anchor also drops the selection. The cursor is a copy, so the
        // field changes only when it is set back.
        caret.movePosition(QTextCursor::End);
        plain->setTextCursor(caret);
    }
}

}  // namespace

// What the text means depends on the kind: a label's or field's content, a caption, a combo box's
// text or row, or the title of the current tab. Kinds without a text ignore the call.
void SetControlText(int control, const std::string& text)
{
    ControlRecord* record = FindControlRecord(control);
    if (!record)
        return;
    QWidget* w = record->widget;
    // This silences the widget itself and not its children, which is why the line edits inside a
    // combo box and a spin get blockers of their own below.
    const QSignalBlocker blocker(w);
    switch (record->kind) {
    case KindText:
    case KindHyperlink:
        static_cast<QLabel*>(w)->setText(ToQtLines(text));
        break;
    case KindTextField:
    case KindEditor:
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            SetLineText(edit, ToQt(text));
            // SetLineText leaves the caret at the end, which would scroll a long text out of view
            // at its start. The caret therefore goes to 0 afterwards.
            edit->setCursorPosition(0);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
            // The field shows its text from the top.
            SetPlainText(plain, ToQtLines(text));
            // Placing the caret at the end can scroll the field, so the bars are reset after the
            // text is set and not before.
            plain->verticalScrollBar()->setValue(0);
            plain->horizontalScrollBar()->setValue(0);
        }
        break;
    case KindButton:
    case KindImageButton:
    case KindCheckBox:
    case KindOption:
        // Captions are converted by ToQtCaption here and by FromQtCaption in GetControlText. The
        // two have to stay a pair, or a caption would not read back as it was set.
        static_cast<QAbstractButton*>(w)->setText(ToQtCaption(text));
        break;
    case KindFrame:
        // A frame that is not backed by a group box has no place for a title and ignores the text.
        if (auto* box = qobject_cast<QGroupBox*>(w))
            box->setTitle(ToQtCaption(text));
        break;
    case KindComboBox: {
        auto* combo = static_cast<QComboBox*>(w);
        // An editable combo box takes any text into its field. A fixed one can only choose a row:
        // findText gives -1 when no row matches exactly, and that leaves nothing chosen.
        if (combo->isEditable()) {
            const QSignalBlocker editBlocker(combo->lineEdit());
            combo->setEditText(ToQt(text));
        } else {
            combo->setCurrentIndex(combo->findText(ToQt(text), Qt::MatchExactly));
        }
        break;
    }
    case KindSpin: {
        QLineEdit* edit = static_cast<RuntimeSpin*>(w)->edit();
        const QSignalBlocker editBlocker(edit);
        // Only the field changes; the number that GetControlState returns stays as it was. A spin
        // at 5 can show "five" and still report 5.
        SetLineText(edit, ToQt(text));
        break;
    }
    case KindPanel: {
        auto* panel = static_cast<RuntimePanel*>(w);
        // With no tabs the current index is -1, and Qt ignores the call.
        panel->bar()->setTabText(panel->bar()->currentIndex(), ToQtCaption(text));
        break;
    }
    default:
        break;
    }
}

// Reads back in the same way SetControlText writes, and also answers for lists, where it gives the
// first column of the chosen row. Unknown controls and kinds without a text give an empty string.
std::string GetControlText(int control)
{
    const ControlRecord* record = FindControlRecord(control);
    if (!record)
        return {};
    QWidget* w = record->widget;
    switch (record->kind) {
    case KindText:
    case KindHyperlink:
        return FromQt(static_cast<QLabel*>(w)->text());
    case KindTextField:
    case KindEditor:
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            return FromQt(edit->text());
        if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
            return FromQt(plain->toPlainText());
        return {};
    case KindButton:
    case KindImageButton:
    case KindCheckBox:
    case KindOption:
        return FromQtCaption(static_cast<QAbstractButton*>(w)->text());
    case KindFrame:
        if (auto* box = qobject_cast<QGroupBox*>(w))
            return FromQtCaption(box->title());
        return {};
    case KindComboBox:
        return FromQt(static_cast<QComboBox*>(w)->currentText());
    case KindSpin:
        return FromQt(static_cast<RuntimeSpin*>(w)->edit()->text());
    case KindPanel: {
        auto* panel = static_cast<RuntimePanel*>(w);
        return FromQtCaption(panel->bar()->tabText(panel->bar()->currentIndex()));
    }
    case KindListView:
    case KindMultiColumnList: {
        // A list control is backed either by a RuntimeRowView or by a QTreeWidget. The row view
        // has to be tested first, because the cast further down takes whatever is left for a
        // QTreeWidget.
        if (auto* view = dynamic_cast<RuntimeRowView*>(w)) {
            // The current row is the one with the keyboard position and may be unselected, for
            // instance after the selection was cleared. It counts here only while it is also
            // selected.
            const QModelIndex current = view->selectionModel()->currentIndex();
            return current.isValid() && view->selectionModel()->isRowSelected(current.row(), QModelIndex())
                       ? std::string(view->table()->Cell(current.row(), 0))
                       : std::string();
        }
        auto* list = static_cast<QTreeWidget*>(w);
        QTreeWidgetItem* item = list->currentItem();
        return item && item->isSelected() ? FromQt(item->text(0)) : std::string();
    }
    default:
        return {};
    }
}

// ---- State ----

namespace {

// Changes an option's mark. The caller blocks the option's signals.
void SetOptionChecked(QRadioButton* option, bool checked)
{
    QButtonGroup* group = option->group();
    // An exclusive button group refuses to clear its checked button, so exclusiveness is lifted
    // for this one change and restored right after. The group may then have no option chosen.
    if (!checked && group && option->isChecked()) {
        group->setExclusive(false);
        option->setChecked(false);
        group->setExclusive(true);
        return;
    }
    option->setChecked(checked);
}

int SelectedRow(QTreeWidget* list)
{
    QTreeWidgetItem* item = list->currentItem();
    if (!item || !item->isSelected()) {
        // The current item can be missing or unselected while other rows are selected; then the
        // first selected one answers. -1 means no row is selected.
        const auto selected = list->selectedItems();
        if (selected.isEmpty())
            return -1;
        item = selected.first();
    }
    return list->indexOfTopLevelItem(item);
}

}  // namespace

// `state` is read according to the kind: a check mark, a pressed state, an image number, a row, a
// tab or a value. GetControlState returns it in the same terms.
void SetControlState(int control, int state)
{
    ControlRecord* record = FindControlRecord(control);
    if (!record)
        return;
    QWidget* w = record->widget;
    const QSignalBlocker blocker(w);
    switch (record->kind) {
    case KindCheckBox:
        // The in-between state takes effect only on a box made with three states; on a two-state
        // box it clears the mark, as does any value other than CheckBoxChecked.
        static_cast<QCheckBox*>(w)->setCheckState(state == CheckBoxInbetween && static_cast<QCheckBox*>(w)->isTristate()
                                                      ? Qt::PartiallyChecked
                                                  : state == CheckBoxChecked ? Qt::Checked
                                                                             : Qt::Unchecked);
        break;
    case KindOption:
        SetOptionChecked(static_cast<QRadioButton*>(w), state == 1);
        break;
    case KindButton:
        static_cast<QPushButton*>(w)->setChecked(state == 1);
        break;
    case KindImageButton:
        // For a toggle button the state is whether it is pressed; for a plain image button it is
        // the number of the image to show.
        if (record->flags & ButtonToggle) {
            static_cast<QPushButton*>(w)->setChecked(state == 1);
            // The blocker above keeps `toggled` from reaching the handler that SetControlImage
            // connects, so the face has to be changed by hand after the new checked state is in
            // place.
            SetControlImage(control, record->image);
        } else {
            SetControlImage(control, state);
        }
        break;
    case KindImage:
        SetControlImage(control, state);
        break;
    case KindComboBox: {
        auto* combo = static_cast<QComboBox*>(w);
        // Choosing a row of an editable combo box also writes its text into the inner line edit,
        // which would send its own signals unless blocked as well.
        if (combo->lineEdit()) {
            const QSignalBlocker editBlocker(combo->lineEdit());
            combo->setCurrentIndex(state);
        } else {
            combo->setCurrentIndex(state);
        }
        break;
    }
    case KindListView:
    case KindMultiColumnList: {
        if (auto* view = dynamic_cast<RuntimeRowView*>(w)) {
            SelectRowViewRow(view, state, true);
            break;
        }
        auto* list = static_cast<QTreeWidget*>(w);
        // The old selection goes first, so a row number that does not exist, such as -1, ends with
        // neither a selected nor a current row.
        list->clearSelection();
        if (QTreeWidgetItem* item = list->topLevelItem(state)) {
            list->setCurrentItem(item);
            list->scrollToItem(item);
        } else {
            list->setCurrentItem(nullptr);
        }
        break;
    }
    case KindPanel:
        static_cast<RuntimePanel*>(w)->setCurrent(state);
        break;
    case KindSpin:
        static_cast<RuntimeSpin*>(w)->setValue(state);
        break;
    case KindTrackBar:
        static_cast<QSlider*>(w)->setValue(state);
        break;
    case KindProgressBar: {
        auto* bar = static_cast<QProgressBar*>(w);
        // QProgressBar ignores a value outside its range instead of limiting it. With a range of 0
        // to 100, a state of 130 shows 100 and does not leave the old value standing.
        bar->setValue(std::clamp(state, bar->minimum(), bar->maximum()));
        // repaint draws at once, without waiting for the event loop, so the bar advances even
        // while the program is busy in a long loop.
        if (bar->isVisible())
            bar->repaint();
        break;
    }
    default:
        break;
    }
}

// Rows and tabs answer -1 when none is chosen. An unknown control and a kind without a state both
// give 0, which is also a valid row, value or image number.
int GetControlState(int control)
{
    const ControlRecord* record = FindControlRecord(control);
    if (!record)
        return 0;
    QWidget* w = record->widget;
    switch (record->kind) {
    case KindCheckBox: {
        const Qt::CheckState s = static_cast<QCheckBox*>(w)->checkState();
        return s == Qt::Checked ? CheckBoxChecked : s == Qt::PartiallyChecked ? CheckBoxInbetween : CheckBoxUnchecked;
    }
    case KindOption:
    case KindButton:
        return static_cast<QAbstractButton*>(w)->isChecked() ? 1 : 0;
    case KindImageButton:
        if (record->flags & ButtonToggle)
            return static_cast<QAbstractButton*>(w)->isChecked() ? 1 : 0;
        // This is the image set for the button, not the pressed face that a toggle button may be
        // showing.
        return record->image;
    case KindImage:
        return record->image;
    case KindComboBox:
        return static_cast<QComboBox*>(w)->currentIndex();
    case KindListView:
    case KindMultiColumnList:
        if (auto* view = dynamic_cast<RuntimeRowView*>(w))
            return RowViewSelectedRow(view);
        return SelectedRow(static_cast<QTreeWidget*>(w));
    case KindPanel:
        return static_cast<RuntimePanel*>(w)->bar()->currentIndex();
    case KindSpin:
        return static_cast<RuntimeSpin*>(w)->value();
    case KindTrackBar:
        return static_cast<QSlider*>(w)->value();
    case KindProgressBar:
        return static_cast<QProgressBar*>(w)->value();
    default:
        return 0;
    }
}

void SetControlData(int control, std::int64_t value)
{
    if (ControlRecord* record = FindControlRecord(control))
        record->data = value;
}

std::int64_t GetControlData(int control)
{
    const ControlRecord* record = FindControlRecord(control);
    return record ? record->data : 0;
}

// ---- Attributes ----

void SetControlAttribute(int control, int attribute, int value)
{
    ControlRecord* record = FindControlRecord(control);
    if (!record)
        return;
    QWidget* w = record->widget;
    // Moving a bound can push a slider's value along with it; the blocker keeps that change from
    // being reported.
    const QSignalBlocker blocker(w);
    // The attribute selects the case and the widget's real type decides whether it applies. An
    // attribute the widget does not have is ignored silently.
    switch (attribute) {
    case AttributeMinimum:
    case AttributeMaximum:
        if (auto* spin = dynamic_cast<RuntimeSpin*>(w)) {
            attribute == AttributeMinimum ? spin->setRange(value, spin->maximum()) : spin->setRange(spin->minimum(), value);
        } else if (auto* slider = qobject_cast<QSlider*>(w)) {
            // Qt moves the other bound when the two would cross: a slider from 0 to 100 given a
            // minimum of 150 ends with the range 150 to 150. The order in which a caller sets both
            // bounds therefore matters.
            attribute == AttributeMinimum ? slider->setMinimum(value) : slider->setMaximum(value);
        } else if (auto* bar = qobject_cast<QProgressBar*>(w)) {
            attribute == AttributeMinimum ? bar->setMinimum(value) : bar->setMaximum(value);
        }
        break;
    case AttributeInnerWidth:
    case AttributeInnerHeight:
        if (auto* area = qobject_cast<QScrollArea*>(w)) {
            QWidget* inner = area->widget();
            // One side changes and the other keeps its present size, so setting both takes two
            // calls. A negative size becomes 0.
            inner->resize(attribute == AttributeInnerWidth ? std::max(0, value) : inner->width(),
                          attribute == AttributeInnerHeight ? std::max(0, value) : inner->height());
        }
        break;
    case AttributeScrollX:
    case AttributeScrollY:
        // The scroll bar keeps the value within its own range, so a value that is too large
        // scrolls to the end.
        if (auto* area = qobject_cast<QScrollArea*>(w))
            (attribute == AttributeScrollX ? area->horizontalScrollBar() : area->verticalScrollBar())->setValue(value);
        else if (auto* list = qobject_cast<QTreeWidget*>(w))
            (attribute == AttributeScrollX ? list->horizontalScrollBar() : list->verticalScrollBar())->setValue(value);
        break;
    case AttributeScrollStep:
        if (auto* area = qobject_cast<QScrollArea*>(w)) {
            // Both bars get the same step, at least 1, which is why GetControlAttribute needs to
            // read only one of them.
            area->horizontalScrollBar()->setSingleStep(std::max(1, value));
            area->verticalScrollBar()->setSingleStep(std::max(1, value));
        }
        break;
    case AttributePressedImage:
        if (record->kind == KindImageButton) {
            record->pressedImage = value;
            // The base image is passed again unchanged; this makes SetControlImage choose the face
            // anew, now with the new pressed image.
            SetControlImage(control, record->image);
        }
        break;
    case AttributeRowHeight:
        if (auto* list = qobject_cast<QTreeView*>(w)) {
            // The number is kept as a property so that GetControlAttribute can return it without
            // reading the style sheet. Zero or less removes the sheet, and the rows return to
            // their natural height.
            list->setProperty("runtimeRowHeight", value);
            list->setStyleSheet(value > 0 ? QString("QTreeView::item { height: %1px; }").arg(value) : QString());
        }
        break;
    case AttributeReadOnly:
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->setReadOnly(value != 0);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
            plain->setReadOnly(value != 0);
        else if (auto* spin = dynamic_cast<RuntimeSpin*>(w))
            spin->edit()->setReadOnly(value != 0);
        break;
    case AttributeMaxLength:
        // Zero or less lifts the limit back to 32767, which is QLineEdit's own default. Multi-line
        // fields have no such limit here.
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->setMaxLength(value > 0 ? value : 32767);
        break;
    default:
        break;
    }
}

// -1 means that the control is unknown or lacks the attribute. A range reaching below zero can
// also hold a real -1, which looks the same to the caller.
int GetControlAttribute(int control, int attribute)
{
    const ControlRecord* record = FindControlRecord(control);
    if (!record)
        return -1;
    QWidget* w = record->widget;
    switch (attribute) {
    case AttributeMinimum:
    case AttributeMaximum:
        if (auto* spin = dynamic_cast<RuntimeSpin*>(w))
            return attribute == AttributeMinimum ? spin->minimum() : spin->maximum();
        if (auto* slider = qobject_cast<QSlider*>(w))
            return attribute == AttributeMinimum ? slider->minimum() : slider->maximum();
        if (auto* bar = qobject_cast<QProgressBar*>(w))
            return attribute == AttributeMinimum ? bar->minimum() : bar->maximum();
        return -1;
    case AttributeInnerWidth:
    case AttributeInnerHeight:
        if (auto* area = qobject_cast<QScrollArea*>(w))
            return attribute == AttributeInnerWidth ? area->widget()->width() : area->widget()->height();
        return -1;
    case AttributeScrollX:
    case AttributeScrollY:
        if (auto* area = qobject_cast<QScrollArea*>(w))
            return (attribute == AttributeScrollX ? area->horizontalScrollBar() : area->verticalScrollBar())->value();
        if (auto* list = qobject_cast<QTreeWidget*>(w))
            return (attribute == AttributeScrollX ? list->horizontalScrollBar() : list->verticalScrollBar())->value();
        return -1;
    case AttributeScrollStep:
        if (auto* area = qobject_cast<QScrollArea*>(w))
            return area->verticalScrollBar()->singleStep();
        return -1;
    case AttributePageWidth:
    case AttributePageHeight:
        // The page size follows from the panel's own size, so it can be read here but has no
        // counterpart in SetControlAttribute.
        if (auto* panel = dynamic_cast<RuntimePanel*>(w))
            return attribute == AttributePageWidth ? panel->pageRect().width() : panel->pageRect().height();
        return -1;
    case AttributePressedImage:
        return record->kind == KindImageButton ? record->pressedImage : -1;
    case AttributeRowHeight:
        if (auto* list = qobject_cast<QTreeView*>(w)) {
            // A list whose height was never set has no such property, which reads as 0 and leads
            // on to measuring.
            const int set = list->property("runtimeRowHeight").toInt();
            if (set > 0)
                return set;
            // Without a set height, the first row is measured. An empty list has nothing to
            // measure and answers with the font height plus 2, so 18 for a font 16 high.
            if (auto* view = dynamic_cast<RuntimeRowView*>(list))
                return view->table()->Rows() > 0 ? view->visualRect(view->table()->index(0, 0)).height()
                                                 : list->fontMetrics().height() + 2;
            // Any tree view that is not a RuntimeRowView is taken to be a QTreeWidget. A further
            // list type would have to be handled before this cast.
            auto* widget = static_cast<QTreeWidget*>(list);
            QTreeWidgetItem* first = widget->topLevelItem(0);
            return first ? widget->visualItemRect(first).height() : list->fontMetrics().height() + 2;
        }
        return -1;
    case AttributeReadOnly:
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            return edit->isReadOnly() ? 1 : 0;
        if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
            return plain->isReadOnly() ? 1 : 0;
        if (auto* spin = dynamic_cast<RuntimeSpin*>(w))
            return spin->edit()->isReadOnly() ? 1 : 0;
        return -1;
    case AttributeMaxLength:
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            return edit->maxLength();
        return -1;
    default:
        return -1;
    }
}

// ---- Colours ----

namespace {

// The palette roles a kind draws its text and background with, and the widget that carries them.
struct ColourRoles {
    // This can be a part inside the control: the line edit of a spin or the viewport of a scroll
    // area.
    QWidget* widget;
    QPalette::ColorRole front;
    QPalette::ColorRole back;
    bool fillsBackground;   // the background is drawn only when autoFillBackground is set
};

// Setting and reading a colour both go through this table, so a kind added here works the same way
// in both. Kinds without a case draw as window text on a window background and need the background
// filled.
ColourRoles RolesOf(const ControlRecord& record)
{
    QWidget* w = record.widget;
    switch (record.kind) {
    case KindTextField:
    case KindEditor:
    case KindComboBox:
    case KindListView:
    case KindMultiColumnList:
        return {w, QPalette::Text, QPalette::Base, false};
    case KindSpin:
        return {static_cast<RuntimeSpin*>(w)->edit(), QPalette::Text, QPalette::Base, false};
    case KindButton:
    case KindImageButton:
        return {w, QPalette::ButtonText, QPalette::Button, false};
    case KindScrollArea:
        return {static_cast<QScrollArea*>(w)->viewport(), QPalette::WindowText, QPalette::Window, true};
    default:
        return {w, QPalette::WindowText, QPalette::Window, true};
    }
}

}  // namespace

void SetControlColour(int control, int which, int colour)
{
    ControlRecord* record = FindControlRecord(control);
    if (!record || (which != ColourFront && which != ColourBack))
        return;
    (which == ColourFront ? record->frontColour : record->backColour) = colour;
    // The record has already taken the colour as given, including DefaultColour; from here on only
    // the palette is changed.
    const ColourRoles roles = RolesOf(*record);
    const QPalette::ColorRole role = which == ColourFront ? roles.front : roles.back;
    QPalette palette = roles.widget->palette();
    // DefaultColour is not a colour to draw with, so the application's palette for this type of
    // widget supplies the original one for the role.
    const QColor qcolour = colour == DefaultColour ? QApplication::palette(roles.widget).color(role) : ToQColor(colour);
    palette.setColor(QPalette::Active, role, qcolour);
    palette.setColor(QPalette::Inactive, role, qcolour);
    // The front colour also applies while the control is disabled. A background leaves the
    // disabled entry alone, so a disabled control keeps the background its palette had.
    if (which == ColourFront)
        palette.setColor(QPalette::Disabled, role, qcolour);
    roles.widget->setPalette(palette);
    // With the default colour the filling is turned off again, and the parent's background shows
    // through.
    if (which == ColourBack && roles.fillsBackground)
        roles.widget->setAutoFillBackground(colour != DefaultColour);
    // The inner widget lies over the viewport and would hide its background, so it gets the same
    // palette and the same filling.
    if (which == ColourBack && record->kind == KindScrollArea) {
        QWidget* inner = static_cast<QScrollArea*>(record->widget.data())->widget();
        inner->setPalette(palette);
        inner->setAutoFillBackground(colour != DefaultColour);
    }
}

int GetControlColour(int control, int which)
{
    const ControlRecord* record = FindControlRecord(control);
    if (!record || (which != ColourFront && which != ColourBack))
        return DefaultColour;
    const ColourRoles roles = RolesOf(*record);
    // The colour comes from the palette and not from the record, so a control left at its default
    // reports the colour it really draws with. DefaultColour is returned only for an unknown
    // control or selector.
    return FromQColor(roles.widget->palette().color(QPalette::Active, which == ColourFront ? roles.front : roles.back));
}

// ---- Images and fonts ----

void SetControlImage(int control, int image)
{
    ControlRecord* record = FindControlRecord(control);
    if (!record)
        return;
    // A panel carries its image as the icon of its first tab. The number is recorded even when
    // there is no tab yet, but adding a tab later does not apply it here.
    if (record->kind == KindPanel) {
        auto* panel = static_cast<RuntimePanel*>(record->widget.data());
        if (panel->bar()->count())
            panel->bar()->setTabIcon(0, QIcon(ImagePixmap(image)));
        record->image = image;
        return;
    }
    if (record->kind != KindImage && record->kind != KindImageButton)
        return;
    record->image = image;
    if (record->kind == KindImage) {
        static_cast<QLabel*>(record->widget.data())->setPixmap(ImagePixmap(image));
        record->widget->update();
        return;
    }
    auto* button = static_cast<QPushButton*>(record->widget.data());
    // The pressed face shows only on a toggle button that is down and has one. With image 4 and
    // pressed image 7, it shows 7 while down and 4 while up; with a negative pressed image it
    // shows 4 in both states.
    const int shown = (record->flags & ButtonToggle) && button->isChecked() && record->pressedImage >= 0
                          ? record->pressedImage
                          : image;
    const QPixmap pixmap = ImagePixmap(shown);
    button->setIcon(QIcon(pixmap));
    // The icon size follows the pixmap, since a smaller setting would shrink the image. Without an
    // image it becomes 0 x 0, so no room is kept for an icon.
    button->setIconSize(pixmap.isNull() ? QSize(0, 0) : pixmap.size());
    // The property marks a button whose handler is already connected. This function runs again on
    // every toggle, so without the mark each run would add another connection.
    if ((record->flags & ButtonToggle) && !button->property("runtimeFaces").toBool()) {
        button->setProperty("runtimeFaces", true);
        // The handler holds the number and not the record, whose address may no longer be valid by
        // then. It looks the record up on each toggle and does nothing once the control is freed.
        QObject::connect(button, &QPushButton::toggled, [control] {
            if (const ControlRecord* r = FindControlRecord(control))
                SetControlImage(control, r->image);
        });
    }
}

int GetControlImage(int control)
{
    const ControlRecord* record = FindControlRecord(control);
    return record ? record->image : -1;
}

void SetControlFont(int control, int font)
{
    ControlRecord* record = FindControlRecord(control);
    if (!record)
        return;
    // The number is kept as given even if ControlFont falls back to the default font, so
    // GetControlFont returns what was asked for and not the font in use.
    record->font = font;
    record->widget->setFont(ControlFont(font));
}

int GetControlFont(int control)
{
    const ControlRecord* record = FindControlRecord(control);
    return record ? record->font : -1;
}

// ---- Enabling, showing, focus, order ----

void DisableControl(int control, int disable)
{
    if (QWidget* w = ControlWidget(control))
        w->setEnabled(!disable);
}

int IsControlEnabled(int control)
{
    QWidget* w = ControlWidget(control);
    // Qt counts a widget as disabled while any of its parents is, so a control inside a disabled
    // frame gives 0 although DisableControl was never called on it.
    return w && w->isEnabled() ? 1 : 0;
}

void HideControl(int control, int hide)
{
    if (QWidget* w = ControlWidget(control))
        w->setVisible(!hide);
}

int IsControlHidden(int control)
{
    QWidget* w = ControlWidget(control);
    // This looks at the control's own state, whereas IsControlVisible also needs its parents to be
    // showing. A control that is shown in a hidden window gives 0 from both, so neither is simply
    // the opposite of the other.
    return w && w->isHidden() ? 1 : 0;
}

int IsControlVisible(int control)
{
    QWidget* w = ControlWidget(control);
    return w && w->isVisible() ? 1 : 0;
}

void SetControlFocus(int control)
{
    // With this focus reason a line edit keeps its caret and selection; arriving by the Tab key
    // would select its whole text.
    if (QWidget* w = ControlWidget(control))
        w->setFocus(Qt::OtherFocusReason);
}

int GetFocusedControl()
{
    QWidget* focus = QApplication::focusWidget();
    // -1 also covers the case where no widget of the program has the focus, as when another
    // program is active.
    return focus ? ControlOfObject(focus) : -1;
}

// Moves the control among the widgets that share its parent. Any position other than ZOrderBottom
// brings it to the top.
void SetControlZOrder(int control, int position)
{
    QWidget* w = ControlWidget(control);
    if (!w)
        return;
    if (position == ZOrderBottom)
        w->lower();
    else
        w->raise();
}

}  // namespace runtime
