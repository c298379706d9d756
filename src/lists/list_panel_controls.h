// The builder of the plant-list panel, which the plant lists put into the main window's side panel.
#pragma once

// The hidden plant-list panel 358 with its controls, inside the side panel (which must be the
// creation list); `contentHeight` is the height of the work area.
void BuildListPanel(int contentHeight);
