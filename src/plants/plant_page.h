// The plant page (view 0): its rows filled from the data view and the summary texts, empty rows
// hidden and the visible ones stacked, the widths of its controls, its text copy for the
// clipboard, its right-click menu and the selection of the name on its first focus.
#pragma once

#include <string>

// Fills the rows of the plant page from the data view's fields and the texts made by the record
// display, hides empty rows, stacks the rest, sizes the multi-line boxes to their text. Returns
// the height of the page (the bottom of the last note block + 8).
int LayoutPlantPage(bool coloursPresent, const std::string& characteristics, const std::string& caution,
                    const std::string& position, const std::string& soil, const std::string& hardiness,
                    const std::string& sizeLabel, const std::string& groundCover);

// The size line of the plant page from the shown height and width texts: "2.50 x 1.20 m.", with
// the feet-and-inches values in brackets after it while ConvShow is on; "" when neither is given.
std::string PlantPageSizeLine(const std::string& height, const std::string& width);

// Gives the page's blocks, values and note boxes their widths for a page `width` wide.
void ResizePlantPageFields(int width);

// One line of the copied page: label, value and CR LF; "" when the value control is hidden.
std::string FieldLineText(int labelControl, int valueControl);

// The plant page as text (shown rows only), put on the clipboard. Returns the text.
std::string CopyPlantPageText();

// The right click on the main window: when the mouse lies over the plant page, shows the text
// pop-up menu with Select text enabled for a focused value of the page and Copy only when that
// value has a selection. Returns 1 when the menu was shown, else 0.
int ShowPlantPagePopupMenu();

// The name field's focus: selects its whole text on its first focus after each plant change.
void SelectPlantNameOnFocus();
