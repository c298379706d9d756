// The fixed measures of the main window's frame, shared by its builder, layout, splitters, view
// switch, panel toggles and window reset.
#pragma once

constexpr int SplitterBarThickness = 6;       // splitter bars 5, 6 and 7
constexpr int ButtonPanelWidth = 80;          // the button panel, expanded
constexpr int CollapsedButtonPanelWidth = 6;  // the button panel, collapsed to its edge strip
constexpr int SidePanelWidth = 194;           // the side panel right of bar 7 (also its least width)
constexpr int DefaultSplitV = 710;            // x of bar 7 (also its least position)
constexpr int DefaultSplitH = 390;            // y of bar 5 (also its least position)
