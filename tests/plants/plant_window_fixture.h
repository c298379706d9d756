// A test fixture with the sample database open and window 0 holding the plant page and the data
// view that showing a plant fills, built by the plant records' own builders, the save/delete
// button that carries the edit lock, and the images these controls show.
#pragma once

#include "frame/language_table.h"
#include "frame/program_state.h"
#include "frame/startup_steps.h"
#include "mainwindow/app_images.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/record_edit_mode.h"
#include "lookup/lookup_combos.h"
#include "lookup/lookup_services.h"
#include "plants/plants_numbers.h"
#include "plants/plant_query.h"
#include "plants/plant_state.h"
#include "plants/plant_view_builders.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "runtime/application.h"
#include "runtime/controls.h"
#include "runtime/images.h"
#include "runtime/windows.h"
#include "support/sample_database.h"

#include <gtest/gtest.h>

#include <memory>

namespace planttest {

// Window 0 with the plant page and the data view as the plant records build them (on a page of
// the default size), the save/delete button that carries the edit lock, the application images
// and the fonts these controls use.
inline void BuildPlantViewControls()
{
    runtime::EnsureApplication();
    runtime::CloseWindow(WindowMain);
    ASSERT_EQ(runtime::OpenWindow(WindowMain, 0, 0, 1000, 700, "Florivane", runtime::WindowSystemMenu), 1);
    LoadFonts();
    LoadAppImages();
    for (int image : {ImageFaceDelete, ImageSwatchLeaf, ImageSwatchFlower, ImageSwatchFruit, ImageSwatchStem})
        runtime::CreateImage(image, 20, 20);
    MainWindowLayout.MainSplitV = 710;
    MainWindowLayout.MainSplitH1 = 390;
    runtime::UseWindowControls(WindowMain);
    runtime::CreateImageButton(ControlButtonDelete, 0, 0, 74, 36, ImageFaceDelete);
    BuildPlantPage(RecordSetFaces{});
    BuildDataView(RecordSetFaces{});
    runtime::HideControl(ControlPlantPage, 0);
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
        database_ = std::make_unique<testsupport::SampleDatabase>();
        BuildPlantViewControls();
    }
    // Readies the plant views for adding and editing a record: the add and edit buttons, a fresh
    // edit state on the data view, the code tables, the lookup combos and browsing all records.
    static void StartEditingViews()
    {
        runtime::UseWindowControls(WindowMain);
        runtime::CreateImageButton(ControlButtonAdd, 0, 0, 74, 36, ImageFaceAdd);
        runtime::CreateImageButton(ControlButtonEdit, 0, 0, 74, 36, ImageFaceEdit);
        runtime::CloseControlList();
        PlantEditState = PlantEditStateRecord{};
        SessionState.CurrentView = ViewDataView;
        InitCodeTables();
        FillAllLookupCombos();
        StartRecordBrowsing();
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
        if (hold != IsEditLockHeld())
            hold ? EnterEditMode(EditModeEditingPlant) : LeaveEditMode();
    }

    std::unique_ptr<testsupport::SampleDatabase> database_;
};

}  // namespace planttest
