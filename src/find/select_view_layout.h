// The layout of the select plants view (view 2): a form made for a page of 702 x 362 pixels that
// stretches with the page, extra width in whole steps of 10 pixels between and inside the
// columns, extra height in steps of 15 pixels and as a scale of the row spacing. The find
// subsystem's layout hook runs it when the view is current.
#pragma once

#include "mainwindow/layout_geometry.h"
#include "mainwindow/main_layout.h"

// The row steps of the select plants view for the page metrics `m`.
struct SelectFormRowSteps {
    int S4;  // left tick column
    int S5;  // combo column
    int S6;  // right tick columns
    int S7;  // pH rows
};
SelectFormRowSteps ComputeSelectFormRowSteps(const PageMetrics& m);

// Plans every move of the select plants view's controls for the page `m` into `book`, container
// 260 resized to the page first.
void PlanSelectPlantsLayout(const PageMetrics& m, LayoutBook& book);

// Lays out the select plants view for the current page: hides container 260 and moves its
// controls. The main window's layout shows the container again.
void LayoutSelectPlantsView();

// The layout hook of the select plants view: lays it out when `view` is the select plants view,
// then the selector's results panel wherever it stands.
void LayoutSelectViewAndResults(int view);
