// The dispatch rows of the main window's view switch, layout, splitters, close icons and window
// reset.
#pragma once

// Adds the rows to the menu, control and window dispatch: the Reset window and Select plants
// commands, the tab bar's change event, the events of the three splitter bars and the close
// icons, and the maximise event of the main window.
void AddLayoutDispatchRows();
