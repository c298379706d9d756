// The list made with ListRowView (see row_view.h): its table of compact rows, its view, and the
// row helpers that AppendListRow offers to the program.
#include "runtime/row_view.h"

#include <QBrush>
#include <QHeaderView>
#include <QItemSelectionModel>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

#include "runtime/registry.h"

namespace runtime {

namespace {

// Row spans hold their start and length in 32 bits, so the whole block of text has to stay within
// what such an offset can reach.
constexpr std::size_t MaxRowText = std::numeric_limits<std::uint32_t>::max();

// The cells of a row text, split at "\n".
std::vector<std::string_view> SplitCells(std::string_view row)
{
    // The cells are views into `row` and last only as long as its characters do. There is at least
    // one cell: "" gives one empty cell, and "a\n" gives "a" and an empty one.
    std::vector<std::string_view> cells;
    std::size_t from = 0;
    for (;;) {
        const std::size_t end = row.find('\n', from);
        if (end == std::string_view::npos) {
            cells.push_back(row.substr(from));
            return cells;
        }
        cells.push_back(row.substr(from, end - from));
        from = end + 1;
    }
}

// The cells joined by "\n".
std::string JoinCells(const std::vector<std::string_view>& cells)
{
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i)
            row += '\n';
        row += cells[i];
    }
    return row;
}

}  // namespace

// ---- The block of text ----

TextBlock::TextBlock(TextBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0))
{
}

TextBlock& TextBlock::operator=(TextBlock&& other) noexcept
{
    // Without this test, assigning a block to itself would free the text it is about to keep.
    if (this != &other) {
        std::free(data_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

TextBlock::~TextBlock()
{
    std::free(data_);
}

// Grows with realloc, which moves the pages of a large block instead of copying them: the
// capacity doubles, and what is not yet written takes no memory.
bool TextBlock::append(std::string_view text)
{
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (text.empty())
        return true;
    // Written as a subtraction, which cannot wrap because the size never exceeds the capacity.
    // With 250 of 256 bytes used, 10 more bytes double the capacity to 512, while 1000 more do not
    // fit in 512 either and set it to exactly 1250.
    if (text.size() > capacity_ - size_) {
        std::size_t capacity = std::max<std::size_t>(capacity_ * 2, 256);
        if (capacity - size_ < text.size())
            capacity = size_ + text.size();
        // The result is kept apart from `data_`: when realloc fails the old block is still valid
        // and owned here, so a failed append changes nothing. On success the block may have moved,
        // so `text` must not point into it, and views taken earlier no longer hold.
        char* grown = static_cast<char*>(std::realloc(data_, capacity));
        if (!grown)
            return false;
        data_ = grown;
        capacity_ = capacity;
    }
    std::memcpy(data_ + size_, text.data(), text.size());
    size_ += text.size();
    return true;
}

void TextBlock::clear()
{
    // Gives the memory back instead of only setting the size to 0. The null pointer left behind is
    // a valid start for the next realloc.
    std::free(data_);
    data_ = nullptr;
    size_ = 0;
    capacity_ = 0;
}

// ---- The rows ----

int AppendListRow(ListRowTexts& rows, std::initializer_list<std::string_view> cells)
{
    // One separator between each two cells, then the cells themselves: "ab", "" and "c" take 2 + 3
    // = 5 bytes, stored as "ab\n\nc".
    std::size_t length = cells.size() > 0 ? cells.size() - 1 : 0;
    for (std::string_view cell : cells)
        length += cell.size();
    // Checked before anything is written, so that the start and length below fit their 32-bit
    // fields.
    if (rows.text.size() + length > MaxRowText)
        return 0;
    const std::size_t start = rows.text.size();
    ListRowSpan span{static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(length)};
    bool first = true;
    for (std::string_view cell : cells) {
        // A failure halfway cuts the block back to where this row began, so no part of a row stays
        // behind.
        if ((!first && !rows.text.append("\n")) || !rows.text.append(cell)) {
            rows.text.truncate(start);
            return 0;
        }
        first = false;
    }
    // The span is added only once all its text is in the block, so a listed row is a complete one.
    rows.rows.push_back(span);
    return 1;
}

// ---- The table ----

int RowTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is itself a row, and rows have no children; this keeps the tree view a flat
    // list.
    return parent.isValid() ? 0 : Rows();
}

int RowTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns();
}

QVariant RowTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        const std::string_view cell = Cell(index.row(), index.column());
        // The QString is made from the UTF-8 bytes on each request and is not kept, so the rows
        // cost only their compact text.
        return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
    }
    case Qt::ForegroundRole:
    case Qt::BackgroundRole: {
        const int colour = Colour(index.row(), index.column(), role == Qt::BackgroundRole);
        // An unset colour gives an empty QVariant, which leaves the view to use its own colours.
        return colour == DefaultColour ? QVariant() : QVariant(QBrush(ToQColor(colour)));
    }
    default:
        return {};
    }
}

QVariant RowTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= Columns())
        return {};
    return titles_[static_cast<std::size_t>(section)];
}

// Walks the row from its first cell, dropping one cell and its separator per step. In "a\nb",
// column 1 leaves "b", and column 2 finds no further separator and gives an empty view. The result
// points into the text block, so it must be used before the rows are next changed.
std::string_view RowTableModel::Cell(int row, int column) const
{
    if (row < 0 || row >= Rows() || column < 0)
        return {};
    const ListRowSpan span = rows_.rows[static_cast<std::size_t>(row)];
    std::string_view text(rows_.text.data() + span.start, span.length);
    for (int c = 0; c < column; ++c) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            return {};
        text.remove_prefix(end + 1);
    }
    return text.substr(0, text.find('\n'));
}

void RowTableModel::Replace(ListRowTexts&& rows)
{
    // A model reset makes attached views drop their selection and current row, along with every
    // index they hold.
    beginResetModel();
    rows_ = std::move(rows);
    // The looks belonged to the old rows by position. An empty vector means that no row has one.
    looks_.clear();
    endResetModel();
}

void RowTableModel::Clear()
{
    Replace(ListRowTexts());
}

// Only ever appends. When SetCell or InsertColumn rewrites a row, its earlier text stays in the
// block, no longer referred to, until Replace swaps the whole block. On false the span must not be
// used.
bool RowTableModel::StoreRowText(std::string_view text, ListRowSpan& span)
{
    if (rows_.text.size() + text.size() > MaxRowText)
        return false;
    span = {static_cast<std::uint32_t>(rows_.text.size()), static_cast<std::uint32_t>(text.size())};
    return rows_.text.append(text);
}

int RowTableModel::Insert(int position, std::string_view row)
{
    ListRowSpan span;
    // Stored before the view is told of an insertion, so a failure leaves the model and the view
    // as they were.
    if (!StoreRowText(row, span))
        return -1;
    if (position < 0 || position > Rows())
        position = Rows();
    beginInsertRows(QModelIndex(), position, position);
    rows_.rows.insert(rows_.rows.begin() + position, span);
    // `looks_` is either empty or has one entry per row, so a new row needs its null entry at the
    // same position or the later rows would take over their neighbours' data and colours.
    if (!looks_.empty())
        looks_.insert(looks_.begin() + position, nullptr);
    endInsertRows();
    return position;
}

void RowTableModel::Remove(int row)
{
    if (row < 0 || row >= Rows())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    rows_.rows.erase(rows_.rows.begin() + row);
    // Keeps the looks in step with the rows, as in Insert.
    if (!looks_.empty())
        looks_.erase(looks_.begin() + row);
    endRemoveRows();
}

void RowTableModel::SetCell(int row, int column, std::string_view text)
{
    if (row < 0 || row >= Rows() || column < 0 || column >= Columns())
        return;
    const ListRowSpan old = rows_.rows[static_cast<std::size_t>(row)];
    std::vector<std::string_view> cells = SplitCells(std::string_view(rows_.text.data() + old.start, old.length));
    // A row may hold fewer cells than there are columns, so the missing ones are filled in as
    // empty: setting column 2 of "a" to "x" gives "a\n\nx".
    if (cells.size() <= static_cast<std::size_t>(column))
        cells.resize(static_cast<std::size_t>(column) + 1);
    cells[static_cast<std::size_t>(column)] = text;
    // The cells still point into the block, and storing may move it. Joining them into a string of
    // their own first keeps the source valid.
    const std::string joined = JoinCells(cells);
    ListRowSpan span;
    // On failure the row keeps its old span and text, and no change is announced.
    if (!StoreRowText(joined, span))
        return;
    rows_.rows[static_cast<std::size_t>(row)] = span;
    emit dataChanged(index(row, column), index(row, column));
}

int RowTableModel::InsertColumn(int position, const QString& title)
{
    const int count = Columns();
    if (position < 0 || position > count)
        position = count;
    beginInsertColumns(QModelIndex(), position, position);
    titles_.insert(titles_.begin() + position, title);
    // Rows with a cell at or right of the new column get an empty cell there.
    for (ListRowSpan& span : rows_.rows) {
        std::vector<std::string_view> cells = SplitCells(std::string_view(rows_.text.data() + span.start, span.length));
        // A row that ends before the new column already reads as empty there and needs no new
        // text. At position 1, "a" stays as it is, while "a\nb" becomes "a\n\nb".
        if (cells.size() <= static_cast<std::size_t>(position))
            continue;
        cells.insert(cells.begin() + position, std::string_view());
        const std::string joined = JoinCells(cells);
        ListRowSpan moved;
        if (StoreRowText(joined, moved))
            span = moved;
    }
    // Colours are stored by column, so they move right with their cells. A list that ends before
    // the new column has nothing to move.
    for (auto& look : looks_)
        if (look) {
            for (std::vector<int>* colours : {&look->front, &look->back})
                if (colours->size() > static_cast<std::size_t>(position))
                    colours->insert(colours->begin() + position, DefaultColour);
        }
    endInsertColumns();
    return position;
}

QString RowTableModel::Title(int column) const
{
    return column >= 0 && column < Columns() ? titles_[static_cast<std::size_t>(column)] : QString();
}

void RowTableModel::SetTitle(int column, const QString& title)
{
    if (column < 0 || column >= Columns())
        return;
    titles_[static_cast<std::size_t>(column)] = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

// Makes what is missing: the first call gives `looks_` one null entry per row, and the row then
// gets its own look. Use it for writing; FindLook reads without allocating. Null only for a row
// outside the table.
RowTableModel::RowLook* RowTableModel::LookOf(int row)
{
    if (row < 0 || row >= Rows())
        return nullptr;
    if (looks_.empty())
        looks_.resize(rows_.rows.size());
    auto& look = looks_[static_cast<std::size_t>(row)];
    if (!look)
        look = std::make_unique<RowLook>();
    return look.get();
}

const RowTableModel::RowLook* RowTableModel::FindLook(int row) const
{
    if (row < 0 || row >= Rows() || looks_.empty())
        return nullptr;
    return looks_[static_cast<std::size_t>(row)].get();
}

std::int64_t RowTableModel::Data(int row) const
{
    const RowLook* look = FindLook(row);
    return look ? look->data : 0;
}

void RowTableModel::SetData(int row, std::int64_t value)
{
    // A row without a look already reads as 0, so storing 0 there would only cost memory.
    if (value == 0 && !FindLook(row))
        return;
    if (RowLook* look = LookOf(row))
        look->data = value;
}

int RowTableModel::Colour(int row, int column, bool back) const
{
    const RowLook* look = FindLook(row);
    if (!look || column < 0)
        return DefaultColour;
    const std::vector<int>& colours = back ? look->back : look->front;
    // The colour list reaches only as far as the last column that was set; columns past its end
    // count as unset.
    return static_cast<std::size_t>(column) < colours.size() ? colours[static_cast<std::size_t>(column)] : DefaultColour;
}

void RowTableModel::SetColour(int row, int column, bool back, int colour)
{
    // Setting the default colour on a row without a look changes nothing, so none is made. With a
    // look the call goes on, since it may have to undo an earlier colour.
    if (column < 0 || column >= Columns() || (colour == DefaultColour && !FindLook(row)))
        return;
    RowLook* look = LookOf(row);
    if (!look)
        return;
    std::vector<int>& colours = back ? look->back : look->front;
    // Fills the gap with DefaultColour: setting column 3 in an empty list makes four entries, the
    // first three unset.
    if (colours.size() <= static_cast<std::size_t>(column))
        colours.resize(static_cast<std::size_t>(column) + 1, DefaultColour);
    colours[static_cast<std::size_t>(column)] = colour;
    emit dataChanged(index(row, column), index(row, column));
}

// ---- The view ----

RuntimeRowView::RuntimeRowView() : table_(new RowTableModel(this))
{
    // The table is a child of this view and is deleted with it. Setting the model also gives the
    // view the selection model that the functions below use.
    setModel(table_);
}

int RowViewSelectedRow(const RuntimeRowView* view)
{
    const QItemSelectionModel* selection = view->selectionModel();
    const QModelIndex current = selection->currentIndex();
    // The current row can be one that is not selected, so it counts only when it is selected too.
    if (current.isValid() && selection->isRowSelected(current.row(), QModelIndex()))
        return current.row();
    const QModelIndexList rows = selection->selectedRows();
    if (rows.isEmpty())
        return -1;
    // The selected rows come in no promised order, so the topmost one is searched for.
    int first = rows.first().row();
    for (const QModelIndex& index : rows)
        first = std::min(first, index.row());
    return first;
}

void SelectRowViewRow(RuntimeRowView* view, int row, bool scroll)
{
    // Set before the range check, so that clearing the selection is quiet as well. The destructor
    // ends the quiet on both ways out.
    const QuietRowView quiet(view);
    QItemSelectionModel* selection = view->selectionModel();
    if (row < 0 || row >= view->table()->Rows()) {
        // Clears the current index along with the selection.
        selection->clear();
        return;
    }
    const QModelIndex index = view->table()->index(row, 0);
    // Selects the row across all its columns, which isRowSelected and selectedRows in
    // RowViewSelectedRow need in order to report it.
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (scroll)
        view->scrollTo(index);
}

}  // namespace runtime
