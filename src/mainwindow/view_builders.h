// The builders of the views and panels inside the work area of the main window, called by
// BuildMainWindow with the work area as the creation list. Each leaves the creation list as it
// found it.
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

// Container 260 with the select plants view: name and text criteria, frames, characteristics,
// size, lookup and condition criteria, hardiness, options and the Search and Clear buttons.
void BuildSelectView();

// The hidden plant-list panel 358 with its controls, inside the side panel (which must be the
// creation list); `contentHeight` is the height of the work area.
void BuildListPanel(int contentHeight);

// The size of a view page at creation: MainSplitV wide, MainSplitH1 - 29 high.
int ViewPageWidth();
int ViewPageHeight();
