// What the subsystems' builders of views and panels inside the work area of the main window use
// (they run from BuildMainWindow with the work area as the creation list, and each leaves the
// creation list as it found it): the record-set faces, the fixed view tabs and the page size.
#pragma once

// The faces of the record-set toggles: [0] All, [1] Selected, [2] Listed; each normal and pressed.
struct RecordSetFaces {
    int normal[3] = {-1, -1, -1};
    int pressed[3] = {-1, -1, -1};
};

// The faces of the record-set toggles, made by BuildMainWindow before the views are built.
extern RecordSetFaces RecordSetFaceImages;

// Appends the tab of fixed view `view` (its text `key` of group `PM`, its `image`) to the main
// tab bar and keeps its item in ViewTabs.
void AddFixedViewTab(int view, const char* key, int image);

// The size of a view page at creation: MainSplitV wide, MainSplitH1 - 29 high.
int ViewPageWidth();
int ViewPageHeight();
