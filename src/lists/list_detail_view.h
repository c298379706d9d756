// The list-detail view (view 4): an optional tab of the main window whose grid shows every entry
// of the active list with its planting details. Its controls are made each time it opens.
#pragma once

#include <string>

// Opens the view (or makes its tab current when it is open) with its column widths from the
// settings file, and fills it. Does nothing while a record is added or edited on the plant page,
// the data view or the picture maintenance view.
void OpenListDetailTab();

// Closes the view, writing its column widths to the settings file; the default view becomes
// current when it was. Does nothing while the view is closed.
void CloseListDetailTab();

// 1 while the view is open, else 0.
int IsListDetailOpen();

// Gives the view's controls a page `width` x `height`; nothing while the view is closed.
void LayoutListDetail(int width, int height);

// The size of the view's page as the main window lays it out: the x of the vertical splitter less
// 2 (at least 706) by the y of the first horizontal splitter less 29 (at least 362).
int ListDetailPageWidth();
int ListDetailPageHeight();

// Refills the title and the grid from the database (nothing while the view is closed), keeping
// the selected entry selected. A failed query leaves the grid empty.
void FillListDetail();

// The text a grid cell shows for a real value read as 32-bit with `decimals` decimals, the point
// replaced by `decimalSeparator`; an empty text for a null (`isNull`).
std::string FormatListDetailNumber(double value, int isNull, int decimals, const std::string& decimalSeparator);
