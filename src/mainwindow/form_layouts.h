// The form layouts of the data view (view 1) and the select plants view (view 2): forms made for
// a page of 702 x 362 pixels that stretch with the page, extra width in whole steps of 10 pixels
// between and inside the columns, extra height in steps of 15 pixels and as a scale of the row
// spacing. The main window's layout calls the one of the current view.
#pragma once

#include "mainwindow/layout_geometry.h"
#include "mainwindow/main_layout.h"

// The row steps of the two forms for the page metrics `m`.
// A row of three controls laid out together: a label, a tick image (or yes box) and a check
// box (or no box).
struct TickRow {
    int label;
    int tick;
    int check;
};

// A value row of a form: label, view field and edit combo.
struct ValueRow {
    int label;
    int value;
    int combo;
};

struct FormRowSteps {
    int Y0;  // top of the two frames of the data view
    int S1;  // name rows of the data view
    int S2;  // tick columns of the data view
    int S3;  // value columns of the data view
    int S4;  // left tick column of the select plants view
    int S5;  // combo column of the select plants view
    int S6;  // right tick columns of the select plants view
    int S7;  // pH rows of the select plants view
};
FormRowSteps ComputeFormRowSteps(const PageMetrics& m);

// Plans every move of the select plants view's controls for the page `m` into `book`, container
// 260 resized to the page first.
void PlanSelectPlantsLayout(const PageMetrics& m, LayoutBook& book);

// Lays out the select plants view for the current page: hides container 260 and moves its
// controls. The main window's layout shows the container again.
void LayoutSelectPlantsView();
