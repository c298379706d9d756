// The list panel around a closing of the database files: a compaction brings it back with its
// entries, a switch to other files leaves it hidden.
#include "lists/list_adding.h"
#include "lists/list_panel.h"
#include "list_window_fixture.h"
#include "lists/lists_numbers.h"
#include "runtime/control_items.h"

namespace liststest {
namespace {

TEST_F(ListWindowTest, ACompactionShowsThePanelAgainAndASwitchLeavesItHidden)
{
    const struct {
        int reason;
        bool shownAfter;
    } cases[] = {{FilesCompact, true}, {FilesSwitch, false}};
    for (const auto& c : cases) {
        MakeActiveList("Border");
        AddAllResultsToList(PlantNames(2));
        ASSERT_EQ(IsListPanelShown(), 1);
        CloseSubsystemsBeforeFilesClose(c.reason);
        NotifySubsystemsOfDatabaseClose(DbMain);
        ASSERT_TRUE(runtime::IsControlHidden(ControlListPanel)) << c.reason;
        RefillSubsystemsAfterFilesOpen(c.reason);
        EXPECT_EQ(!runtime::IsControlHidden(ControlListPanel), c.shownAfter) << c.reason;
        EXPECT_EQ(IsListPanelShown(), c.shownAfter ? 1 : 0) << c.reason;
        if (c.shownAfter)
            EXPECT_EQ(runtime::CountControlItems(ControlListPlants), 2);
        Sql("DELETE FROM Plant_List; DELETE FROM Plant_List_Name;");
    }
}

}  // namespace
}  // namespace liststest
