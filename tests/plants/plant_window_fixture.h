// A test fixture with the sample database open and window 0 holding the controls that showing a
// plant fills: the data view's fields, ticks, swatches, position fields and set toggles, the
// plant page's blocks and rows at the places the main window gives them, the save/delete button
// that carries the edit lock, and the images these controls show.
#pragma once

#include "frame/language_table.h"
#include "frame/program_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/plants_numbers.h"
#include "plants/plant_query.h"
#include "plants/record_sets.h"
#include "runtime/application.h"
#include "runtime/controls.h"
#include "runtime/images.h"
#include "runtime/windows.h"
#include "sample_database.h"

#include <gtest/gtest.h>

#include <memory>

namespace planttest {

constexpr int PageWidth = 640;

inline void MakeRow(int label, int value, int y, int valueX = 145, int flags = 0)
{
    runtime::CreateText(label, 5, y, 140, 16, "label " + std::to_string(label) + ":");
    runtime::CreateTextField(value, valueX, y, PageWidth - 150, 16, "",
                             runtime::FieldReadOnly | runtime::FieldBorderless | flags);
}

// Window 0 with the controls of the plant page and the data view that the display reaches.
inline void BuildPlantViewControls()
{
    runtime::EnsureApplication();
    runtime::CloseWindow(WindowMain);
    ASSERT_EQ(runtime::OpenWindow(WindowMain, 0, 0, 1000, 700, "Florivane", runtime::WindowSystemMenu), 1);
    for (int image : {ImageTickOn, ImageTickOff, ImageFaceDelete, ImageFaceSave, ImageSwatchLeaf, ImageSwatchFlower,
                      ImageSwatchFruit, ImageSwatchStem})
        runtime::CreateImage(image, 20, 20);
    runtime::UseWindowControls(WindowMain);
    runtime::CreateImageButton(ControlButtonDelete, 0, 0, 74, 36, ImageFaceDelete);

    // The plant page.
    const int multi = runtime::FieldMultiLine;
    runtime::CreateContainer(ControlPlantPage, 80, 27, 700, 500);
    runtime::CreateScrollArea(ControlPageScroller, 0, 0, 690, 460, PageWidth + 30, 800, 16);
    runtime::CreateContainer(ControlPageNamesBlock, 15, 10, PageWidth, 80);
    runtime::CreateTextField(ControlPageBotanicalName, 5, 5, PageWidth - 10, 25, "",
                             runtime::FieldReadOnly | runtime::FieldBorderless);
    MakeRow(ControlPageCommonNameLabel, ControlPageCommonName, 30, 145, multi);
    MakeRow(ControlPageSynonymsLabel, ControlPageSynonyms, 46, 145, multi);
    MakeRow(ControlPageFamilyLabel, ControlPageFamily, 62);
    runtime::CloseControlList();
    runtime::CreateContainer(ControlPageFactsBlock, 15, 100, PageWidth, 88);
    MakeRow(ControlPagePlantTypeLabel, ControlPagePlantType, 3);
    const int factRows[][2] = {
        {ControlPageCautionLabel, ControlPageCaution},       {ControlPageSpareLabel, ControlPageSpare},
        {ControlPageGrowthRateLabel, ControlPageGrowthRate}, {ControlPageGrowthHabitLabel, ControlPageGrowthHabit},
        {ControlPageLeafShapeLabel, ControlPageLeafShape},   {ControlPageSeasonLabel, ControlPageSeason},
        {ControlPagePositionLabel, ControlPagePosition},     {ControlPageSoilLabel, ControlPageSoil},
        {ControlPageHardinessLabel, ControlPageHardiness},   {ControlPageOriginLabel, ControlPageOrigin}};
    for (const auto& row : factRows)
        MakeRow(row[0], row[1], 69);
    runtime::CreateText(ControlPageColoursLabel, 5, 69, 140, 16, "Main colours:");
    const int colourRows[][2] = {{ControlPageLeafColourLabel, ControlPageLeafColour},
                                 {ControlPageFlowerColourLabel, ControlPageFlowerColour},
                                 {ControlPageFruitColourLabel, ControlPageFruitColour},
                                 {ControlPageStemColourLabel, ControlPageStemColour}};
    for (const auto& row : colourRows) {
        runtime::CreateText(row[0], 145, 69, 55, 16, "colour..........");
        runtime::CreateText(row[1], 200, 69, PageWidth - 205, 16, "");
    }
    runtime::CloseControlList();
    const int noteBlocks[][3] = {{ControlPageDescriptionBlock, ControlPageDescriptionLabel, ControlPageDescription},
                                 {ControlPageCultivationBlock, ControlPageCultivationLabel, ControlPageCultivation},
                                 {ControlPagePropagationBlock, ControlPagePropagationLabel, ControlPagePropagation},
                                 {ControlPageDesignUseBlock, ControlPageDesignUseLabel, ControlPageDesignUse},
                                 {ControlPageOtherNotesBlock, ControlPageOtherNotesLabel, ControlPageOtherNotes}};
    int y = 200;
    for (const auto& block : noteBlocks) {
        runtime::CreateContainer(block[0], 15, y, PageWidth, 70);
        runtime::CreateText(block[1], 5, 3, PageWidth - 10, 15, "note " + std::to_string(block[1]) + ":");
        runtime::CreateTextField(block[2], 5, 18, PageWidth - 10, 50, "",
                                 runtime::FieldReadOnly | runtime::FieldBorderless | multi);
        runtime::CloseControlList();
        y += 80;
    }
    runtime::CloseControlList();  // scroll area
    runtime::CreateTextField(ControlPageRecordPosition, 0, 470, 90, 16, "99999 / 99999");
    for (int control = ControlPageSetAll; control <= ControlPageListedText; ++control)
        runtime::CreateButton(control, 100 + 70 * (control - ControlPageSetAll), 470, 70, 20, "",
                              runtime::ButtonToggle);
    for (int icon = ControlPagePoisonousIcon; icon <= ControlPageSpinyIcon; ++icon)
        runtime::CreateImageControl(icon, 0, 0, 20, 20, -1);
    runtime::CloseControlList();  // plant page

    // The data view.
    runtime::CreateContainer(ControlDataView, 80, 27, 700, 500);
    runtime::HideControl(ControlDataView, 1);
    for (int field = ControlDataName; field <= ControlDataOrigin; ++field)
        runtime::CreateTextField(field, 10, 10, 200, 20, "");
    for (int field = ControlDataDescription; field <= ControlDataOtherNotes; ++field)
        runtime::CreateEditor(field, 300, 30, 393, 78);
    for (int tick = ControlDataEvergreenTick; tick <= ControlDataVeryTolerantTick; ++tick)
        runtime::CreateImageControl(tick, 0, 0, 14, 14, ImageTickOff);
    for (int swatch = ControlDataLeafSwatch; swatch <= ControlDataStemSwatch; ++swatch)
        runtime::CreateImageControl(swatch, 0, 0, 20, 20, -1);
    runtime::CreateTextField(ControlDataRecordPosition, 0, 470, 90, 16, "99999 / 99999");
    for (int control = ControlDataSetAll; control <= ControlDataListedText; ++control)
        runtime::CreateButton(control, 100 + 70 * (control - ControlDataSetAll), 470, 70, 20, "",
                              runtime::ButtonToggle);
    runtime::CloseControlList();
    runtime::SetControlState(ControlPageSetAll, 1);
    runtime::SetControlState(ControlDataSetAll, 1);
}

// The state of a fresh session on the sample database, before browsing starts.
inline void ResetSession()
{
    ResetProgramState();
    ResetRecordSets();
    LoadLanguage("");
    SessionState.DecimalSeparator = ".";
    PlantHistory.fill(-1);
}

// The sample database with window 0's plant controls; browsing has not started.
class PlantViewsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSession();
        database_ = std::make_unique<SampleDatabase>();
        BuildPlantViewControls();
    }
    void TearDown() override
    {
        ReleasePlantQuery();
        runtime::CloseWindow(WindowMain);
        database_.reset();
    }

    // Puts the save face on the save/delete button (1) or the delete face back (0).
    static void HoldEditLock(int hold)
    {
        runtime::SetControlImage(ControlButtonDelete, hold ? ImageFaceSave : ImageFaceDelete);
    }

    std::unique_ptr<SampleDatabase> database_;
};

}  // namespace planttest
