// The bottom row that the plant page and the data view share: the browsing buttons around the
// record position, the record-set toggles with their stand-in text buttons, and the references
// mark. Built by the two views' builders; their layouts place it.
#pragma once

#include "mainwindow/view_builders.h"

// The controls and sizes of one view's bottom row.
struct BrowseBarControls {
    int first, previous, position, next, last;
    int setAll, setSelected, setListed, selectedText, listedText;
    int referencesMark;
    int buttonSize;          // the square browsing buttons' side
    int positionHeight;      // the record position field's height
    const char* positionText;  // the text the field is made with, as wide as the widest shown
    int positionFlags;
};

// Makes the controls of `bar` in the creation list: All pressed and shown, Selected and Listed
// hidden behind their disabled text buttons, the position field on the button face colour.
void BuildBrowseBar(const BrowseBarControls& bar, const RecordSetFaces& faces);
