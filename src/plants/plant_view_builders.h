// The builders of the plant records' two views in the main window's work area, run with the work
// area as the creation list. Each leaves the creation list as it found it.
#pragma once

#include "mainwindow/view_builders.h"

// Container 35 with the plant page: scroll area 54 with the seven blocks and their rows, and the
// bottom row of navigation buttons, set toggles, marks and characteristic icons.
void BuildPlantPage(const RecordSetFaces& faces);

// Container 122 with the data view: the header, the notes box with its editors and tabs, the
// frames, the form rows with their view and edit twins, and the bottom row; its lookup combos
// and colour swatches are named to the lookup fillers and the select-colour window.
void BuildDataView(const RecordSetFaces& faces);

// Names the data view's lookup combos to the lookup fillers and its four colour combos, with
// their swatches, to the select-colour window.
void NameDataViewLookupCombos();
