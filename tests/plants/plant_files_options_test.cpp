// The plant records' part of a switch or compaction of the files and of the options window: the
// edit lock keeps the files open, the Selected and Listed sets are left and emptied, browsing
// starts again on the files opened, and Apply sets the conversion tooltips of the sizes.
#include "plant_window_fixture.h"

#include "frame/control_helpers.h"
#include "frame/subsystem.h"
#include "plants/plant_files_options.h"
#include "plants/plant_state.h"
#include "plants/record_browsing.h"
#include "runtime/requesters.h"
#include "runtime/tooltips.h"
#include "support/requesters.h"

using namespace planttest;

namespace {

class PlantFilesAndOptions : public PlantViewsTest {};

TEST_F(PlantFilesAndOptions, TheEditLockKeepsTheFilesOpenAndTellsTheUser)
{
    testsupport::ScriptedRequesters requesters;
    EXPECT_EQ(RefuseFilesCloseWhileEditing(), 1);
    HoldEditLock(1);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    EXPECT_EQ(RefuseFilesCloseWhileEditing(), 0);
    ASSERT_EQ(requesters.calls().size(), 1u);
    EXPECT_EQ(requesters.calls()[0].text, LookupText("Msg", "FindLock"));
}

TEST_F(PlantFilesAndOptions, BrowsingLeavesTheListedSetAndStartsAgainOnTheFilesOpened)
{
    StartRecordBrowsing();
    ListedRecordIds = {AllRecordIds[3], AllRecordIds[5]};
    RecordSetCounts[RecordSetListed] = 2;
    RecordSetPositions[RecordSetListed] = 0;
    PlantViewState.CurrentRecordSet = RecordSetListed;

    LeavePlantSetsBeforeFilesClose(FilesCompact);
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetAll);
    EXPECT_EQ(RecordSetCounts[RecordSetListed], 0);
    EXPECT_EQ(ListedRecordIds, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(RecordSetCounts[RecordSetSelected], 0);
    EXPECT_EQ(runtime::GetControlText(ControlDataName), "");

    SessionState.CurrentPlantName = database_->Lines("SELECT Name FROM Plant_Master ORDER BY SortName LIMIT 1 OFFSET 7;")[0];
    RestartBrowsingAfterFilesOpen(FilesCompact);
    EXPECT_EQ(runtime::GetControlText(ControlDataName), SessionState.CurrentPlantName);
}

TEST_F(PlantFilesAndOptions, ApplySetsOrClearsTheConversionTooltipsOfTheSizes)
{
    runtime::SetControlText(ControlDataHeight, "1.5");
    runtime::SetControlText(ControlDataWidth, "");
    ConfigSettings.ConvTips = 1;
    ApplyPlantOptions(OptionStageApply, OptionChanges{});
    EXPECT_NE(runtime::GetControlToolTip(ControlDataHeight), "");
    EXPECT_EQ(GetControlTipText(ControlDataHeight), runtime::GetControlToolTip(ControlDataHeight));
    EXPECT_EQ(runtime::GetControlToolTip(ControlDataWidth), "");

    ConfigSettings.ConvTips = 0;
    ApplyPlantOptions(OptionStageApply, OptionChanges{});
    EXPECT_EQ(runtime::GetControlToolTip(ControlDataHeight), "");
    EXPECT_EQ(GetControlTipText(ControlDataHeight), "");
}

}  // namespace
