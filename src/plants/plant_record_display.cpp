// The record display: the plant row on the data view and the texts and icons of the plant page.
#include "plants/plant_record_display.h"

#include "frame/control_helpers.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "frame/subsystem.h"
#include "lists/lists_numbers.h"
#include "lookup/lookup_services.h"
#include "mainwindow/mainwindow_numbers.h"
#include "pictures/pictures_numbers.h"
#include "plants/plants_numbers.h"
#include "mainwindow/record_edit_mode.h"
#include "plants/notes_tabs.h"
#include "plants/plant_page.h"
#include "plants/plant_query.h"
#include "plants/plant_units.h"
#include "plants/plant_state.h"
#include "references/references_numbers.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/drawing.h"
#include "runtime/fonts.h"
#include "runtime/images.h"
#include "runtime/tooltips.h"

#include <optional>
#include <string>

namespace {

// Which plant-page text a yes/no column adds its word to.
enum class FlagText { Characteristics, GroundCover, Caution, Position, Soil };

// Ties one yes/no column of the plant query to its tick on the data view, its word on the plant
// page and, for some, an icon. ShowPlantRecordDetails uses the controls, ComposePlantPageTexts the
// words.
struct FlagRow {
    int column;
    int tick;
    FlagText text;
    const char* word;  // key of group `PM`
    int icon;          // plant-page icon, -1 none
};

// In the order the words are joined.
const FlagRow kFlagRows[] = {
    {8, ControlDataEvergreenTick, FlagText::Characteristics, "evergreen", -1},
    {9, ControlDataSemiEvergreenTick, FlagText::Characteristics, "semi-evergreen", -1},
    {10, ControlDataGroundCoverTick, FlagText::GroundCover, "ground cover", -1},
    {11, ControlDataScentedTick, FlagText::Characteristics, "scented/aromatic", ControlPageScentedIcon},
    {15, ControlDataEdibleTick, FlagText::Characteristics, "edible", ControlPageEdibleIcon},
    {16, ControlDataMedicinalTick, FlagText::Characteristics, "medicinal", ControlPageMedicinalIcon},
    {12, ControlDataPoisonousTick, FlagText::Caution, "poisonous", ControlPagePoisonousIcon},
    {13, ControlDataSpinyTick, FlagText::Caution, "spiny", ControlPageSpinyIcon},
    {14, ControlDataInvasiveTick, FlagText::Caution, "invasive", ControlPageInvasiveIcon},
    {19, ControlDataFullSunTick, FlagText::Position, "full sun", -1},
    {20, ControlDataPartShadeTick, FlagText::Position, "part shade", -1},
    {21, ControlDataShadeTick, FlagText::Position, "shade", -1},
    {27, ControlDataCoastalTick, FlagText::Position, "coastal", -1},
    {28, ControlDataVeryTolerantTick, FlagText::Position, "verytolerant", -1},
    {24, ControlDataDrySoilTick, FlagText::Soil, "dry", -1},
    {25, ControlDataMoistSoilTick, FlagText::Soil, "moist", -1},
    {26, ControlDataWetSoilTick, FlagText::Soil, "wetorwaterlogged", -1},
    {22, ControlDataClaySoilTick, FlagText::Soil, "clay", -1},
    {23, ControlDataSandySoilTick, FlagText::Soil, "sandy", -1},
};

// Plant_Master columns read by the display.
constexpr int ColumnCommonName = 5;
constexpr int ColumnSynonyms = 6;
constexpr int ColumnPhTolerance = 17;
constexpr int ColumnPhPreference = 18;
constexpr int ColumnZone = 29;
constexpr int ColumnZoneMax = 30;
constexpr int ColumnMinimumTemp = 31;
constexpr int ColumnHeight = 32;
constexpr int ColumnWidth = 33;
constexpr int ColumnGrowthRate = 34;
constexpr int ColumnSeason = 37;
// First of four colour codes in a row, 38 to 41, in the order of kSwatches: leaf, flower, fruit,
// stem.
constexpr int ColumnFirstColourCode = 38;
// First of five notes in a row, 43 to 47, in the order of kNoteFields. A change of order in either
// place would put notes in the wrong field.
constexpr int ColumnFirstNote = 43;
constexpr int NoteCount = 5;
constexpr int SwatchCount = 4;
constexpr int HardinessLevelIcons = 3;
// Temperatures are stored as whole hundredths of a degree Celsius: -1500 means -15.
constexpr float HundredthsPerDegree = 100.0f;

constexpr int kNoteFields[] = {ControlDataDescription, ControlDataCultivation, ControlDataPropagation,
                               ControlDataDesignUse, ControlDataOtherNotes};
constexpr int kNoteBlocks[] = {ControlPageDescriptionBlock, ControlPageCultivationBlock,
                               ControlPagePropagationBlock, ControlPageDesignUseBlock, ControlPageOtherNotesBlock};
// Used to hide the icons when no plant is shown. The same six stand in the icon column of
// kFlagRows, so a new icon belongs in both.
constexpr int kCautionAndCharacteristicIcons[] = {ControlPagePoisonousIcon, ControlPageSpinyIcon,
                                                  ControlPageInvasiveIcon, ControlPageScentedIcon,
                                                  ControlPageEdibleIcon, ControlPageMedicinalIcon};
constexpr int kLevelIcons[] = {ControlPageLevel1, ControlPageLevel2, ControlPageLevel3};

struct SwatchRow {
    int swatch;
    int image;
};
// The index is the offset from ColumnFirstColourCode, so entry 2, fruit, belongs to column 40.
constexpr SwatchRow kSwatches[] = {{ControlDataLeafSwatch, ImageSwatchLeaf},
                                   {ControlDataFlowerSwatch, ImageSwatchFlower},
                                   {ControlDataFruitSwatch, ImageSwatchFruit},
                                   {ControlDataStemSwatch, ImageSwatchStem}};

// Lookup columns 50 to 56 and their fields.
struct LookupRow {
    int field;
    int column;
};
constexpr LookupRow kLookupRows[] = {{ControlDataGrowthHabit, 50}, {ControlDataLeafShape, 51},
                                     {ControlDataOrigin, 52},      {ControlDataLeafColour, 53},
                                     {ControlDataFlowerColour, 54}, {ControlDataFruitColour, 55},
                                     {ControlDataStemColour, 56}};

constexpr int TickFrameColour = 0x808080;
constexpr int TickGlyphColour = 0x007A00;

// Appends `word` to `text` with the running separator, which then becomes ", ".
void AppendWord(std::string& text, std::string& separator, const std::string& word)
{
    // Starting with an empty separator, "dry" and "clay" give "dry" and then "dry, clay". Each
    // text needs its own separator variable, since this call changes it.
    text += separator;
    text += word;
    separator = ", ";
}

// A pH code field (202 or 203) from its column.
void ShowSoilPh(int field, int column)
{
    // The column holds a code whose wording comes from language group PH; NULL empties the field
    // instead of looking up code 0.
    runtime::SetControlText(field, IsPlantColumnNull(column)
                                       ? std::string()
                                       : LookupText("PH", std::to_string(PlantColumnInteger(column))));
}

// The value of `column`, or none when it is NULL.
std::optional<std::int64_t> OptionalColumn(int column)
{
    // SQLite reads NULL as the integer 0, so the test must come first to keep a missing value
    // apart from a real 0, such as a minimum temperature of 0 degrees.
    if (IsPlantColumnNull(column))
        return std::nullopt;
    return PlantColumnInteger(column);
}

// A size field (193 or 194) from its column; `shown` keeps the stored value and the text shown.
// Returns 1 when the size is given.
int ShowSize(int field, int column, PlantViewStateRecord::ShownSize& shown)
{
    // Cleared first, so a plant without this size leaves nothing of the previous plant in
    // PlantViewState.
    shown = {};
    if (IsPlantColumnNull(column)) {
        runtime::SetControlText(field, "");
        runtime::SetControlToolTip(field, "");
        return 0;
    }
    // The float serves the formatting, while the double below keeps the stored value at full
    // precision.
    const float metres = PlantColumnFloat(column);
    shown.metres = PlantColumnDouble(column);
    shown.text = FormatSizeMetres(metres, SessionState.DecimalSeparator);
    runtime::SetControlText(field, shown.text);
    if (ConfigSettings.ConvTips) {
        const std::string imperial = FormatLengthImperial(metres);
        ControlTips[std::to_string(field)] = imperial;
        runtime::SetControlToolTip(field, imperial);
    }
    return 1;
}

// The tick-off (box) or tick-on (box with the tick glyph) image in DataBackColour.
void PaintTickImage(int image, bool ticked)
{
    // Paints into the shared image rather than a control, so ticks that already show it need a
    // refresh afterwards, as ApplyDataBackColour does.
    const int back = static_cast<int>(ConfigSettings.DataBackColour);
    if (!runtime::StartDrawing(runtime::ImageOutput(image)))
        return;
    runtime::Box(0, 0, 14, 14, back);
    if (ticked) {
        runtime::DrawingFont(FontMarlett12);
        // In the Marlett font the letter "a" is a check mark.
        runtime::DrawText(-1, -1, "a", TickGlyphColour, back);
    }
    // The frame is drawn last because the glyph, placed at -1, -1 with a filled background, would
    // otherwise paint over the top and left edges.
    runtime::LineXY(0, 0, 13, 0, TickFrameColour);
    runtime::LineXY(0, 13, 13, 13, TickFrameColour);
    runtime::LineXY(0, 0, 0, 13, TickFrameColour);
    runtime::LineXY(13, 0, 13, 13, TickFrameColour);
    runtime::StopDrawing();
}

}  // namespace

// Builds all summary texts from the collected facts and the language table without touching a
// control or the database row. Anything not given stays empty, which lets the layout hide its row.
PlantPageTexts ComposePlantPageTexts(const PlantRowFacts& row)
{
    PlantPageTexts texts;
    // The type name opens the characteristics, so the first word after it needs a comma: type
    // "Shrub" with columns 8 and 15 set gives "Shrub, evergreen, edible" with English words. The
    // placeholder name "deleted" counts as no type, and the list then starts without a separator.
    texts.characteristics = row.typeName == "deleted" ? std::string() : row.typeName;
    std::string characteristicsSeparator = texts.characteristics.empty() ? "" : ", ";
    std::string cautionSeparator, positionSeparator, soilSeparator;
    // Words follow the order of kFlagRows, not the column numbers: dry (24) comes before clay
    // (22).
    for (const FlagRow& flag : kFlagRows) {
        if (row.flagColumns.count(flag.column) == 0)
            continue;
        const std::string word = LookupText("PM", flag.word);
        switch (flag.text) {
        case FlagText::Characteristics: AppendWord(texts.characteristics, characteristicsSeparator, word); break;
        // Assigned rather than appended, because a single row of the table feeds this text.
        case FlagText::GroundCover: texts.groundCover = word; break;
        case FlagText::Caution: AppendWord(texts.caution, cautionSeparator, word); break;
        case FlagText::Position: AppendWord(texts.position, positionSeparator, word); break;
        case FlagText::Soil: AppendWord(texts.soil, soilSeparator, word); break;
        }
    }
    // The pH phrases join the soil list after the soil words, preference before tolerance. The
    // inner test asks whether a code is present, so code 0 would still be written.
    const std::pair<const std::optional<std::int64_t>*, const char*> phRows[] = {
        {&row.phPreference, "prefers"}, {&row.phTolerance, "tolerates"}};
    for (const auto& [code, word] : phRows)
        if (*code)
            AppendWord(texts.soil, soilSeparator,
                       LookupText("PM", word) + " " + LookupText("PH", std::to_string(**code)));

    // Hardiness: the minimum temperature, then the zones.
    std::string zoneSeparator;
    if (row.minimumTemp) {
        // The Fahrenheit text and the hardiness level take degrees, while FormatMinimumTemperature
        // takes the stored hundredths. Passing one for the other would be wrong by a factor of
        // 100.
        const float degrees = static_cast<float>(*row.minimumTemp) / HundredthsPerDegree;
        std::string compact;
        // Spaces are dropped from the Fahrenheit text to keep the bracket short.
        for (char c : FormatFahrenheit(degrees))
            if (c != ' ')
                compact += c;
        texts.hardiness = LookupText("PM", "MinTemp") + " " +
                          FormatMinimumTemperature(*row.minimumTemp, row.decimalSeparator) + "°C (" + compact + ")";
        zoneSeparator = ", ";
        texts.level = HardinessLevelOfTemperature(degrees);
    }
    if (row.zone) {
        // The separator is empty unless a temperature was written, so a zone alone does not start
        // with a comma. Zone 6 with upper zone 9 reads "Zone 6 - 9" in English; an upper zone
        // without a lower one is left out.
        texts.hardiness += zoneSeparator + UppercaseFirstChar(LookupText("PM", "zone")) + " " + std::to_string(*row.zone);
        // The temperature takes precedence; the zone sets the level only while it is still 0.
        if (texts.level == 0)
            texts.level = HardinessLevelOfZone(*row.zone);
        if (row.zoneMax)
            texts.hardiness += " - " + std::to_string(*row.zoneMax);
    }

    // The size label.
    if (row.heightGiven)
        texts.sizeLabel = UppercaseFirstChar(LookupText("PM", "height"));
    // Four outcomes in English: both sizes give "Height x width:", height alone "Height:", width
    // alone "Width:", and neither an empty label. The colon is added only once the last part is
    // known.
    if (!row.widthGiven) {
        if (!texts.sizeLabel.empty())
            texts.sizeLabel += ":";
    } else if (texts.sizeLabel.empty()) {
        texts.sizeLabel = UppercaseFirstChar(LookupText("PM", "width")) + ":";
    } else {
        texts.sizeLabel += " x " + LookupText("PM", "width") + ":";
    }
    return texts;
}

// Sets a tick from the current row and returns 1 or 0. Any value other than 0 counts as set; NULL
// reads as 0 and shows the tick as off.
int ShowFlagImage(int control, int column)
{
    const int flag = PlantColumnInteger(column) != 0 ? 1 : 0;
    runtime::SetControlState(control, flag ? ImageTickOn : ImageTickOff);
    return flag;
}

// For joined names only: "deleted" marks a removed lookup entry and is shown as an empty field.
// The plant's own name and notes bypass this, so a plant may carry that word.
void SetTextFromColumn(int control, int column)
{
    std::string text = PlantColumnText(column);
    if (text == "deleted")
        text.clear();
    runtime::SetControlText(control, text);
}

// Needs a current row, so RunPlantQuery must have returned 1 and FinishPlantQuery must wait until
// this is done. The data view is filled first while the facts are collected in `row`; the page
// follows last, because LayoutPlantPage takes part of its contents from the fields of the data
// view.
void ShowPlantRecordDetails()
{
    PlantRowFacts row;
    row.decimalSeparator = SessionState.DecimalSeparator;
    row.typeName = PlantColumnText(PlantColumnTypeName);

    // Names and notes.
    runtime::SetControlText(ControlDataName, PlantColumnText(PlantColumnName));
    runtime::SetControlText(ControlDataCommonName, PlantColumnText(ColumnCommonName));
    runtime::SetControlText(ControlDataSynonyms, PlantColumnText(ColumnSynonyms));
    for (int i = 0; i < NoteCount; ++i)
        runtime::SetControlText(kNoteFields[i], PlantColumnText(ColumnFirstNote + i));
    SetTextFromColumn(ControlDataFamily, PlantColumnFamilyName);
    SetTextFromColumn(ControlDataPlantType, PlantColumnTypeName);

    // The yes/no columns: their ticks and icons.
    for (const FlagRow& flag : kFlagRows) {
        const int set = ShowFlagImage(flag.tick, flag.column);
        if (flag.icon >= 0)
            runtime::HideControl(flag.icon, set ? 0 : 1);
        if (set)
            row.flagColumns.insert(flag.column);
    }
    ShowSoilPh(ControlDataPhPreference, ColumnPhPreference);
    ShowSoilPh(ControlDataPhTolerance, ColumnPhTolerance);
    row.phPreference = OptionalColumn(ColumnPhPreference);
    row.phTolerance = OptionalColumn(ColumnPhTolerance);

    // Hardiness fields.
    row.minimumTemp = OptionalColumn(ColumnMinimumTemp);
    row.zone = OptionalColumn(ColumnZone);
    row.zoneMax = OptionalColumn(ColumnZoneMax);
    runtime::SetControlText(ControlDataMinTemp,
                            row.minimumTemp ? FormatMinimumTemperature(*row.minimumTemp, row.decimalSeparator)
                                            : std::string());
    // Without a temperature the tip is emptied, so the Fahrenheit value of the previous plant does
    // not stay on an empty field.
    if (!row.minimumTemp)
        runtime::SetControlToolTip(ControlDataMinTemp, "");
    else if (ConfigSettings.ConvTips)
        runtime::SetControlToolTip(ControlDataMinTemp,
                                   FormatFahrenheit(static_cast<float>(*row.minimumTemp) / HundredthsPerDegree));
    runtime::SetControlText(ControlDataZoneFrom, row.zone ? std::to_string(*row.zone) : std::string());
    runtime::SetControlText(ControlDataZoneTo, row.zoneMax ? std::to_string(*row.zoneMax) : std::string());

    // Sizes.
    row.heightGiven = ShowSize(ControlDataHeight, ColumnHeight, PlantViewState.ShownHeight);
    row.widthGiven = ShowSize(ControlDataWidth, ColumnWidth, PlantViewState.ShownWidth);

    // Growth rate, season and the lookup names.
    runtime::SetControlText(ControlDataGrowthRate,
                            IsPlantColumnNull(ColumnGrowthRate)
                                ? std::string()
                                : LookupText("Rate", std::to_string(PlantColumnInteger(ColumnGrowthRate))));
    runtime::SetControlText(ControlDataSeason, IsPlantColumnNull(ColumnSeason)
                                                   ? std::string()
                                                   : GetSeasonName(PlantColumnInteger(ColumnSeason)));
    for (const LookupRow& lookup : kLookupRows)
        SetTextFromColumn(lookup.field, lookup.column);

    // Colour swatches.
    bool coloursPresent = false;
    for (int i = 0; i < SwatchCount; ++i) {
        const int column = ColumnFirstColourCode + i;
        if (IsPlantColumnNull(column)) {
            runtime::HideControl(kSwatches[i].swatch, 1);
            continue;
        }
        DrawColourSwatch(kSwatches[i].swatch, kSwatches[i].image, PlantColumnInteger(column));
        // One colour is enough for the page to get its colours row.
        coloursPresent = true;
    }

    // The plant page, laid out from the composed texts with its note blocks hidden.
    const PlantPageTexts texts = ComposePlantPageTexts(row);
    // Shows one icon fewer than the level: level 3 shows two, level 4 all three, and levels 0 and
    // 1 none.
    for (int i = 0; i < HardinessLevelIcons; ++i)
        runtime::HideControl(kLevelIcons[i], texts.level - 1 > i ? 0 : 1);
    // The note blocks stay hidden while the layout moves and resizes them, and come back once the
    // scroll area has its new height.
    for (int block : kNoteBlocks)
        runtime::HideControl(block, 1);
    const int height = LayoutPlantPage(coloursPresent, texts.characteristics, texts.caution, texts.position,
                                       texts.soil, texts.hardiness, texts.sizeLabel, texts.groundCover);
    // The inner height sets how far the page scrolls, so it must follow every layout.
    runtime::SetControlAttribute(ControlPageScroller, runtime::AttributeInnerHeight, height);
    for (int block : kNoteBlocks)
        runtime::HideControl(block, 0);
}

// Empties the data view without touching the database or the plant page. The loops run from a
// first to a last control number, so those controls must be numbered without gaps and in this
// order; a control added in between is cleared along with them.
void ClearRecordForm()
{
    for (int control = ControlDataName; control <= ControlDataOrigin; ++control)
        runtime::SetControlText(control, "");
    for (int spin : {ControlDataMinTempSpin, ControlDataZoneFromSpin, ControlDataZoneToSpin})
        runtime::SetControlText(spin, "");
    for (int combo = ControlDataFamilyCombo; combo <= ControlDataOriginCombo; ++combo)
        runtime::SetControlState(combo, -1);
    for (int tick = ControlDataEvergreenTick; tick <= ControlDataVeryTolerantTick; ++tick)
        runtime::SetControlState(tick, ImageTickOff);
    for (int check = ControlDataEvergreenCheck; check <= ControlDataVeryTolerantCheck; ++check)
        runtime::SetControlState(check, 0);
    for (int field : {ControlDataHeight, ControlDataWidth, ControlDataMinTemp, ControlDataMinTempEdit})
        runtime::SetControlToolTip(field, "");
    for (const SwatchRow& row : kSwatches)
        runtime::HideControl(row.swatch, 1);
    // The colour pick buttons are of use only while editing, so they stay visible on the emptied
    // form when the edit lock is held and are hidden otherwise.
    const int hidden = IsEditLockHeld() ? 0 : 1;
    for (int button = ControlDataLeafColourPick; button <= ControlDataStemColourPick; ++button)
        runtime::HideControl(button, hidden);
}

// Puts both views into the state without a plant: position "0 / 0", no icons, empty fields, no
// current name.
void ClearRecordDisplay()
{
    runtime::SetControlText(ControlDataRecordPosition, "0 / 0");
    runtime::SetControlText(ControlPageRecordPosition, "0 / 0");
    for (int icon : kLevelIcons)
        runtime::HideControl(icon, 1);
    for (int icon : kCautionAndCharacteristicIcons)
        runtime::HideControl(icon, 1);
    ClearRecordForm();
    // Must follow ClearRecordForm, because the layout reads the data view fields and would
    // otherwise show the last plant again.
    const int height = LayoutPlantPage(false, "", "", "", "", "", "", "");
    runtime::SetControlAttribute(ControlPageScroller, runtime::AttributeInnerHeight, height);
    // Cleared before the notification, so a subsystem that reads the name while handling it finds
    // no plant. The 0 stands for no plant.
    SessionState.CurrentPlantName.clear();
    NotifySubsystemsOfPlantShown(0);
}

// Brings everything that uses the data background colour in line with the setting, without
// reloading the plant.
void ApplyDataBackColour()
{
    const int back = static_cast<int>(ConfigSettings.DataBackColour);
    // Both images must be repainted before the ticks are refreshed below, or the refresh would
    // show the old background.
    PaintTickImage(ImageTickOff, false);
    PaintTickImage(ImageTickOn, true);
    for (int field = ControlDataName; field <= ControlDataOrigin; ++field)
        if (field != ControlDataMinTempEdit)
            runtime::SetControlColour(field, runtime::ColourBack, back);
    for (int tick = ControlDataEvergreenTick; tick <= ControlDataVeryTolerantTick; ++tick)
        RefreshControlState(tick);
    // These lists may not exist at the moment, so each is checked before it is coloured.
    for (int list : {ControlListPlants, ControlResultsList, ControlReferencesList})
        if (runtime::IsControl(list))
            runtime::SetControlColour(list, runtime::ColourBack, back);
    // A tab number below 0 means there is no such view to colour; the same holds for the list
    // detail below.
    if (SessionState.PictureMaintenanceTab >= 0)
        for (int field = ControlPicMaintName; field <= ControlPicMaintFilename; ++field)
            runtime::SetControlColour(field, runtime::ColourBack, back);
    if (SessionState.ListDetailTab >= 0)
        runtime::SetControlColour(ControlListDetailList, runtime::ColourBack, back);
    // The tab images are redrawn with the new colour, then the current tab is selected again so
    // that it shows as the active one.
    DrawAllNotesTabImages();
    SelectNotesTab(static_cast<int>(PlantViewState.CurrentNotesTab));
}
