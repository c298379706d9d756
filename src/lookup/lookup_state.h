// The state of the lookup maintenance panel and of the select-colour window: which table the
// panel shows, whether a row is being added or edited, the colour being shown or edited, and the
// swatches of the open colour window. Read and written by the panel, the lookup save and the
// colour window.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The lookup tables, as the panel numbers them.
constexpr int LookupFamilies = 1;    // Plant_Family
constexpr int LookupOrigins = 2;     // OriginArea
constexpr int LookupColours = 3;     // Colour
constexpr int LookupHabits = 4;      // Shape
constexpr int LookupLeafShapes = 5;  // Leaf
constexpr int LookupTypes = 6;       // Plant_Type
constexpr int LookupTableCount = 6;

// What the panel is doing.
constexpr int LookupBrowsing = 0;
constexpr int LookupAdding = 1;
constexpr int LookupEditing = 2;

struct LookupMaintStateRecord {
    int Kind = 0;                  // the table shown; 0 while the panel does not exist
    int Mode = LookupBrowsing;
    std::int64_t EditedId = -1;    // the id (for colours the code) of the row being edited
    std::int64_t LookupUpd = 0;    // Upd of the row shown last
    // The outer (1), middle (2) and inner (3) screen colours of the colour shown or edited
    // (0xBBGGRR; element 0 unused).
    std::array<std::int64_t, 4> ColourScreenCodes{};
    int SidePanelColour = -1;      // the side panel's colour before the panel was built
    int ListPanelWasShown = 0;     // the plant-list panel was hidden for the panel
};

struct ColourChooserStateRecord {
    int ColourPickTarget = -1;     // the colour combo the open window sets
    int ColourMarkerDragging = 0;
    int ColourMarkerGrabOffset = 0;  // marker width less the mouse x inside it when the drag began
    // The image controls and images of the swatches, indexed like the choice combo (the colours,
    // then the none swatch); empty while the window is closed.
    std::vector<int> ColourSwatchControls;
    std::vector<int> ColourSwatchImages;
};

extern LookupMaintStateRecord LookupMaintState;
extern ColourChooserStateRecord ColourChooserState;
