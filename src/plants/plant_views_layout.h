// The layout of the plant records' two views in the main window's work area: the plant page
// restacked for the texts it shows, the data view's controls moved for the current page size.
#pragma once

#include "mainwindow/main_layout.h"

// Lays out the plant page: the page is rebuilt only when its size differs from the page size
// `m` gives; its bottom row is placed every time.
void LayoutPlantPageView(const PageMetrics& m);

// Lays out the data view for the current page: hides container 122, moves its controls and
// redraws the note tabs at their new width. The main window's layout shows the container again.
void LayoutDataView();

// The layout hook of the plant records: lays out view `view` when it is the plant page or the
// data view, else does nothing.
void LayoutPlantViews(int view);
