// Switching the views of the main window (the page chosen by the main tab bar), and keeping the
// window's frame in step with its size: the view switch, showing and hiding a view's page,
// closing the tab of an optional view, the size callback of the main window and the scrollable
// size of the work area.
#pragma once

// Makes the current tab of the main tab bar the current view: closes the feet-and-inches and
// Fahrenheit entry windows, removes the Return shortcut of the select plants view when leaving
// it, hides the old page and shows the new one, sets the thumbnail strip, the bottom panes, the
// splitter positions and the view's commands, and lays the window out again; then the subsystems
// set the focus of the view shown (their afterViewSwitch hook), and the select plants view gets
// its Return shortcut.
void ApplyMainTab();

// Shows (`shown` 1) or hides (0) the page of view `view` (0 to 6); a page that does not exist
// and other view numbers are left alone.
void ShowMainPanel(int view, int shown);

// Removes the tab of optional view `view` (3 to 6) from the main tab bar and hides its page; the
// stored positions of the optional tabs behind it move down by one. The caller sets its own tab
// position to -1 and selects another view.
void CloseViewTab(int view);

// The size callback of the main window: records the size (or the maximised state) kept for the
// next start, places the button panel and the work area between the toolbar and the status bar,
// sizes the panel's edge strip, places the logo and the version text (hidden when there is no
// room) and lays the window out. Does nothing while the window is minimised.
void ResizeMainWindowContent();

// The inner size the work area needs for an area of `width` x `height` on view `view`, with the
// thumbnail strip `stripWidth` wide (it counts in small-screen mode only); a scroll bar in one
// direction takes 17 pixels from the other.
struct ContentAreaSize {
    int width;
    int height;
};
ContentAreaSize ComputeContentAreaSize(int width, int height, int view, int stripWidth);

// What a switch to a view does to the frame and the commands (-1 leaves a thing as it is).
struct ViewSwitchPlan {
    int stripShown = -1;        // thumbnail strip 4
    int referencesShown = -1;   // references pane 400 (only when it exists)
    int resultsShown = -1;      // selector results pane 397 (only when it exists)
    int copyRecordEnabled = -1; // menu item 9
    int recordCommandsDisabled = -1;
    int historyDisabled = 0;    // 1: history back and forward disabled after the record commands
    int returnShortcut = 0;     // 1: Return raises the selector's event and the focus goes to the name criterion
};

// Plans the switch to view `view` and sets MainSplitH1 and MainSplitH2 for it (outside
// small-screen mode): the remembered positions of views 0 to 2, the bottom of the work area
// (`workAreaHeight` - 6) for the others.
ViewSwitchPlan PlanViewSwitch(int view, int referencesPaneExists, int resultsPaneExists, int workAreaHeight);

// The planned frame of the size callback.
struct ContentFramePlan {
    int contentHeight = 0;     // between the toolbar and the status bar
    int edgeWidth = 0;         // edge strip 22
    int edgeHeight = 0;
    int logoY = 0;             // logo 24
    int versionY = 0;          // version text 25
    int logoHidden = 0;
};

// Plans the frame of the size callback for a window whose inner area is `windowHeight` high,
// with a menu bar `menuBarHeight` high, a button panel `panelWidth` wide whose exit button
// stands at `exitButtonY`. Writes the splitter positions the callback owns: with neither bottom
// pane shown on a record view, MainSplitH2 and entry 2 of the view follow the bottom of the work
// area, whose inner height is `workAreaInnerHeight`.
ContentFramePlan PlanContentFrame(int windowHeight, int menuBarHeight, int panelWidth,
                                  int exitButtonY, int workAreaInnerHeight);

// Records the window size kept for the next start: maximised sets WinMax, otherwise WinMax is
// cleared and MainWinW and MainWinH take the inner size.
void RecordMainWindowSize(int maximised, int windowWidth, int windowHeight);
