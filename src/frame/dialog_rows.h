// The handlers that the dialogs' window rows share: the close box and the generic close command.
// Each dialog adds its rows with its own code and names these handlers.
#pragma once

// The close box of a dialog: a dialog that disabled the main window gives it back its input as
// it closes.
void CloseModalDialog(int window);

// The generic close command on a dialog: it closes with its keyboard shortcuts.
void CloseDialogWithShortcuts(int window);
