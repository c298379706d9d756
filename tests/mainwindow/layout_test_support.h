// Shared by the layout tests: the expected place of a control in a layout plan, and the check of
// a table of them against the plan's book.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>

#include "mainwindow/layout_geometry.h"

namespace layouttest {

constexpr int K = -1;  // a value not checked

// Where a control should stand (K for a value not checked).
struct ExpectedRect {
    int control;
    int x, y, w, h;
};

// Checks every row of `expected` against the geometry the plan in `book` leads to.
inline void ExpectPlaces(LayoutBook& book, const ExpectedRect* expected, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const ExpectedRect& e = expected[i];
        const ControlRect r = BookRect(book, e.control);
        SCOPED_TRACE(testing::Message() << "control " << e.control);
        if (e.x != K)
            EXPECT_EQ(r.x, e.x);
        if (e.y != K)
            EXPECT_EQ(r.y, e.y);
        if (e.w != K)
            EXPECT_EQ(r.w, e.w);
        if (e.h != K)
            EXPECT_EQ(r.h, e.h);
    }
}

}  // namespace layouttest
