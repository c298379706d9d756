// The state of the plant records' views that lives for the whole process: the record set browsed,
// the chosen notes tab, the owner of the note pop-up, what is known of the record shown and the
// one-shot flags of the unit entry windows.
#pragma once

#include <cstdint>
#include <string>

struct PlantViewStateRecord {
    std::int64_t CurrentRecordSet = 0;   // 0 All, 1 Selected, 2 Listed
    std::int64_t CurrentNotesTab = 0;    // the canvas of the notes tab whose editor is shown
    std::int64_t PopupOwnerControl = 0;  // the data view field whose note pop-up is open
    std::string ShownRecordWhen;         // [When] of the plant record shown
    std::int64_t ShownRecordUpd = 0;     // Upd of the plant record shown
    // A size of the plant record shown as stored and the text its field shows for it (empty when
    // not given): a save writes the stored value back while the field still shows that text.
    struct ShownSize {
        std::string text;
        double metres = 0;
    };
    ShownSize ShownHeight, ShownWidth;
    // One-shot: set when the user closes the feet-and-inches (SkipImperialEntry) or the Fahrenheit
    // (SkipFahrenheitEntry) entry window with its close box; the next request to open either
    // window clears one of them instead of opening it.
    std::int64_t SkipImperialEntry = 0;
    std::int64_t SkipFahrenheitEntry = 0;
};

extern PlantViewStateRecord PlantViewState;

// Modes of the record form (PlantEditStateRecord::Mode).
constexpr int PlantFormViewing = 0;
constexpr int PlantFormAdding = 1;
constexpr int PlantFormEditing = 2;

// What adding or editing a plant record keeps between its start and its save or cancel. Mode is
// set together with the faces of the add, edit and save/delete buttons, which show it.
struct PlantEditStateRecord {
    int Mode = PlantFormViewing;
    std::string EditOriginalName;    // the name when editing began; empty while adding
    std::string EditOriginalFamily;  // the family shown when the edit form was entered
    std::string EditOriginalOrigin;  // the origin area shown when the edit form was entered
};

extern PlantEditStateRecord PlantEditState;

// The number of values a copied plant record holds.
constexpr int CopiedPlantValueCount = 45;
