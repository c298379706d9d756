// The main window, window 0: its builder, the start values it gives to the state records, the
// window settings it reads and the start positions of the splitter bars.
#pragma once

// Builds window 0 invisible with its frame, the button panel, the work area with its splitter
// bars and main tab bar, the plant page, the data view, the select plants view, the bottom and
// side panels with the plant-list panel and the thumbnail strip, in that order, and gives the
// state records their start values. Returns 1 when the window was built, 0 when window 0 cannot
// be opened (then nothing else is built).
int BuildMainWindow();

// Makes the thumbnail strip 4 again, empty, in the host of the current mode: the side panel in
// small-screen mode, else the work area under bar 5 (below its siblings); the creation list is
// left as it was.
void RebuildThumbnailStrip();

// The default height of the thumbnail strip: 0 in small-screen mode, 96 with small thumbnails,
// else 166.
int ThumbStripDefaultHeight();

// Reads group `Windows` into MainWindowLayout and ViewSplitterPositions rows 0 to 2, with the
// defaults for missing keys (position centred on a desktop of `desktopWidth` x `desktopHeight`).
// When the settings file does not open every value takes its default. Needs ThumbStripHeight.
void ReadMainWindowSettings(int desktopWidth, int desktopHeight);

// The start positions of the splitter bars on a desktop of the given size: the remembered
// positions of the start view, the larger positions of a maximised start on a large desktop, and
// remembered positions still at their defaults replaced by the start positions.
void ApplyStartSplitterPositions(int desktopWidth, int desktopHeight);

// The colour of a frame panel: the button face colour less `amount` on each of red, green and
// blue (never below 0).
int FramePanelColour(int amount);

// The height of the area under the menu bar, the toolbar and over the status bar of window 0.
int MainContentHeight();
