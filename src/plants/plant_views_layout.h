// The layout of the plant records' two views in the main window's work area: the plant page
// restacked for the texts it shows, the data view's controls moved for the current page size.
#pragma once

#include "mainwindow/form_layouts.h"
#include "mainwindow/main_layout.h"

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
