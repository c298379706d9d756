// The operations of a tab bar on its record: finding items by position, adding, removing,
// selecting, attributes, item images and the one deferred update. The control's public calls
// (tabbar.h) look the record up by canvas number and come here.
#pragma once

#include <cstdint>
#include <string>

#include "tabbar/tabbar_records.h"

// The item at `position`: -4 the item of the last event, -3 the current tab, -2 the new-tab item,
// -1 none, 0 to count-1 the tab at that index, a handle its tab; nullptr for anything else.
TabBarItem* FindTabBarItem(TabBarRecord& record, std::int64_t position);

// Posts one EventTabBarUpdate for the bar unless one is already waiting.
void PostTabBarUpdate(TabBarRecord& record);

// Makes `item` (or none) current and selected, remembering the tab that was current before it,
// and asks the next layout to scroll it into view. Without multi-select every other tab is
// deselected first.
void SelectTabBarItem(TabBarRecord& record, TabBarItem* item);

// Deselects `item`; tabs that remember it as their previously current tab remember its own
// previous one instead; when it was current, its previous tab becomes current.
void DeselectTabBarItem(TabBarRecord& record, TabBarItem* item);

// Removes tab `item` with its images. When it was current, the tab current before it becomes
// current, else the following tab, else the preceding one, else none.
void DeleteTabBarItem(TabBarRecord& record, TabBarItem* item);

// Gives `item` its own 16 x 16, 32-bit copy of runtime image `image` (TabBarNoImage: none) and
// the copy that is drawn. The item keeps no reference to `image`.
void SetTabBarItemImage(TabBarRecord& record, TabBarItem* item, int image);

// Makes the drawn image of `item` again from its own image: turned by 90 degrees on a vertical
// bar (counter-clockwise, clockwise when mirrored), a plain copy otherwise.
void RotateTabBarItemImage(TabBarRecord& record, TabBarItem* item);

// Frees both images of `item`.
void FreeTabBarItemImages(TabBarRecord& record, TabBarItem* item);

// Adds a tab with `text`, `image` and `data`: -2 fills the new-tab item and shows it, a position
// naming a tab inserts before it, anything else appends. Returns the index of an appended tab,
// else `position` unchanged.
std::int64_t AddTabBarItem(TabBarRecord& record, std::int64_t position, const std::string& text,
                           int image, std::int64_t data);

// Makes the tab at `position` current (-1 and -2: none, -3 keeps the current tab) after
// deselecting every tab. Posts no change event. Returns 0.
int SetTabBarCurrentItem(TabBarRecord& record, std::int64_t position);

// Sets or clears a flag (value non-zero or 0) or stores a numeric attribute. Returns 0.
int SetTabBarAttribute(TabBarRecord& record, std::uint64_t attribute, std::int64_t value);

// Removes the tab at `position`; -2 only hides the new-tab item. Returns 0.
int RemoveTabBarItem(TabBarRecord& record, std::int64_t position);

// The index `position` stands for: -4 the last event's item as it is, -3 the current tab's index
// (-1 none), -2 and -1 unchanged, an index or a handle the tab's index; -1 for anything else.
std::int64_t ResolveTabBarIndex(TabBarRecord& record, std::int64_t position);

// The number of tabs, the new-tab item not counted.
int CountTabBarItems(const TabBarRecord& record);

// Frees every item image of the bar (before the record itself goes).
void FreeTabBarRecordImages(TabBarRecord& record);
