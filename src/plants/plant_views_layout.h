// The layout of the plant records' two views in the main window's work area: the plant page
// restacked for the texts it shows, the data view's controls moved for the current page size. The
// data view is a form made for a page of 702 x 362 pixels that stretches with the page, extra
// width in whole steps of 10 pixels between and inside the columns, extra height in steps of 15
// pixels and as a scale of the row spacing.
#pragma once

#include "mainwindow/layout_geometry.h"
#include "mainwindow/main_layout.h"

// A row of three controls laid out together: a label, a tick image and a check box.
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

// The row steps of the data view for the page metrics `m`.
struct DataFormRowSteps {
    int Y0;  // top of the two frames
    int S1;  // name rows
    int S2;  // tick columns
    int S3;  // value columns
};
DataFormRowSteps ComputeDataFormRowSteps(const PageMetrics& m);

// Plans the bottom row of the plant page for the page `m`.
void PlanPlantPageBottomRow(const PageMetrics& m, LayoutBook& book);

// Plans every move of the data view's controls for the page `m` into `book`, container 122
// resized to the page first.
void PlanDataViewLayout(const PageMetrics& m, LayoutBook& book);

// Lays out the plant page: the page is rebuilt only when its size differs from the page size
// `m` gives; its bottom row is placed every time.
void LayoutPlantPageView(const PageMetrics& m);

// Lays out the data view for the current page: hides container 122, moves its controls and
// redraws the note tabs at their new width. The main window's layout shows the container again.
void LayoutDataView();

// The layout hook of the plant records: lays out view `view` when it is the plant page or the
// data view, else does nothing.
void LayoutPlantViews(int view);
