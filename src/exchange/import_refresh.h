// What the program shows again after a data import changed the open database, and the hook
// points through which the panels of other parts of the program take part.
#pragma once

// The hooks of the refresh after an import, each set by the part of the program that owns the
// panel (null while no part has set it; the refresh then skips that panel).
struct ImportRefreshHooks {
    // Runs the plant selector again when its results list exists and is visible; returns 1 when it
    // ran (the refresh then puts the Selected set at the plant shown), else 0.
    int (*rerunSelectorWhenShown)() = nullptr;
    // Fills the references list again when the references panel is open.
    void (*refillReferencesWhenOpen)() = nullptr;
    // Shows the picture library again when the picture maintenance view is open.
    void (*reselectPictureLibraryWhenOpen)() = nullptr;
};

extern ImportRefreshHooks ImportRefresh;

// After an import: refills the lookup combos of each lookup table that gained or changed rows;
// when plants were written or deleted reloads the record sets and shows the plant again (the
// Listed set is not shown again); then the hooks for the references and pictures as their counters
// say, and the lookup maintenance panel's table.
void RefreshAfterImport();
