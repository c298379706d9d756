// The context menus that the main window builds once: the thumbnail menu, the picture window
// menu, the picture maintenance menu, the selector results menu, the references menu and the
// plant page text menu. Their owners show them and set the states of their items.
#pragma once

#include <cstddef>

// One line of a pop-up menu: an item raising `event` with the text of `group` and `key` followed
// by `suffix`, or a separator (event -1).
struct PopupMenuLine {
    int event;
    const char* group;
    const char* key;
    const char* suffix;
};

// The lines of pop-up menu `menu` (1, 2, 3, 5, 6 or 9) and how many there are; nullptr with
// count 0 for any other menu. The text of item 119 of menu 1 is given by ThumbnailSizeItemKey.
const PopupMenuLine* PopupMenuLines(int menu, std::size_t& count);

// The text key of item 119 (thumbnail size) for the current setting: `ThumbsLarge` while small
// thumbnails are used, else `ThumbsSmall`.
const char* ThumbnailSizeItemKey();

// Creates pop-up menus 1, 2, 3, 6, 9 and 5, in that order, each with its items. A menu that
// cannot be made is skipped and the next is built (nothing is shown).
void CreatePopupMenus();
