// The shared handlers of the dialogs' rows.
#include "frame/dialog_rows.h"

#include "frame/window_numbers.h"
#include "runtime/shortcuts.h"
#include "runtime/windows.h"

// Closes dialogs; here the main window is enabled first, so that it can become active when the
// dialog goes.
void CloseModalDialog(int window)
{
    runtime::DisableWindow(WindowMain, 0);
    runtime::CloseWindow(window);
}

void CloseDialogWithShortcuts(int window)
{
    runtime::RemoveAllKeyboardShortcuts(window);
    runtime::CloseWindow(window);
}
