// The controls of the data view (view 1): the form that shows a plant record in view mode and
// becomes the entry form in add and edit mode. Every value with an edit twin is made twice at the
// same place, the view-mode control shown and the edit-mode control hidden.
#include <string>

#include "frame/language_table.h"
#include "frame/program_state.h"
#include "lookup/colour_chooser_window.h"
#include "lookup/lookup_combos.h"
#include "mainwindow/control_making.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/browse_bar.h"
#include "plants/plant_view_builders.h"
#include "plants/plants_numbers.h"
#include "runtime/controls.h"
#include "runtime/numbers.h"

namespace {

// A green close to black, used for the plant name's text alone; the other header fields keep their
// text colour.
constexpr int NameColour = runtime::MakeColour(0, 20, 0);
constexpr int NotesBoxWidth = 393;
constexpr int NotesBoxHeight = 98;
// Taken off the box height to get the editors' height: 98 - 20 leaves 78, and the tabs start at
// that same y.
constexpr int NoteTabHeight = 20;
constexpr int ReadOnly = runtime::FieldReadOnly;

// The data background colour.
int DataBack()
{
    // Reads the setting at each call, so the controls get the colour in force while the view is
    // being built.
    return static_cast<int>(ConfigSettings.DataBackColour);
}

// A data-view label of group `PM` in the window's default font.
void Label(int control, int w, int h, const std::string& text, int flags = 0)
{
    // The text arrives finished: callers do the `PM` lookup themselves, or pass a literal such as
    // "x" or "°C". Position 0, 0 is a placeholder until the layout runs.
    MakeLabel(control, 0, 0, w, h, text, -1, runtime::DefaultColour, runtime::DefaultColour, flags);
}

// A read-only value field in the data background colour.
void Value(int control, int w, int font, int flags = ReadOnly)
{
    // `flags` replaces the default and is not added to it, so a caller that wants a centred field
    // has to pass ReadOnly again together with FieldCenter, as the height and width fields do.
    MakeField(control, 0, 0, w, 20, flags, font, runtime::DefaultColour, DataBack());
}

// A row of a characteristic or condition: label, tick image, hidden check box at its place.
void TickRow(int label, int w, const char* key, int tick, int check)
{
    Label(label, w, 16, LookupText("PM", key));
    // The row starts with the unticked image. Image and check box are both 14 by 14, so either can
    // stand in the same spot when the mode changes.
    runtime::CreateImageControl(tick, 0, 0, 14, 14, ImageTickOff);
    runtime::CreateCheckBox(check, 0, 0, 14, 14, "");
    runtime::HideControl(check, 1);
}

// A colour row: label, view field, hidden combo, swatch, hidden pick button.
void ColourRow(int label, const char* key, int value, int combo, int swatch, int pick)
{
    // `key` has to match the language table entry exactly; the keys are not uniform, some have
    // spaces or hyphens and others are run together.
    Label(label, 95, 20, LookupText("PM", key));
    Value(value, 130, FontTahoma9);
    MakeCombo(combo, 130, 20, 0, FontTahoma8, true);
    // No swatch image is named here; the image number of each row is handed over with its combo in
    // NameDataViewLookupCombos.
    runtime::CreateImageControl(swatch, 0, 0, 20, 20, -1);
    runtime::CreateImageButton(pick, 0, 0, 16, 16, ImageColourButton);
    // The creation call takes no hidden flag, so the button is hidden in a second step, unlike the
    // combo above.
    runtime::HideControl(pick, 1);
}

// A row of a value shown in a field and chosen in a hidden combo.
void ComboRow(int label, int labelWidth, const char* key, int value, int combo, int width, int comboFlags = 0)
{
    Label(label, labelWidth, 20, LookupText("PM", key));
    // Field and combo share `width` and the height of 20, so swapping them between view and edit
    // mode leaves the row's outline unchanged.
    Value(value, width, FontTahoma9);
    MakeCombo(combo, width, 20, comboFlags, FontTahoma8, true);
}

// The header: name, common names, synonyms, family and plant type at their creation places.
void BuildHeader()
{
    MakeLabel(ControlDataNameLabel, 5, 8, 60, 20, LookupText("PM", "Name"));
    MakeField(ControlDataName, 65, 5, 640, 23, ReadOnly, FontArial12Bold);
    MakeLabel(ControlDataCommonNameLabel, 5, 28, 60, 40, LookupText("PM", "CommonName"));
    MakeField(ControlDataCommonName, 65, 30, 240, 20, ReadOnly, FontVerdana9Edit);
    MakeLabel(ControlDataSynonymsLabel, 5, 56, 60, 20, LookupText("PM", "Synonyms"));
    MakeField(ControlDataSynonyms, 65, 52, 240, 20, ReadOnly, FontVerdana9Edit);
    MakeLabel(ControlDataFamilyLabel, 5, 76, 60, 20, UpperFirstPM("family"));
    MakeField(ControlDataFamily, 65, 74, 170, 20, ReadOnly, FontVerdana9Edit);
    // The combo repeats the rectangle of the family field above (65, 74, 170 by 20). The two must
    // be changed together, or the value jumps when the mode changes.
    runtime::CreateComboBox(ControlDataFamilyCombo, 65, 74, 170, 20, runtime::ComboEditable);
    runtime::SetControlFont(ControlDataFamilyCombo, FontVerdana8);
    runtime::HideControl(ControlDataFamilyCombo, 1);
    MakeLabel(ControlDataPlantTypeLabel, 5, 105, 60, 30, LookupText("PM", "PlantType"));
    MakeField(ControlDataPlantType, 65, 103, 170, 20, ReadOnly, FontVerdana9Edit);
    // Same pairing as the family row, but without ComboEditable.
    runtime::CreateComboBox(ControlDataPlantTypeCombo, 65, 103, 170, 20);
    runtime::SetControlFont(ControlDataPlantTypeCombo, FontVerdana8);
    runtime::HideControl(ControlDataPlantTypeCombo, 1);
}

// The notes box: five editors one above the other (only the description shown) and the five
// note tabs along its bottom.
void BuildNotesBox()
{
    // Opens the box as the creation list: the editors and tabs below become its children, and
    // their coordinates count from its corner, not from the view's.
    runtime::CreateContainer(ControlDataNotesBox, 300, 30, NotesBoxWidth, NotesBoxHeight, runtime::ContainerThinEdge);
    const int editorFlags = runtime::FieldReadOnly | runtime::FieldBorderless | runtime::FieldMultiLine |
                            runtime::FieldVerticalScroll;
    const int editors[] = {ControlDataDescription, ControlDataCultivation, ControlDataPropagation,
                           ControlDataDesignUse, ControlDataOtherNotes};
    // The editors all fill the same area above the tabs, so no more than one may be shown at a
    // time; the description is the one left visible to start with.
    for (int editor : editors) {
        MakeField(editor, 0, 0, NotesBoxWidth, NotesBoxHeight - NoteTabHeight, editorFlags, FontVerdana9Edit);
        if (editor != ControlDataDescription)
            runtime::HideControl(editor, 1);
    }
    // Whole-number division: 393 / 5 gives 78, so the tabs start at 0, 78, 156, 234 and 312 and
    // end at 390, three pixels short of the box's right edge.
    const int tabWidth = NotesBoxWidth / 5;
    // The tab numbers are counted up from ControlNoteTab1, so the five note tabs need consecutive
    // control numbers.
    for (int k = 0; k < 5; ++k)
        runtime::CreateCanvas(ControlNoteTab1 + k, k * tabWidth, NotesBoxHeight - NoteTabHeight, tabWidth,
                              NoteTabHeight);
    // Ends the notes box, so that what is created next belongs to the data view again. Without it
    // the frames and form rows would land inside the box.
    runtime::CloseControlList();
}

// The header fields and the editors take the data background as a group; the name its colour.
void ColourHeaderFields()
{
    // Walks control numbers, not a list: whatever is numbered from ControlDataName to
    // ControlDataOtherNotes gets this background. Renumbering, or adding a control inside that
    // range, changes what is coloured. The controls must already exist, so this follows
    // BuildHeader and BuildNotesBox.
    for (int control = ControlDataName; control <= ControlDataOtherNotes; ++control)
        runtime::SetControlColour(control, runtime::ColourBack, DataBack());
    runtime::SetControlColour(ControlDataName, runtime::ColourFront, NameColour);
}

// The form rows in their order of creation.
void BuildFormRows()
{
    // The nine plant characteristics. The second argument is only the label's width; the tick and
    // check box sizes are fixed in TickRow.
    TickRow(ControlDataEvergreenLabel, 80, "evergreen", ControlDataEvergreenTick, ControlDataEvergreenCheck);
    TickRow(ControlDataSemiEvergreenLabel, 80, "semi-evergreen", ControlDataSemiEvergreenTick,
            ControlDataSemiEvergreenCheck);
    TickRow(ControlDataGroundCoverLabel, 80, "ground cover", ControlDataGroundCoverTick, ControlDataGroundCoverCheck);
    TickRow(ControlDataScentedLabel, 84, "scented/aromatic", ControlDataScentedTick, ControlDataScentedCheck);
    TickRow(ControlDataPoisonousLabel, 88, "poisonous", ControlDataPoisonousTick, ControlDataPoisonousCheck);
    TickRow(ControlDataSpinyLabel, 84, "spiny", ControlDataSpinyTick, ControlDataSpinyCheck);
    TickRow(ControlDataInvasiveLabel, 84, "invasive", ControlDataInvasiveTick, ControlDataInvasiveCheck);
    TickRow(ControlDataEdibleLabel, 80, "edible", ControlDataEdibleTick, ControlDataEdibleCheck);
    TickRow(ControlDataMedicinalLabel, 80, "medicinal", ControlDataMedicinalTick, ControlDataMedicinalCheck);

    // Leaf, flower, fruit, stem: NameDataViewLookupCombos lists the colour combos and swatches in
    // this same order.
    ColourRow(ControlDataLeafColourLabel, "leafcolour", ControlDataLeafColour, ControlDataLeafColourCombo,
              ControlDataLeafSwatch, ControlDataLeafColourPick);
    ColourRow(ControlDataFlowerColourLabel, "flowercolour", ControlDataFlowerColour, ControlDataFlowerColourCombo,
              ControlDataFlowerSwatch, ControlDataFlowerColourPick);
    ColourRow(ControlDataFruitColourLabel, "fruitcolour", ControlDataFruitColour, ControlDataFruitColourCombo,
              ControlDataFruitSwatch, ControlDataFruitColourPick);
    ColourRow(ControlDataStemColourLabel, "stemcolour", ControlDataStemColour, ControlDataStemColourCombo,
              ControlDataStemSwatch, ControlDataStemColourPick);

    ComboRow(ControlDataGrowthRateLabel, 104, "growth rate", ControlDataGrowthRate, ControlDataGrowthRateCombo, 130);
    // Joins two language entries around a literal x, so the caption follows the user's language
    // without an entry of its own.
    Label(ControlDataSizeLabel, 104, 20, LookupText("PM", "height") + " x " + LookupText("PM", "width"));
    // Height and width have no hidden twin. The same two fields serve for entry: the
    // feet-and-inches window reads its starting values from them and writes the metres back.
    Value(ControlDataHeight, 55, FontVerdana9Edit, ReadOnly | runtime::FieldCenter);
    Label(ControlDataSizeTimes, 20, 20, "x", runtime::TextCenter);
    Value(ControlDataWidth, 55, FontVerdana9Edit, ReadOnly | runtime::FieldCenter);
    ComboRow(ControlDataGrowthHabitLabel, 104, "growth habit", ControlDataGrowthHabit, ControlDataGrowthHabitCombo, 130);
    ComboRow(ControlDataLeafShapeLabel, 104, "leafshape", ControlDataLeafShape, ControlDataLeafShapeCombo, 130);
    ComboRow(ControlDataSeasonLabel, 104, "main season", ControlDataSeason, ControlDataSeasonCombo, 130);

    // The ten growing conditions, built like the characteristics but all with labels 84 wide.
    TickRow(ControlDataFullSunLabel, 84, "full sun", ControlDataFullSunTick, ControlDataFullSunCheck);
    TickRow(ControlDataPartShadeLabel, 84, "part shade", ControlDataPartShadeTick, ControlDataPartShadeCheck);
    TickRow(ControlDataShadeLabel, 84, "shade", ControlDataShadeTick, ControlDataShadeCheck);
    TickRow(ControlDataDrySoilLabel, 84, "drysoil", ControlDataDrySoilTick, ControlDataDrySoilCheck);
    TickRow(ControlDataMoistSoilLabel, 84, "moistsoil", ControlDataMoistSoilTick, ControlDataMoistSoilCheck);
    TickRow(ControlDataWetSoilLabel, 84, "wet", ControlDataWetSoilTick, ControlDataWetSoilCheck);
    TickRow(ControlDataClaySoilLabel, 84, "claysoil", ControlDataClaySoilTick, ControlDataClaySoilCheck);
    TickRow(ControlDataSandySoilLabel, 84, "sandysoil", ControlDataSandySoilTick, ControlDataSandySoilCheck);
    TickRow(ControlDataCoastalLabel, 84, "coastal", ControlDataCoastalTick, ControlDataCoastalCheck);
    TickRow(ControlDataVeryTolerantLabel, 84, "verytolerant", ControlDataVeryTolerantTick,
            ControlDataVeryTolerantCheck);

    ComboRow(ControlDataPhPreferenceLabel, 85, "PHpreference", ControlDataPhPreference,
             ControlDataPhPreferenceCombo, 105);
    ComboRow(ControlDataPhToleranceLabel, 85, "PHtolerance", ControlDataPhTolerance, ControlDataPhToleranceCombo, 105);

    Label(ControlDataMinTempLabel, 115, 20, LookupText("PM", "MinTemp"));
    // The unit is fixed because the field, the entry and the spin hold Celsius; Fahrenheit is
    // typed in its own window and converted before it gets here.
    Label(ControlDataMinTempUnit, 17, 20, "°C");
    Value(ControlDataMinTemp, 60, FontVerdana9Edit, ReadOnly | runtime::FieldCenter);
    // Entry and spin stand in for the view field together: 42 + 17 is 59, against its width of 60.
    // Unlike the view field, the entry is made without the read-only flag.
    runtime::CreateTextField(ControlDataMinTempEdit, 0, 0, 42, 20, "", runtime::FieldCenter);
    runtime::HideControl(ControlDataMinTempEdit, 1);
    // The limits are degrees Celsius. Spin and entry act as one value: CheckTemperatureEntry
    // copies a typed entry into the spin, and an arrow click copies the spin's text back into the
    // entry.
    MakeSpin(ControlDataMinTempSpin, 17, 20, -90, 30, -1, true);

    Label(ControlDataZoneLabel, 90, 20, LookupText("PM", "hardinesszone"));
    Value(ControlDataZoneFrom, 33, FontVerdana9Edit, ReadOnly | runtime::FieldCenter);
    MakeLabel(ControlDataZoneDash, 0, 0, 14, 20, "-", FontTahoma10Bold, runtime::DefaultColour,
              runtime::DefaultColour, runtime::TextCenter);
    Value(ControlDataZoneTo, 33, FontVerdana9Edit, ReadOnly | runtime::FieldCenter);
    // Both spins run over hardiness zones 1 to 13. FillMinTempFromZone takes the position of this
    // first one as the zone number when the minimum temperature is empty, so position and zone
    // must stay the same number.
    MakeSpin(ControlDataZoneFromSpin, 33, 20, 1, 13, FontVerdana9Edit, true);
    MakeSpin(ControlDataZoneToSpin, 33, 20, 1, 13, FontVerdana9Edit, true);

    // The one ComboRow that passes combo flags, which makes origin editable like the family combo.
    ComboRow(ControlDataOriginLabel, 70, "origin", ControlDataOrigin, ControlDataOriginCombo, 120,
             runtime::ComboEditable);
}

// The bottom row; the layout places it.
void BuildBottomRow(const RecordSetFaces& faces)
{
    // The values fill BrowseBarControls by position. Nearly all are plain ints, so two swapped
    // entries would still compile; keep the order of the struct. The 22 is the button side and the
    // 20 the height of the position field.
    BuildBrowseBar({ControlDataFirst, ControlDataPrevious, ControlDataRecordPosition, ControlDataNext,
                    ControlDataLast, ControlDataSetAll, ControlDataSetSelected, ControlDataSetListed,
                    ControlDataSelectedText, ControlDataListedText, ControlDataReferencesMark, 22, 20,
                    "99999  /  99999",
                    runtime::FieldReadOnly | runtime::FieldBorderless | runtime::FieldCenter},
                   faces);
}

}  // namespace

// Builds the whole view in one pass. The view's container stays open from its creation to the last
// CloseControlList, so each part in between becomes its child, and the notes box opens and closes
// its own list inside that span.
void BuildDataView(const RecordSetFaces& faces)
{
    runtime::CreateContainer(ControlDataView, 0, 27, ViewPageWidth(), ViewPageHeight(), runtime::ContainerThinEdge);
    // Starts hidden, so the view does not appear until something shows it.
    runtime::HideControl(ControlDataView, 1);
    BuildHeader();
    BuildNotesBox();
    ColourHeaderFields();
    // The frames get their size here but, like the form rows, no real position; the header is the
    // part made at meaningful coordinates.
    runtime::CreateFrame(ControlDataCharacteristicsFrame, 0, 0, 363, 230, "");
    runtime::CreateFrame(ControlDataConditionsFrame, 0, 0, 328, 190, "");
    BuildFormRows();
    BuildBottomRow(faces);
    // Closes the view's own container, the second close after the one in BuildNotesBox. The two
    // must stay balanced with the two CreateContainer calls.
    runtime::CloseControlList();
    // Comes last, when the controls whose numbers it passes on have been made.
    NameDataViewLookupCombos();
}

// Creates nothing: it only tells the lookup and colour chooser code which control numbers play
// which part on this form. It stands outside the anonymous namespace, so it can also be called
// without rebuilding the view.
void NameDataViewLookupCombos()
{
    LookupComboSet combos;
    combos.family = ControlDataFamilyCombo;
    combos.plantType = ControlDataPlantTypeCombo;
    combos.growthHabit = ControlDataGrowthHabitCombo;
    combos.leafShape = ControlDataLeafShapeCombo;
    combos.origin = ControlDataOriginCombo;
    // A combo added to the form has to be entered in this set as well, since the lookup code gets
    // its numbers from here.
    combos.colours = {ControlDataLeafColourCombo, ControlDataFlowerColourCombo, ControlDataFruitColourCombo,
                      ControlDataStemColourCombo};
    combos.growthRate = ControlDataGrowthRateCombo;
    combos.season = ControlDataSeasonCombo;
    combos.phPreference = ControlDataPhPreferenceCombo;
    combos.phTolerance = ControlDataPhToleranceCombo;
    SetRecordFormLookupCombos(combos);
    // Each row ties a colour combo to its swatch, the swatch's image number and its pick button.
    // All four must belong to the same plant part, or a choice in one row would act on another.
    SetColourSwatchRows({{
        {ControlDataLeafColourCombo, ControlDataLeafSwatch, ImageSwatchLeaf, ControlDataLeafColourPick},
        {ControlDataFlowerColourCombo, ControlDataFlowerSwatch, ImageSwatchFlower, ControlDataFlowerColourPick},
        {ControlDataFruitColourCombo, ControlDataFruitSwatch, ImageSwatchFruit, ControlDataFruitColourPick},
        {ControlDataStemColourCombo, ControlDataStemSwatch, ImageSwatchStem, ControlDataStemColourPick},
    }});
}
