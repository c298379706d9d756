// The dispatch rows of the handlers that the frame itself holds: About, help and the web site,
// the clipboard and close commands, exit, the splash timer, the close box and the moves of the
// main window; and the frame's plug-in record.
#pragma once

#include "frame/subsystem.h"

// Adds the frame's rows to the menu, control and window dispatch.
void AddFrameDispatchRows();

// The frame's plug-in record: its dispatch rows.
extern const Subsystem FrameSubsystem;
