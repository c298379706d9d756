// The controls of the select plants view (view 2): the criteria of the plant selector, its
// options and its Search and Clear buttons. The select-plants layout places them.
#include "find/select_view_controls.h"

#include <string>

#include "find/find_numbers.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "lookup/lookup_combos.h"
#include "mainwindow/control_making.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/view_builders.h"
#include "runtime/controls.h"
#include "runtime/numbers.h"
#include "runtime/tooltips.h"

namespace {

// Builds the select plants page control by control and then tells the lookup fillers which combos
// belong to it. The small helpers fix the size, font and text lookup for each kind of criterion,
// and BuildSelectView calls them between opening the container and closing its control list.
// Positions are left at 0, 0 because PlanSelectPlantsLayout books them later. Many widths given
// here must therefore agree with the offsets used there. The control numbers are the link between
// building, layout and lookup filling.
constexpr int FreeTextColour = runtime::MakeColour(243, 243, 243);

// A label of group `PM` in the window's default font.
void Label(int control, int w, int h, const std::string& text)
{
    MakeLabel(control, 0, 0, w, h, text);
}

// A check box 14 x 14 without text beside its label.
void Criterion(int label, int labelWidth, const char* key, int box)
{
    // The label's width must stay within the layout's distance from label to box. That distance is
    // 90 in the six-row tick columns, where labels are 80 to 86 wide, and 100 in the second
    // conditions column, where they are 100 wide.
    Label(label, labelWidth, 16, LookupText("PM", key));
    runtime::CreateCheckBox(box, 0, 0, 14, 14, "");
}

// A Yes/No pair of check boxes beside their label.
void YesNoCriterion(int label, const char* key, int yes, int no)
{
    // The layout puts Yes at 75 and No at 105 from the label, so a 30 wide Yes box ends exactly
    // where No begins. A wider box or a label over 75 would overlap its neighbour. These are two
    // separate check boxes, so both can be unticked; UncheckYesNoPartner keeps them from both
    // being ticked.
    Label(label, 70, 16, LookupText("PM", key));
    runtime::CreateCheckBox(yes, 0, 0, 30, 14, LookupText("PM", "Yes"));
    runtime::CreateCheckBox(no, 0, 0, 30, 14, LookupText("PM", "No"));
}

// A lookup criterion: its label and a drop-down list in font 9.
void LookupCriterion(int label, int labelWidth, const char* key, int combo, int comboWidth)
{
    // No entries are passed here. The combo is made known to the lookup fillers by its number in
    // NameSelectViewLookupCombos.
    Label(label, labelWidth, 20, LookupText("PM", key));
    MakeCombo(combo, comboWidth, 20, 0, FontTahoma8, false);
}

// An editable size field in font 17 with the tooltip "in metres".
void SizeField(int control)
{
    MakeField(control, 0, 0, 40, 20, 0, FontVerdana9Edit);
    // The tooltip is attached by control number, so the field has to be made first.
    runtime::SetControlToolTip(control, LookupText("PM", "inmetres"));
}

// An option box with text, ticked when its setting is set.
void OptionBox(int control, const char* key, std::int64_t setting)
{
    runtime::CreateCheckBox(control, 0, 0, 190, 15, LookupText("PM", key));
    // Any setting other than 0 ticks the box. The setting is read once, while the view is built,
    // so a later change of it does not reach the box from here.
    runtime::SetControlState(control, setting ? runtime::CheckBoxChecked : runtime::CheckBoxUnchecked);
}

}  // namespace

void BuildSelectView()
{
    // The 0, 27 position is final, as the layout books this container with unchanged x and y and
    // replaces just its width and height.
    runtime::CreateContainer(ControlSelectView, 0, 27, ViewPageWidth(), ViewPageHeight(), runtime::ContainerThinEdge);
    // The page stays hidden when this function returns; nothing below shows it.
    runtime::HideControl(ControlSelectView, 1);

    // Frames first, so the criteria inside them stand above them.
    runtime::CreateFrame(ControlSelectCharacteristicsFrame, 0, 0, 383, 230, LookupText("PM", "Characteristics"));
    // Both frame sizes are provisional. The layout books new widths and stretches the height with
    // the page.
    runtime::CreateFrame(ControlSelectConditionsFrame, 0, 0, 303, 230, LookupText("PM", "Conditions"));

    // Name and text criteria.
    Label(ControlSelectBotanicalNameLabel, 100, 20, LookupText("PM", "BotanicalName"));
    // For the name and text fields the width is the smallest part of the stretched one: the layout
    // books e + 240 here, so 240 is what remains when e is 0. The height of 20 is kept as given.
    MakeField(ControlSelectBotanicalName, 0, 0, 240, 20, 0, FontVerdana9Edit);
    Label(ControlSelectCommonNameLabel, 125, 20, LookupText("PM", "CommonName"));
    MakeField(ControlSelectCommonName, 0, 0, 220, 20, 0, FontVerdana9Edit);
    Label(ControlSelectSynonymsLabel, 125, 20, LookupText("PM", "SynonymsOnly"));
    MakeField(ControlSelectSynonyms, 0, 0, 220, 20, 0, FontVerdana9Edit);
    Label(ControlSelectFamilyLabel, 100, 20, UpperFirstPM("family"));
    MakeCombo(ControlSelectFamily, 240, 20, 0, FontTahoma8, false);
    Label(ControlSelectPlantTypeLabel, 100, 20, LookupText("PM", "PlantType"));
    MakeCombo(ControlSelectPlantType, 140, 20, 0, FontTahoma8, false);
    Label(ControlSelectFreeTextLabel, 125, 20, LookupText("PM", "FreeText"));
    // Read-only, so the user cannot type here, and the pale grey sets it off from the fields that
    // can be edited. The free-text condition is kept apart from this text, which is why
    // ClearSelectorCriteria empties both.
    MakeField(ControlSelectFreeText, 0, 0, 220, 20, runtime::FieldReadOnly, FontVerdana9Edit, runtime::DefaultColour,
              FreeTextColour);

    // Characteristics.
    Criterion(ControlSelectEvergreenLabel, 80, "evergreen", ControlSelectEvergreen);
    Criterion(ControlSelectSemiEvergreenLabel, 80, "semi-evergreen", ControlSelectSemiEvergreen);
    Criterion(ControlSelectGroundCoverLabel, 80, "ground cover", ControlSelectGroundCover);
    Criterion(ControlSelectScentedLabel, 84, "scented/aromatic", ControlSelectScented);
    Criterion(ControlSelectEdibleLabel, 80, "edible", ControlSelectEdible);
    Criterion(ControlSelectMedicinalLabel, 80, "medicinal", ControlSelectMedicinal);
    YesNoCriterion(ControlSelectPoisonousLabel, "poisonous_short", ControlSelectPoisonousYes, ControlSelectPoisonousNo);
    YesNoCriterion(ControlSelectSpinyLabel, "spiny", ControlSelectSpinyYes, ControlSelectSpinyNo);
    YesNoCriterion(ControlSelectInvasiveLabel, "invasive", ControlSelectInvasiveYes, ControlSelectInvasiveNo);

    // Size criteria.
    Label(ControlSelectHeightLabel, 40, 14, LookupText("PM", "height"));
    Label(ControlSelectWidthLabel, 40, 14, LookupText("PM", "width"));
    Label(ControlSelectMinLabel, 40, 20, LookupText("PM", "min"));
    Label(ControlSelectMaxLabel, 40, 20, LookupText("PM", "max"));
    // The four size fields form a grid: height and width are the columns, min and max the rows,
    // and the four labels above are its headings.
    SizeField(ControlSelectHeightMin);
    SizeField(ControlSelectWidthMin);
    SizeField(ControlSelectHeightMax);
    SizeField(ControlSelectWidthMax);

    // Lookup criteria; the colour rows with their pick buttons.
    const struct { int label; const char* key; int combo; int pick; } colours[] = {
        {ControlSelectLeafColourLabel, "leafcolour", ControlSelectLeafColour, ControlSelectLeafColourPick},
        {ControlSelectFlowerColourLabel, "flowercolour", ControlSelectFlowerColour, ControlSelectFlowerColourPick},
        {ControlSelectFruitColourLabel, "fruitcolour", ControlSelectFruitColour, ControlSelectFruitColourPick},
        {ControlSelectStemColourLabel, "stemcolour", ControlSelectStemColour, ControlSelectStemColourPick}};
    // Each pass makes the label, the combo and the pick button of one colour. The layout has its
    // own table of the same control numbers, so a new colour must be entered in both, and in
    // NameSelectViewLookupCombos.
    for (const auto& row : colours) {
        LookupCriterion(row.label, 105, row.key, row.combo, 116);
        runtime::CreateImageButton(row.pick, 0, 0, 16, 16, ImageColourButton);
    }
    // These labels are 100 wide instead of 105 because the layout moves them 5 to the right.
    // Either way they end at 105, just before the combo at 106.
    LookupCriterion(ControlSelectSeasonLabel, 100, "main season", ControlSelectSeason, 116);
    LookupCriterion(ControlSelectLeafShapeLabel, 100, "leafshape", ControlSelectLeafShape, 116);
    LookupCriterion(ControlSelectGrowthHabitLabel, 100, "growth habit", ControlSelectGrowthHabit, 116);
    LookupCriterion(ControlSelectGrowthRateLabel, 100, "growth rate", ControlSelectGrowthRate, 116);
    LookupCriterion(ControlSelectPhPreferenceLabel, 140, "PHpreference-2", ControlSelectPhPreference, 110);
    LookupCriterion(ControlSelectPhToleranceLabel, 140, "PHtolerance-2", ControlSelectPhTolerance, 110);
    // The origin label is 20 narrower than the two pH labels and is placed 20 further right, so
    // all three end where their combos begin.
    LookupCriterion(ControlSelectOriginLabel, 120, "originarea", ControlSelectOrigin, 110);

    // Conditions.
    Criterion(ControlSelectFullSunLabel, 80, "full sun", ControlSelectFullSun);
    Criterion(ControlSelectPartShadeLabel, 80, "part shade", ControlSelectPartShade);
    Criterion(ControlSelectShadeLabel, 80, "shade", ControlSelectShade);
    Criterion(ControlSelectDrySoilLabel, 84, "drysoil", ControlSelectDrySoil);
    Criterion(ControlSelectMoistSoilLabel, 84, "moistsoil", ControlSelectMoistSoil);
    Criterion(ControlSelectWetSoilLabel, 86, "wet", ControlSelectWetSoil);
    Criterion(ControlSelectClaySoilLabel, 100, "claysoil", ControlSelectClaySoil);
    Criterion(ControlSelectSandySoilLabel, 100, "sandysoil", ControlSelectSandySoil);
    Criterion(ControlSelectCoastalLabel, 100, "coastal", ControlSelectCoastal);
    Criterion(ControlSelectVeryTolerantLabel, 100, "verytolerant", ControlSelectVeryTolerant);

    // Hardiness.
    Label(ControlSelectMinTempLabel, 90, 16, LookupText("PM", "MinTemp2"));
    // The 37 wide field, a gap of 1 and the 17 wide spin together take 55, the width of the zone
    // spin below, so both rows end at the same x.
    MakeField(ControlSelectMinTemp, 0, 0, 37, 20, runtime::FieldRight);
    MakeSpin(ControlSelectMinTempSpin, 17, 20, -90, 30, -1, false);
    Label(ControlSelectMinTempUnit, 14, 12, "°C");
    Label(ControlSelectZoneLabel, 90, 16, LookupText("PM", "hardinesszone"));
    MakeSpin(ControlSelectZoneSpin, 55, 20, 1, 13, -1, false);

    // Options and buttons.
    OptionBox(ControlSelectIncludeCultivars, "IncludeCultivars", ConfigSettings.SelectCultivars);
    OptionBox(ControlSelectIncludeSynonyms, "IncludeSynonyms", ConfigSettings.SelectSynonyms);
    OptionBox(ControlSelectNearColours, "IncludeColours", ConfigSettings.SelectNearColours);
    // The & makes the first letter of the looked-up text the Alt key of the button, so Alt+S
    // depends on a text that begins with S.
    runtime::CreateButton(ControlSelectSearch, 0, 0, 100, 30, "&" + LookupText("Btn", "SearchNow"),
                          runtime::ButtonDefault);
    runtime::CreateButton(ControlSelectClear, 0, 0, 100, 30, LookupText("Btn", "ClearAll"));

    // Comes after the last control of the view; a control added to the page has to be created
    // above this call.
    runtime::CloseControlList();
    NameSelectViewLookupCombos();
}

// Passes on control numbers and creates nothing, so it can also be called apart from the building
// of the view. All 13 lookup combos of the page are named; one added to BuildSelectView must be
// added here too, or the fillers are not told of it.
void NameSelectViewLookupCombos()
{
    LookupComboSet combos;
    combos.family = ControlSelectFamily;
    combos.plantType = ControlSelectPlantType;
    combos.growthHabit = ControlSelectGrowthHabit;
    combos.leafShape = ControlSelectLeafShape;
    combos.origin = ControlSelectOrigin;
    // The four entries carry no names, so their order is what tells them apart: leaf, flower,
    // fruit, stem, as in the table of BuildSelectView.
    combos.colours = {ControlSelectLeafColour, ControlSelectFlowerColour, ControlSelectFruitColour,
                      ControlSelectStemColour};
    combos.growthRate = ControlSelectGrowthRate;
    combos.season = ControlSelectSeason;
    combos.phPreference = ControlSelectPhPreference;
    combos.phTolerance = ControlSelectPhTolerance;
    SetSelectorLookupCombos(combos);
}
