// Showing the row of the plant query on the data view (display form: text fields, tick images,
// colour swatches) and the plant page (icons and the texts it is laid out from), the no-record
// state, emptying the record form, and repainting after a change of the data background colour.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

// What the plant page's summary texts are made from: values of the plant row shown.
struct PlantRowFacts {
    std::string typeName;                     // the plant type's name ("deleted" counts as none)
    std::set<int> flagColumns;                // the yes/no columns of the row that are not 0
    std::optional<std::int64_t> phPreference;  // the pH codes, none while NULL
    std::optional<std::int64_t> phTolerance;
    std::optional<std::int64_t> minimumTemp;  // hundredths of a degree Celsius
    std::optional<std::int64_t> zone;
    std::optional<std::int64_t> zoneMax;
    bool heightGiven = false;
    bool widthGiven = false;
    std::string decimalSeparator = ".";
};

// The summary texts of the plant page and the hardiness level its icons show.
struct PlantPageTexts {
    std::string characteristics;  // the type, then evergreen, scented, edible, …
    std::string caution;          // poisonous, spiny, invasive
    std::string position;
    std::string soil;             // the soil words, then what pH it prefers and tolerates
    std::string groundCover;
    std::string hardiness;        // minimum temperature, then the zones
    std::string sizeLabel;        // "Height x width:", "Height:", "Width:" or ""
    int level = 0;                // the hardiness level, 0 for none; level - 1 level icons show
};

// Composes the plant page's texts from `row` with the texts of the language table; sets no
// control.
PlantPageTexts ComposePlantPageTexts(const PlantRowFacts& row);

// Fills the data view and the plant page from the current row of the plant query (the page's
// texts composed by ComposePlantPageTexts) and lays the plant page out. Run only by ShowPlantRecord while the row is current. Nothing is reported.
void ShowPlantRecordDetails();

// Puts the tick-on image into `control` when yes/no column `column` of the plant row is not 0,
// else the tick-off image. Returns the flag (1 or 0).
int ShowFlagImage(int control, int column);

// The text of a lookup column into `control`; a lookup row kept as "deleted" shows as empty.
void SetTextFromColumn(int control, int column);

// Empties the whole record form: texts, spins, combos, tick images, check boxes, conversion
// tooltips and swatches; the colour buttons are shown only under the edit lock.
void ClearRecordForm();

// The no-record state of both views: "0 / 0" in the position fields, no icons, an empty form and
// an empty plant page; CurrentPlantName becomes empty.
void ClearRecordDisplay();

// Repaints what is drawn in DataBackColour: the tick images, the data fields, the lists that
// exist, and the notes tabs.
void ApplyDataBackColour();
