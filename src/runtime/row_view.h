// Inside the runtime: the list made with ListRowView, a tree view over a table of rows held
// compactly (ListRowTexts), whose cell texts are made only when they are drawn or read. The item
// calls of control_items.cpp and the state and text calls of controls.cpp branch to it.
#pragma once

#include <QAbstractTableModel>
#include <QTreeView>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/control_items.h"

namespace runtime {

// The rows, the column titles and what few rows carry beside their texts (item data, colours).
class RowTableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The text of one cell (empty past the row's last cell or outside the table).
    std::string_view Cell(int row, int column) const;
    int Rows() const { return static_cast<int>(rows_.rows.size()); }
    int Columns() const { return static_cast<int>(titles_.size()); }

    // Replaces every row by `rows`; empties every row.
    void Replace(ListRowTexts&& rows);
    void Clear();
    // Inserts a row (cells separated by "\n") at `position` (clamped). Returns its index, or -1
    // when the text block is full.
    int Insert(int position, std::string_view row);
    void Remove(int row);
    // Changes one cell's text; nothing outside the table.
    void SetCell(int row, int column, std::string_view text);

    // Inserts a column titled `title` at `position` (clamped); the cells right of it move right.
    // Returns the column's index.
    int InsertColumn(int position, const QString& title);
    QString Title(int column) const;
    void SetTitle(int column, const QString& title);

    // The 64-bit value of a row (0 unless set).
    std::int64_t Data(int row) const;
    void SetData(int row, std::int64_t value);
    // A cell's colour (COLORREF, DefaultColour unless set); `back` picks the background.
    int Colour(int row, int column, bool back) const;
    void SetColour(int row, int column, bool back, int colour);

private:
    // What a row carries beside its texts; made for a row when it first needs one.
    struct RowLook {
        std::int64_t data = 0;
        std::vector<int> front;  // per column, DefaultColour when unset
        std::vector<int> back;
    };
    RowLook* LookOf(int row);
    const RowLook* FindLook(int row) const;
    // Appends `text` to the block as a new row text; false when the block would pass 4 GB.
    bool StoreRowText(std::string_view text, ListRowSpan& span);

    ListRowTexts rows_;
    std::vector<QString> titles_;
    std::vector<std::unique_ptr<RowLook>> looks_;  // empty until a row needs one, then one per row
};

// The view of the rows. `quiet` is above 0 while the program changes the rows or the selection,
// so those changes raise no event.
class RuntimeRowView : public QTreeView {
public:
    RuntimeRowView();
    RowTableModel* table() const { return table_; }
    int quiet = 0;

private:
    RowTableModel* table_;
};

// Holds a row view quiet for as long as it lives.
class QuietRowView {
public:
    explicit QuietRowView(RuntimeRowView* view) : view_(view) { ++view_->quiet; }
    ~QuietRowView() { --view_->quiet; }
    QuietRowView(const QuietRowView&) = delete;
    QuietRowView& operator=(const QuietRowView&) = delete;

private:
    RuntimeRowView* view_;
};

// The index of the selected row of `view` (the current row when it is selected, else the first
// selected one), or -1.
int RowViewSelectedRow(const RuntimeRowView* view);

// Makes `row` the selected and current row of `view` and scrolls to it; -1 or a row outside the
// list clears the selection. Raises no event.
void SelectRowViewRow(RuntimeRowView* view, int row, bool scroll);

}  // namespace runtime
