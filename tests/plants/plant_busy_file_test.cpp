// Saving and deleting plant records while another program holds the main file: each action waits
// for the file once, fails with one message, writes nothing and keeps the form as the user left it.
#include "plant_window_fixture.h"

#include "database/database_connections.h"
#include "lookup/lookup_services.h"
#include "lookup/lookup_combos.h"
#include "plants/plant_editing.h"
#include "plants/plant_state.h"
#include "plants/record_browsing.h"
#include "plants/record_form_modes.h"
#include "runtime/requesters.h"
#include "support/requesters.h"
#include "support/sqlite_lock_holder.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <string>

namespace planttest {
namespace {

// How often the counting busy handler lets a statement try again before it gives up.
constexpr int BusyRetries = 10;

int busyWaits = 0;

// A busy handler that counts each wait a statement begins and gives up after BusyRetries short
// retries, standing in for the program's busy timeout.
int CountBusyWait(void*, int retries)
{
    if (retries == 0)
        ++busyWaits;
    if (retries >= BusyRetries)
        return 0;
    usleep(2000);
    return 1;
}

// What another program holds on the file.
struct HoldCase {
    const char* name;
    const char* sql;
};

const HoldCase kHolds[] = {
    {"a writer in the middle of its transaction", "BEGIN IMMEDIATE; UPDATE Plant_Master SET Upd = Upd;"},
    {"a writer holding the whole file", "BEGIN EXCLUSIVE;"},
};

// One user action on the record form, started on the shown plant.
struct ActionCase {
    const char* name;
    void (*prepare)(const std::string& suffix);  // starts the edit and types into the form, naming a
                                                 // new or renamed plant with `suffix`; null for a delete
    int answers;        // scripted answers the action takes: the delete's question, the message
};

const ActionCase kActions[] = {
    {"edit", [](const std::string&) {
         ToggleEditMode();
         runtime::SetControlText(ControlDataDescription, "typed while the file was held");
     },
     1},
    {"rename", [](const std::string& suffix) {
         ToggleEditMode();
         runtime::SetControlText(ControlDataName, "Renamed while held " + suffix);
         runtime::SetControlText(ControlDataDescription, "typed while the file was held");
     },
     1},
    {"add", [](const std::string& suffix) {
         ToggleAddMode();
         runtime::SetControlText(ControlDataName, "Added while held " + suffix);
         runtime::SetControlText(ControlDataDescription, "typed while the file was held");
     },
     1},
    {"delete", nullptr, 2},
};

class PlantBusyFile : public PlantViewsTest {
protected:
    void SetUp() override
    {
        PlantViewsTest::SetUp();
        StartEditingViews();
        sqlite3_busy_handler(DatabaseHandle(DbMain), CountBusyWait, nullptr);
    }

    // Every table the actions write, as the sqlite3 command line shows it.
    std::string WrittenTables() const
    {
        return database_->Sql("SELECT * FROM Plant_Master; SELECT * FROM PM_Deletes; SELECT * FROM Reference;"
                              "SELECT * FROM Plant_List;");
    }
};

TEST_F(PlantBusyFile, AnActionWaitsOnceFailsWithOneMessageAndKeepsTheForm)
{
    for (const HoldCase& hold : kHolds) {
        const std::string suffix = std::to_string(&hold - kHolds);
        for (const ActionCase& action : kActions) {
            SCOPED_TRACE(std::string(action.name) + " against " + hold.name);
            RecordSetPositions[RecordSetAll] = 2;
            ShowPlantRecord(RecordSetAll, StepCurrent);
            const std::string shownName = runtime::GetControlText(ControlDataName);
            const std::string before = WrittenTables();
            if (action.prepare)
                action.prepare(suffix);
            const std::string typedName = runtime::GetControlText(ControlDataName);
            const std::string typedText = runtime::GetControlText(ControlDataDescription);
            {
                testsupport::SqliteLockHolder other(database_->path(), hold.sql);
                testsupport::ScriptedRequesters requesters(false);
                if (!action.prepare)
                    runtime::ScriptRequesterAnswer(runtime::MessageResultYes);
                runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
                busyWaits = 0;
                SaveOrDeleteRecord();
                EXPECT_EQ(busyWaits, 1);
                ASSERT_EQ(requesters.calls().size(), static_cast<std::size_t>(action.answers));
                EXPECT_NE(requesters.calls().back().text.find("database is locked"), std::string::npos)
                    << requesters.calls().back().text;
            }
            EXPECT_EQ(WrittenTables(), before);
            EXPECT_EQ(runtime::GetControlText(ControlDataName), typedName);
            EXPECT_EQ(runtime::GetControlText(ControlDataDescription), typedText);
            if (!action.prepare) {
                EXPECT_EQ(runtime::GetControlText(ControlDataName), shownName);
                continue;
            }
            // The edit is still open, and once the file is free the same save goes through.
            EXPECT_NE(PlantEditState.Mode, PlantFormViewing);
            testsupport::ScriptedRequesters requesters(false);
            SaveOrDeleteRecord();
            EXPECT_EQ(PlantEditState.Mode, PlantFormViewing);
            EXPECT_EQ(database_->Sql("SELECT description FROM Plant_Master WHERE Name = '" + typedName + "';"),
                      typedText + "\n");
        }
    }
}

}  // namespace
}  // namespace planttest
