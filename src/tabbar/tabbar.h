// The self-drawn tab bar control: a strip of tabs on a canvas control, driven by the canvas's
// control number. A position is -1 (none; for adding: append), -2 (the new-tab item), -3 (the
// current tab), -4 (the tab of the last event), an index 0 to count-1, or an item handle as
// GetTabBarItem returns it (stable for the tab's life, always larger than any index).
// The bar posts the events EventTabBarScroll to EventTabBarPopupButton (tabbar_records.h) to its
// canvas; each runs through the bar's own handler before the event loop receives it.
#pragma once

#include <cstdint>
#include <string>

#include "tabbar/tabbar_records.h"

// Makes a keyboard-capable canvas `control` (or, with the runtime's free number, one numbered by
// the runtime) at (x, y) of width x height in the creation list of window `window` (the container
// of that window open for creation, else the window's own area), keeping the control list in use
// as it was; attaches a new bar with `attributes` (TabBarFlag…) posting to `window`,
// binds the bar's handler to the canvas and draws the empty bar. Returns what the runtime returned
// for the canvas (0 when it could not be made).
int CreateTabBar(int control, int x, int y, int width, int height, std::uint64_t attributes, int window);

// Adds a tab with `text`, a copy of runtime image `image` (TabBarNoImage: none) and `data`:
// -2 fills the new-tab item and shows it, a position naming a tab inserts before it, anything
// else appends. Returns the index of an appended tab, else `position` unchanged; -1 without a bar.
std::int64_t AddTabBarItem(int control, std::int64_t position, const std::string& text, int image,
                           std::int64_t data);

// The item handle at `position`, or -1 for none.
std::int64_t GetTabBarItem(int control, std::int64_t position);

// The data value of the item at `position`, 0 for none.
std::int64_t GetTabBarItemData(int control, std::int64_t position);

// Makes the tab at `position` current (-1 and -2: none; -3 keeps the current tab) after
// deselecting every tab; posts no change event. Returns 0.
int SetTabBarCurrentItem(int control, std::int64_t position);

// Sets (value non-zero) or clears a flag, or stores a numeric attribute (TabBarAttr…). Returns 0.
int SetTabBarAttribute(int control, std::uint64_t attribute, std::int64_t value);

// The number of tabs, the new-tab item not counted; -1 without a bar.
int CountTabBarItems(int control);

// Removes the tab at `position`; -2 only hides the new-tab item. Returns 0.
int RemoveTabBarItem(int control, std::int64_t position);

// Lays the bar out and draws it at once (after its canvas was resized). Returns 0.
int RedrawTabBar(int control);

// The index `position` stands for: -4 the last event's item as recorded, -3 the current tab (-1
// none), -2 and -1 unchanged, an index or a handle its tab's index, -1 for anything else.
std::int64_t ResolveTabBarIndex(int control, std::int64_t position);

// The handler bound to every event of every tab bar canvas.
void HandleTabBarEvent();

// The record of the bar on canvas `control`, or nullptr when there is none (a bar whose canvas
// has been freed is released here).
TabBarRecord* FindTabBarRecord(int control);

// Releases the records of all bars whose canvases have been freed. Every public call of the
// control does this first.
void ReleaseFreedTabBars();

// The number of bar records alive.
int CountTabBarRecords();
