// The geometry book of the main window's layouts: the layouts compute every move first into a
// book (which remembers where each control stands after the moves before it), and the moves are
// then made on the controls in one pass. The book reads a control's current geometry once, from
// the controls themselves or, in tests, from a table.
#pragma once

#include <map>
#include <vector>

// Position and size of a control inside its parent.
struct ControlRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// One planned move: any of x, y, w and h may be runtime::Unchanged.
struct ControlMove {
    int control;
    int x;
    int y;
    int w;
    int h;
};

// Reads the current geometry of a control.
using ReadControlRectFunction = ControlRect (*)(int control);

// The moves of one layout and the geometry they lead to.
struct LayoutBook {
    ReadControlRectFunction read = nullptr;  // geometry of controls the book has not seen yet
    std::map<int, ControlRect> rects;        // geometry after the planned moves
    std::vector<ControlMove> moves;          // in the order they were planned
};

// A book that reads the controls of the runtime.
LayoutBook RuntimeLayoutBook();

// The geometry of `control` after the moves planned so far.
ControlRect BookRect(LayoutBook& book, int control);
int BookX(LayoutBook& book, int control);
int BookY(LayoutBook& book, int control);
int BookWidth(LayoutBook& book, int control);
int BookHeight(LayoutBook& book, int control);

// Plans a move of `control`; values given as runtime::Unchanged keep what the control has.
void BookMove(LayoutBook& book, int control, int x, int y, int w, int h);
// Plans a move of the position only.
void BookPlace(LayoutBook& book, int control, int x, int y);

// The last planned move of `control` in the book, or nullptr when none was planned.
const ControlMove* FindBookMove(const LayoutBook& book, int control);

// Makes the planned moves on the controls, in order; moves of controls that do not exist are
// skipped. Returns the number of moves made.
int ApplyLayoutBook(const LayoutBook& book);

// Rounds to the nearest integer, halves away from zero.
int RoundToInt(double value);
