// The builder of the select plants view (view 2), which the find subsystem puts on the main window.
#pragma once

// Container 260 with the select plants view: name and text criteria, frames, characteristics,
// size, lookup and condition criteria, hardiness, options and the Search and Clear buttons; its
// lookup combos are named to the lookup fillers.
void BuildSelectView();

// Names the select plants view's lookup combos to the lookup fillers.
void NameSelectViewLookupCombos();
