// Items of combo boxes, lists and panels: rows, cell texts, item data, states, colours, icons
// and list columns. Changes made here raise no events.
#include "runtime/control_items.h"

#include "runtime/control_access.h"
#include "runtime/control_widgets.h"
#include "runtime/internal.h"
#include "runtime/row_view.h"

#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>

#include <limits>

namespace runtime {

namespace {

// Maps item and column calls onto different widgets by casting the control's widget to a combo
// box, a row view, a tree widget or a panel in turn. Combo boxes and tree widgets keep the 64-bit
// value and the image number in two private roles on the item, while a row view keeps its rows in
// its own table. Changes that could make Qt emit selection or edit signals are mostly wrapped in a
// blocker or a quiet guard for the length of the call. A control that fits no branch gets -1, 0,
// an empty string or no action.
constexpr int ItemDataRole = Qt::UserRole + 1;
constexpr int ItemImageRole = Qt::UserRole + 2;

QTreeWidget* ListOf(int control)
{
    return WidgetAs<QTreeWidget>(control);
}

RuntimeRowView* RowViewOf(int control)
{
    return WidgetAs<RuntimeRowView>(control);
}

// Empties a row view and scrolls it back to its top left corner.
void EmptyRowView(RuntimeRowView* view, ListRowTexts&& rows)
{
    const QuietRowView quiet(view);
    // The rows are taken over by move, so the caller's block is not duplicated. Passing empty rows
    // is how ClearControlItems uses this helper.
    view->table()->Replace(std::move(rows));
    view->verticalScrollBar()->setValue(0);
    view->horizontalScrollBar()->setValue(0);
}

// Empties `list` and scrolls it back to its top left corner, so that the rows filled in next are
// shown from the first one, whatever the rows before were scrolled to.
void EmptyList(QTreeWidget* list)
{
    list->clear();
    list->verticalScrollBar()->setValue(0);
    list->horizontalScrollBar()->setValue(0);
}

// Gives nullptr for controls that are not tree widgets and for indexes outside the list, since
// topLevelItem itself answers null past the end. Callers can therefore test one pointer instead of
// checking the range.
QTreeWidgetItem* RowOf(int control, int item)
{
    QTreeWidget* list = ListOf(control);
    return list && item >= 0 ? list->topLevelItem(item) : nullptr;
}

}  // namespace

// A negative position or one past the end means append: with 3 items, both -1 and 9 insert at
// index 3. The combo and tree branches return this corrected index, not the one passed in.
int AddControlItem(int control, int position, const std::string& text, int image)
{
    if (auto* combo = WidgetAs<QComboBox>(control)) {
        const QSignalBlocker blocker(combo);
        // Qt selects the first item put into an empty combo box, and that overwrites what is in
        // the edit field. The index and the text are saved here so that a combo with nothing
        // selected stays that way.
        const int before = combo->currentIndex();
        const QString editText = combo->currentText();
        if (position < 0 || position > combo->count())
            position = combo->count();
        combo->insertItem(position, QIcon(ImagePixmap(image)), ToQt(text));
        combo->setItemData(position, QVariant::fromValue<qlonglong>(0), ItemDataRole);
        combo->setItemData(position, image, ItemImageRole);
        if (before < 0) {
            // Setting the index to -1 clears the line edit of an editable combo, so the saved text
            // has to be put back after this call, not before it.
            combo->setCurrentIndex(-1);
            if (combo->isEditable())
                combo->setEditText(editText);
        }
        return position;
    }
    if (RuntimeRowView* view = RowViewOf(control)) {
        const QuietRowView quiet(view);
        return view->table()->Insert(position, text);
    }
    if (QTreeWidget* list = ListOf(control)) {
        const QSignalBlocker blocker(list);
        // One cell per "\n"-separated part: "a\nb\nc" fills columns 0 to 2. Empty parts are kept,
        // so "a\n\nc" leaves column 1 blank and does not pull "c" to the left.
        const QStringList cells = ToQt(text).split('\n');
        auto* item = new QTreeWidgetItem(cells);
        item->setData(0, ItemDataRole, QVariant::fromValue<qlonglong>(0));
        item->setData(0, ItemImageRole, image);
        if (image >= 0)
            item->setIcon(0, QIcon(ImagePixmap(image)));
        // A tree item shows a check box only once it has a check state, so lists with the flag
        // give it to new rows from the start.
        if (const ControlRecord* record = FindControlRecord(control); record->flags & ListCheckBoxes)
            item->setCheckState(0, Qt::Unchecked);
        if (position < 0 || position > list->topLevelItemCount())
            position = list->topLevelItemCount();
        list->insertTopLevelItem(position, item);
        return position;
    }
    if (WidgetAs<RuntimePanel>(control))
        return AddPanelPage(control, position, text, image);
    return -1;
}

// For a row view the strings are packed into one block and each row is remembered as a span. Rows
// "a\nb" and "cd" become the text "a\nbcd" with spans {0,3} and {3,2}; nothing separates the rows,
// so the spans alone mark where they end.
int SetControlItemRows(int control, const std::vector<std::string>& rows)
{
    if (RuntimeRowView* view = RowViewOf(control)) {
        ListRowTexts texts;
        for (const std::string& row : rows) {
            ListRowSpan span{static_cast<std::uint32_t>(texts.text.size()), static_cast<std::uint32_t>(row.size())};
            // Spans hold 32-bit offsets, so packing stops at the first row that would push the
            // text past that range. The rows packed before it are still shown, and the returned
            // count covers only those.
            if (texts.text.size() + row.size() > std::numeric_limits<std::uint32_t>::max())
                break;
            if (!texts.text.append(row))
                break;
            texts.rows.push_back(span);
        }
        const int count = static_cast<int>(texts.rows.size());
        EmptyRowView(view, std::move(texts));
        return count;
    }
    QTreeWidget* list = ListOf(control);
    if (!list)
        return -1;
    const QSignalBlocker blocker(list);
    const bool checkBoxes = FindControlRecord(control)->flags & ListCheckBoxes;
    // Painting is held until the batch insert is done, so the list is not redrawn while it is
    // empty or half filled. It must be turned on again before returning, or the list would stay
    // frozen on screen.
    list->setUpdatesEnabled(false);
    EmptyList(list);
    // Lets Qt measure one row and use its height for the others, which avoids asking for the size
    // of every row in a long list.
    list->setUniformRowHeights(true);
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    // The item data (0) and the icon (none) are what an item without those roles reads as.
    for (const std::string& row : rows) {
        auto* item = new QTreeWidgetItem(ToQt(row).split('\n'));
        if (checkBoxes)
            item->setCheckState(0, Qt::Unchecked);
        items.append(item);
    }
    list->insertTopLevelItems(0, items);
    list->setUpdatesEnabled(true);
    return static_cast<int>(rows.size());
}

int SetControlItemRows(int control, ListRowTexts&& rows)
{
    if (RuntimeRowView* view = RowViewOf(control)) {
        // The count is read before the move, because afterwards the rows belong to the view's
        // table.
        const int count = static_cast<int>(rows.rows.size());
        EmptyRowView(view, std::move(rows));
        return count;
    }
    // Checked before the rows are read, so a control of another type leaves the caller's rows
    // untouched.
    if (!ListOf(control))
        return -1;
    // A tree widget needs a string per row, so the spans are expanded and handed to the other
    // overload, which builds the items. Here the text does exist twice for a while, unlike in the
    // row view branch.
    std::vector<std::string> texts;
    texts.reserve(rows.rows.size());
    for (const ListRowSpan& span : rows.rows)
        texts.emplace_back(rows.text.data() + span.start, span.length);
    return SetControlItemRows(control, texts);
}

void RemoveControlItem(int control, int item)
{
    if (auto* combo = WidgetAs<QComboBox>(control)) {
        const QSignalBlocker blocker(combo);
        combo->removeItem(item);
    } else if (RuntimeRowView* view = RowViewOf(control)) {
        const QuietRowView quiet(view);
        view->table()->Remove(item);
    } else if (QTreeWidget* list = ListOf(control)) {
        const QSignalBlocker blocker(list);
        // Taking the item out passes its ownership to this code, so it has to be deleted here. For
        // an index outside the list the result is null and the delete does nothing.
        delete list->takeTopLevelItem(item);
    }
}

// Panels have no branch here or in RemoveControlItem, so their pages stay. The control's columns
// and titles are kept; only the rows go.
void ClearControlItems(int control)
{
    if (auto* combo = WidgetAs<QComboBox>(control)) {
        const QSignalBlocker blocker(combo);
        combo->clear();
    } else if (RuntimeRowView* view = RowViewOf(control)) {
        EmptyRowView(view, ListRowTexts());
    } else if (QTreeWidget* list = ListOf(control)) {
        const QSignalBlocker blocker(list);
        EmptyList(list);
    }
}

// An empty control gives 0, while -1 means that its widget holds no items, so the two can be told
// apart.
int CountControlItems(int control)
{
    if (auto* combo = WidgetAs<QComboBox>(control))
        return combo->count();
    if (RuntimeRowView* view = RowViewOf(control))
        return view->table()->Rows();
    if (QTreeWidget* list = ListOf(control))
        return list->topLevelItemCount();
    if (auto* panel = WidgetAs<RuntimePanel>(control))
        return panel->bar()->count();
    return -1;
}

// The column matters only to row views and tree widgets; combo boxes and panels ignore it. Panel
// titles go through the caption conversion, matching the one used when SetControlItemText writes
// them.
std::string GetControlItemText(int control, int item, int column)
{
    if (auto* combo = WidgetAs<QComboBox>(control))
        return item >= 0 && item < combo->count() ? FromQt(combo->itemText(item)) : std::string();
    if (RuntimeRowView* view = RowViewOf(control))
        return std::string(view->table()->Cell(item, column));
    if (QTreeWidgetItem* row = RowOf(control, item))
        return FromQt(row->text(column));
    if (auto* panel = WidgetAs<RuntimePanel>(control))
        return FromQtCaption(panel->bar()->tabText(item));
    return {};
}

void SetControlItemText(int control, int item, const std::string& text, int column)
{
    if (auto* combo = WidgetAs<QComboBox>(control)) {
        const QSignalBlocker blocker(combo);
        if (item >= 0 && item < combo->count())
            combo->setItemText(item, ToQt(text));
    } else if (RuntimeRowView* view = RowViewOf(control)) {
        view->table()->SetCell(item, column, text);
    } else if (QTreeWidgetItem* row = RowOf(control, item)) {
        const QSignalBlocker blocker(row->treeWidget());
        row->setText(column, ToQt(text));
    } else if (auto* panel = WidgetAs<RuntimePanel>(control)) {
        panel->bar()->setTabText(item, ToQtCaption(text));
    }
}

// A linear search from index 0, case-sensitive, so duplicates give the lowest index. Row views
// compare the stored bytes with `text` directly and need no Qt string per row. Panels are not
// searched and give -1.
int FindControlItem(int control, const std::string& text)
{
    const QString wanted = ToQt(text);
    if (auto* combo = WidgetAs<QComboBox>(control)) {
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i) == wanted)
                return i;
        return -1;
    }
    if (RuntimeRowView* view = RowViewOf(control)) {
        for (int i = 0; i < view->table()->Rows(); ++i)
            if (view->table()->Cell(i, 0) == text)
                return i;
        return -1;
    }
    if (QTreeWidget* list = ListOf(control)) {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0) == wanted)
                return i;
    }
    return -1;
}

void SetControlItemData(int control, int item, std::int64_t value)
{
    if (auto* combo = WidgetAs<QComboBox>(control)) {
        if (item >= 0 && item < combo->count())
            combo->setItemData(item, QVariant::fromValue<qlonglong>(value), ItemDataRole);
    } else if (RuntimeRowView* view = RowViewOf(control)) {
        view->table()->SetData(item, value);
    } else if (QTreeWidgetItem* row = RowOf(control, item)) {
        row->setData(0, ItemDataRole, QVariant::fromValue<qlonglong>(value));
    }
}

// A result of 0 can mean a missing item, a stored 0 or a value that was never set. Rows made in
// bulk rely on the last case, since an absent role converts to 0.
std::int64_t GetControlItemData(int control, int item)
{
    if (auto* combo = WidgetAs<QComboBox>(control))
        return item >= 0 && item < combo->count() ? combo->itemData(item, ItemDataRole).toLongLong() : 0;
    if (RuntimeRowView* view = RowViewOf(control))
        return view->table()->Data(item);
    if (QTreeWidgetItem* row = RowOf(control, item))
        return row->data(0, ItemDataRole).toLongLong();
    return 0;
}

// `state` replaces the previous state and is not added to it: 3 selects and checks a row, 2 checks
// it but removes the selection, and 0 clears both. Row views act on the selection bit alone.
void SetControlItemState(int control, int item, int state)
{
    if (RuntimeRowView* view = RowViewOf(control)) {
        if (item < 0 || item >= view->table()->Rows())
            return;
        const QuietRowView quiet(view);
        const QModelIndex index = view->table()->index(item, 0);
        QItemSelectionModel* selection = view->selectionModel();
        if (state & ItemSelected) {
            // The Select flag adds to what is already selected, so in single-selection mode the
            // old row must be cleared first or two rows would be selected.
            if (view->selectionMode() == QAbstractItemView::SingleSelection)
                selection->clearSelection();
            selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            // NoUpdate moves the current row, from which keyboard navigation goes on, without
            // changing the selection just made.
            selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        } else {
            selection->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        }
        return;
    }
    QTreeWidgetItem* row = RowOf(control, item);
    if (!row)
        return;
    const QSignalBlocker blocker(row->treeWidget());
    row->setSelected(state & ItemSelected);
    if (state & ItemSelected)
        row->treeWidget()->setCurrentItem(row, 0, QItemSelectionModel::NoUpdate);
    // Guarded by the flag because setting a check state would make a check box appear in a list
    // that was created without them.
    if (ControlRecord* record = FindControlRecord(control); record && (record->flags & ListCheckBoxes))
        row->setCheckState(0, (state & ItemChecked) ? Qt::Checked : Qt::Unchecked);
}

void SetControlItemColour(int control, int item, int which, int colour, int column)
{
    if (RuntimeRowView* view = RowViewOf(control)) {
        if (which != ColourFront && which != ColourBack)
            return;
        const int first = column < 0 ? 0 : column;
        const int last = column < 0 ? view->table()->Columns() - 1 : column;
        for (int c = first; c <= last; ++c)
            view->table()->SetColour(item, c, which == ColourBack, colour);
        return;
    }
    QTreeWidgetItem* row = RowOf(control, item);
    if (!row || (which != ColourFront && which != ColourBack))
        return;
    // The default colour is stored as an empty brush, which lets the widget's palette show
    // through. GetControlItemColour recognises that same empty brush and turns it back into
    // DefaultColour.
    const QBrush brush = colour == DefaultColour ? QBrush() : QBrush(ToQColor(colour));
    // A negative column widens the range to the whole row: with 3 columns, -1 colours 0 to 2,
    // while 1 colours only column 1.
    const int first = column < 0 ? 0 : column;
    const int last = column < 0 ? row->treeWidget()->columnCount() - 1 : column;
    for (int c = first; c <= last; ++c) {
        if (which == ColourFront)
            row->setForeground(c, brush);
        else
            row->setBackground(c, brush);
    }
}

int GetControlItemColour(int control, int item, int which, int column)
{
    if (RuntimeRowView* view = RowViewOf(control))
        return which == ColourFront || which == ColourBack ? view->table()->Colour(item, column, which == ColourBack)
                                                           : DefaultColour;
    QTreeWidgetItem* row = RowOf(control, item);
    if (!row || (which != ColourFront && which != ColourBack))
        return DefaultColour;
    const QBrush brush = which == ColourFront ? row->foreground(column) : row->background(column);
    return brush.style() == Qt::NoBrush ? DefaultColour : FromQColor(brush.color());
}

// Inserts a column and keeps the widths of the existing ones with their contents. With widths 100,
// 50 and 80, adding a column of width 30 at position 1 gives 100, 30, 50 and 80.
int AddControlColumn(int control, int position, const std::string& title, int width)
{
    if (RuntimeRowView* view = RowViewOf(control)) {
        const QuietRowView quiet(view);
        const int count = view->table()->Columns();
        // The widths are read before the table changes and put back afterwards under their new
        // indexes: columns from the insertion point on move up by one.
        std::vector<int> widths;
        for (int c = 0; c < count; ++c)
            widths.push_back(view->columnWidth(c));
        position = view->table()->InsertColumn(position, ToQt(title));
        for (int c = 0; c < count; ++c)
            view->setColumnWidth(c < position ? c : c + 1, widths[static_cast<size_t>(c)]);
        view->setColumnWidth(position, std::max(0, width));
        return position;
    }
    QTreeWidget* list = ListOf(control);
    if (!list)
        return -1;
    const int count = list->columnCount();
    if (position < 0 || position > count)
        position = count;
    QTreeWidgetItem* header = list->headerItem();
    list->setColumnCount(count + 1);
    // Shift titles, widths and cells right of the new column.
    std::vector<int> widths;
    for (int c = 0; c < count; ++c)
        widths.push_back(list->columnWidth(c));
    // Goes from right to left, so that each column is copied before it is overwritten. Inserting
    // at 1 among 3 columns copies 2 to 3, then 1 to 2; the opposite order would spread column 1
    // over the rest.
    for (int c = count; c > position; --c) {
        header->setText(c, header->text(c - 1));
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            QTreeWidgetItem* row = list->topLevelItem(r);
            row->setText(c, row->text(c - 1));
            row->setForeground(c, row->foreground(c - 1));
            row->setBackground(c, row->background(c - 1));
        }
        list->setColumnWidth(c, widths[static_cast<size_t>(c - 1)]);
    }
    header->setText(position, ToQt(title));
    // The old texts of this column were copied one to the right, so the originals are blanked to
    // leave the new column empty.
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        list->topLevelItem(r)->setText(position, QString());
    list->setColumnWidth(position, std::max(0, width));
    return position;
}

int CountControlColumns(int control)
{
    if (RuntimeRowView* view = RowViewOf(control))
        return view->table()->Columns();
    QTreeWidget* list = ListOf(control);
    return list ? list->columnCount() : -1;
}

// The cast to QTreeView also accepts a QTreeWidget, which derives from it. Negative widths become
// 0.
void SetControlColumnWidth(int control, int column, int width)
{
    if (auto* list = WidgetAs<QTreeView>(control))
        list->setColumnWidth(column, std::max(0, width));
}

int GetControlColumnWidth(int control, int column)
{
    auto* list = WidgetAs<QTreeView>(control);
    // The range is checked first so that a missing column gives -1, while a hidden one gives its
    // width of 0.
    return list && column >= 0 && column < list->model()->columnCount() ? list->header()->sectionSize(column) : -1;
}

std::string GetControlColumnTitle(int control, int column)
{
    if (RuntimeRowView* view = RowViewOf(control))
        return FromQt(view->table()->Title(column));
    QTreeWidget* list = ListOf(control);
    return list ? FromQt(list->headerItem()->text(column)) : std::string();
}

}  // namespace runtime
