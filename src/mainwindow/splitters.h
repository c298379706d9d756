// The three splitter bars of the main window's work area (bar 7 between the left column and the
// side panel, bar 5 under the view page, bar 6 above the bottom panel): their cursors, the drag
// within its limits, and the close icons of the side panels and the optional views.
#pragma once

// The resize cursor over a bar: up-down for bars 5 and 6, left-right for bar 7.
void SetSplitterCursor(int bar);
// The default cursor over a bar (kept while the bar is being dragged).
void ResetSplitterCursor(int bar);

// Paints a bar in its drag colours: pure green with its dark and shadow edges.
void DrawSplitterBar(int bar);

// Starts the drag of a bar at the mouse position of the current event.
void StartSplitterDrag(int bar);
// One step of the drag at the mouse position of the current event: the bar being dragged moves
// to its new position within its limits; nothing else is laid out.
void DragSplitter(int bar);
// Ends the drag: the remembered position of the current view is stored, and the window is laid
// out again with the bar repainted in its resting colours.
void EndSplitterDrag(int bar);

// The pure steps of the drag over the state records.
// Starts the drag of `bar` grabbed at (`mouseX`, `mouseY`) inside a bar `barWidth` x `barHeight`.
void BeginSplitterDrag(int bar, int mouseX, int mouseY, int barWidth, int barHeight);

// What a drag step reads of the work area.
struct SplitterDragMeasures {
    int barX = 0;             // position of the bar that reports the mouse
    int barY = 0;
    int mouseX = 0;           // mouse inside that bar
    int mouseY = 0;
    int workAreaHeight = 0;   // height of the work area
    int scrollY = 0;          // its vertical scroll position
    int stripHeight = 0;      // height of the thumbnail strip
};

// Moves the splitter position of the bar being dragged (the first of V, H1, H2 whose drag flag is
// set) for the mouse at `m`, within its limits. Returns the bar to move (5, 6 or 7), or -1 when
// no drag is in progress.
int StepSplitterDrag(const SplitterDragMeasures& m);

// Ends the drag in progress (the first of V, H1, H2): stores the remembered position of the
// current view and clears the flag. Returns the bar whose drag ended, or -1 when none.
int FinishSplitterDrag();

// The close icons of the panels and optional views (14 x 14 canvases showing the right half of
// the close-icons image): the hover face while the mouse is over them, and their close
// operation on a left or right click.
void HandlePanelCloseIconEvent(int control);

// Draws the normal (hovered 0) or hover (1) face of a close icon.
void DrawPanelCloseIcon(int control, int hovered);

// The close operation of a close icon (controls 355, 359, 383, 403, 475 and 553), set by the part
// of the program that owns the panel or view; an icon without one only changes its face.
void SetPanelCloseOperation(int control, void (*operation)());

// Runs the close operation of close icon `control` as a click on it does (nothing when it has
// none): another part of the program closes a panel it does not own this way.
void RunPanelCloseOperation(int control);
