// The builder of the select plants view (view 2), which the find subsystem puts on the main window.
#pragma once

// Container 260 with the select plants view: name and text criteria, frames, characteristics,
// size, lookup and condition criteria, hardiness, options and the Search and Clear buttons.
void BuildSelectView();
