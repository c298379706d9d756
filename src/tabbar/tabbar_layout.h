// The layout of a tab bar: tab lengths with text cutting, rows or the scroll range with arrows
// and fades, the place of every tab, the eased place of a dragged tab, drawing states, the boxes
// of the tabs and the places of the arrow and popup buttons.
#pragma once

#include "tabbar/tabbar_records.h"

// Lays the whole bar out. A multi-row bar whose number of rows changed resizes its canvas and
// posts EventTabBarResize, except while `leftButtonHeld` during raw input. Clears UpdatePosted.
// Returns 0.
int UpdateTabBarLayout(TabBarRecord& record, bool leftButtonHeld = false);

// The usable length of one row; `reserveNewTab` takes off the room of the new-tab item.
int GetTabBarAvailableLength(TabBarRecord& record, bool reserveNewTab);

// The length of one tab along the bar; may shorten its DisplayText to keep within MaxTabLength.
int MeasureTabBarItem(TabBarRecord& record, TabBarItem& item);

// Text cutting: shortens the longest texts one character at a time until the tabs fit the row.
// Returns the total length of the tabs.
int FitTabBarTexts(TabBarRecord& record);

// The box, paddings and inner positions of one tab.
void LayoutTabBarItem(TabBarRecord& record, TabBarItem& item);

// The centres of the arrow buttons and the popup button.
void LayoutTabBarButtons(TabBarRecord& record);

// Width of `text` and the text height of "|" in the bar's font.
int TabBarTextWidth(const TabBarRecord& record, const std::string& text);
int TabBarTextHeight(const TabBarRecord& record);

// The canvas size of the bar.
int TabBarCanvasWidth(const TabBarRecord& record);
int TabBarCanvasHeight(const TabBarRecord& record);
