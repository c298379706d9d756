// The dispatch rows of the plant display and browsing: the browsing buttons and commands, the
// history commands, the record-set toggles, the notes tabs, the name-field and pop-up focus
// events, the page copy, the plant page's right-click menu and the data view's colour buttons,
// swatches and colour combos.
#pragma once

// Adds the rows to the menu, control and window dispatch.
void AddPlantDispatchRows();
