// Small commands of the main window: showing and hiding the toolbar and the status bar for the
// session, collapsing and expanding the button panel, and enabling or disabling the record
// commands of the menu bar and the toolbar when the view changes; with the dispatch rows of
// these commands and of the companion keyboard command.
#pragma once

// Shows a hidden toolbar (checking menu item 108, ToolBarHeight its height) or hides a shown one
// (unchecking 108, ToolBarHeight 0), then lays out the window. Nothing happens when the toolbar
// does not exist. The `Toolbar` setting is not changed.
void ToggleToolbar();

// The same for status bar 12, menu item 109 and StatusBarHeight.
void ToggleStatusBar();

// Collapses the button panel (container 1) from 80 to 6 pixels, giving strips 21 and 22 the
// left-right cursor, or expands it back to 80 with the default cursor; then lays out the window.
//
void ToggleMenuPanel();

// 1 while the button panel is collapsed (6 pixels wide), else 0.
int IsMenuPanelCollapsed();

// With `disable` 1 disables the record commands Back, Next, First, Last, References, Edit,
// Delete, Save, History Back and History Forward in the menu bar and on the toolbar; with 0
// enables Back, Next, First, Last and References, Save while a record is added or edited (else
// Delete), Add unless a record is edited, Edit unless one is added, History Back when an older
// plant is in the history and History Forward while the user has stepped back. Items these rules
// do not enable keep their state.
void SetRecordCommandsDisabled(int disable);

// Adds the rows of these commands and of the Keyvella command to the menu dispatch (events 16,
// 52, 108 and 109) and to the control dispatch (clicks on the collapse strip 21, and on the edge
// strip 22 while the panel is collapsed).
void AddPanelCommandDispatchRows();
