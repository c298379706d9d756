// Where the lookup maintenance panel's controls go for a side panel of a given size and the table
// shown: the panel is laid out after each table switch and whenever the main window is laid out.
#pragma once

#include <vector>

// One control's new place; a value of runtime::Unchanged keeps what the control has.
struct LookupPanelPlace {
    int control;
    int x, y, w, h;
};

// The places of the panel's controls for a side panel `width` x `height` showing table `kind`,
// in the order they are applied. Empty when the side panel is narrower than 190 pixels (the panel
// then keeps its previous layout).
std::vector<LookupPanelPlace> PlanLookupPanelLayout(int width, int height, int kind);
