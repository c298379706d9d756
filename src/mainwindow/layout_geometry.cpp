// The geometry book of the main window's layouts (see layout_geometry.h).
#include "mainwindow/layout_geometry.h"

#include <cmath>

#include "runtime/controls.h"
#include "runtime/numbers.h"

namespace {

// The geometry of a control of the runtime (all -1 for a missing control).
ControlRect ReadRuntimeRect(int control)
{
    return ControlRect{runtime::ControlX(control), runtime::ControlY(control), runtime::ControlWidth(control),
                       runtime::ControlHeight(control)};
}

}  // namespace

// The new book holds no geometry yet. Each control is read when a plan first asks for it, so a
// control moved directly while the plan is being made may leave an outdated rectangle in the book.
LayoutBook RuntimeLayoutBook()
{
    LayoutBook book;
    book.read = ReadRuntimeRect;
    return book;
}

ControlRect BookRect(LayoutBook& book, int control)
{
    auto found = book.rects.find(control);
    if (found != book.rects.end())
        return found->second;
    // A book without a reader yields a rectangle of zeros. Whatever comes back is stored, the -1
    // values of a missing control included, so the reader is not asked twice for one control.
    const ControlRect rect = book.read ? book.read(control) : ControlRect{};
    book.rects[control] = rect;
    return rect;
}

int BookX(LayoutBook& book, int control) { return BookRect(book, control).x; }
int BookY(LayoutBook& book, int control) { return BookRect(book, control).y; }
int BookWidth(LayoutBook& book, int control) { return BookRect(book, control).w; }
int BookHeight(LayoutBook& book, int control) { return BookRect(book, control).h; }

void BookMove(LayoutBook& book, int control, int x, int y, int w, int h)
{
    // The full rectangle is fetched first so that unchanged fields keep real numbers. With 10, 20,
    // 100, 50 in the book, a move that gives only w = 200 stores 10, 20, 200, 50, while the
    // recorded move keeps its Unchanged markers.
    ControlRect rect = BookRect(book, control);
    if (x != runtime::Unchanged)
        rect.x = x;
    if (y != runtime::Unchanged)
        rect.y = y;
    if (w != runtime::Unchanged)
        rect.w = w;
    if (h != runtime::Unchanged)
        rect.h = h;
    book.rects[control] = rect;
    book.moves.push_back(ControlMove{control, x, y, w, h});
}

void BookPlace(LayoutBook& book, int control, int x, int y)
{
    BookMove(book, control, x, y, runtime::Unchanged, runtime::Unchanged);
}

const ControlMove* FindBookMove(const LayoutBook& book, int control)
{
    // Searching from the back finds the latest move. The pointer leads into book.moves, so
    // planning another move can invalidate it.
    for (auto it = book.moves.rbegin(); it != book.moves.rend(); ++it)
        if (it->control == control)
            return &*it;
    return nullptr;
}

int ApplyLayoutBook(const LayoutBook& book)
{
    int made = 0;
    // Moves are not merged: a control planned twice is resized twice, and the later values win.
    for (const ControlMove& move : book.moves) {
        if (!runtime::IsControl(move.control))
            continue;
        runtime::ResizeControl(move.control, move.x, move.y, move.w, move.h);
        ++made;
    }
    return made;
}

int RoundToInt(double value)
{
    // The cast alone would cut 2.5 down to 2; lround gives 3, and -3 for -2.5.
    return static_cast<int>(std::lround(value));
}
