// The dispatch rows of the handlers that the frame itself holds: About, help and the web site,
// the clipboard and close commands, exit, the splash timer, the close boxes of the dialogs, the
// moves of the main window and the clicks that close the note pop-up.
#pragma once

// Adds the frame's rows to the menu, control and window dispatch.
void AddFrameDispatchRows();
