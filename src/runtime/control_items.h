// Items of combo boxes, list views, multi-column lists and panels: rows with cell texts,
// 64-bit item data, colours and icons, and the columns of lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// Adds an item at `position` (-1: at the end) with `text`; in a multi-column list the cell texts
// are separated by "\n". `image` is an icon image number (-1 none). Returns the new index, or -1.
int AddControlItem(int control, int position, const std::string& text, int image = -1);

// Replaces every item of a list view or multi-column list by `rows` (cell texts separated by
// "\n", item data 0, no icon), in one pass with the list's painting held until all are in, so
// that a list of many rows fills quickly, shown from its first row. Raises no event. Returns the number of rows, or -1 for
// a control that is not a list.
int SetControlItemRows(int control, const std::vector<std::string>& rows);

// Where one row lies in the text of ListRowTexts: its first byte and its length.
struct ListRowSpan {
    std::uint32_t start = 0;
    std::uint32_t length = 0;
};

// A block of text that grows in place where the system can remap it (large blocks), so that a
// block of many megabytes is never held twice, old and new, while it grows. Moved, not copied.
class TextBlock {
public:
    TextBlock() = default;
    TextBlock(TextBlock&& other) noexcept;
    TextBlock& operator=(TextBlock&& other) noexcept;
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;
    ~TextBlock();

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const char* data() const { return data_ ? data_ : ""; }
    std::string_view view() const { return {data(), size_}; }
    // Appends `text`. Returns true, or false when memory runs out (nothing is appended).
    bool append(std::string_view text);
    // Shortens the text to its first `size` bytes (nothing when it is not longer).
    void truncate(std::size_t size)
    {
        if (size < size_)
            size_ = size;
    }
    // Gives its memory back and leaves the block empty.
    void clear();

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// Rows of a list held compactly: the cells of every row in one block of text (the cells of a row
// separated by "\n"), and where each row lies in it, in the order the rows are shown.
struct ListRowTexts {
    TextBlock text;
    std::vector<ListRowSpan> rows;
};

// Appends a row of `cells` (a cell holds no "\n") to `rows`. Returns 1, or 0 when the block of
// text would grow past 4 GB or memory runs out (nothing is appended).
int AppendListRow(ListRowTexts& rows, std::initializer_list<std::string_view> cells);

// Replaces every item of a list view or multi-column list by `rows` (item data 0, no icon), shown
// from the first row; raises no event. A list made with ListRowView takes the rows over as they
// are and makes each cell's display text only when it is drawn or read. Returns the number of
// rows, or -1 for a control that is not a list (the rows are then left as they were).
int SetControlItemRows(int control, ListRowTexts&& rows);

// Removes one item; clears all items (a list is scrolled back to its top, so that what is filled
// in next shows from its first row). Selection changes made this way raise no event.
void RemoveControlItem(int control, int item);
void ClearControlItems(int control);

// Number of items, or -1 for a control without items.
int CountControlItems(int control);

// Text of an item (a cell of `column` in a multi-column list), and changing it in place.
std::string GetControlItemText(int control, int item, int column = 0);
void SetControlItemText(int control, int item, const std::string& text, int column = 0);

// Index of the first item whose text (column 0) equals `text` exactly, or -1.
int FindControlItem(int control, const std::string& text);

// One 64-bit value per item.
void SetControlItemData(int control, int item, std::int64_t value);
std::int64_t GetControlItemData(int control, int item);

// Item states of lists: ItemSelected, ItemChecked (added together).
constexpr int ItemSelected = 0x1;
constexpr int ItemChecked = 0x2;
void SetControlItemState(int control, int item, int state);

// Colours of a row (column -1) or one cell (COLORREF; `which` ColourFront or ColourBack).
void SetControlItemColour(int control, int item, int which, int colour, int column = -1);
int GetControlItemColour(int control, int item, int which, int column = 0);

// Columns of a multi-column list (a list view has one). AddControlColumn returns the column index.
// A column of width 0 is hidden and keeps its cell texts.
int AddControlColumn(int control, int position, const std::string& title, int width);
int CountControlColumns(int control);
void SetControlColumnWidth(int control, int column, int width);
int GetControlColumnWidth(int control, int column);
std::string GetControlColumnTitle(int control, int column);

}  // namespace runtime
