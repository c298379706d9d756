// The context help of the program's windows: each subsystem names the topic pages of its own
// windows through its plug-in record, and the frame names only those of its own windows.
#include "app/program_subsystems.h"
#include "exchange/exchange_numbers.h"
#include "find/find_numbers.h"
#include "frame/context_help.h"
#include "frame/subsystem.h"
#include "frame/window_numbers.h"
#include "lists/lists_numbers.h"
#include "lookup/lookup_numbers.h"
#include "plants/plants_numbers.h"

#include <gtest/gtest.h>

namespace {

// One window number with the help topic expected for it; the name serves only to label a failed
// check.
struct TopicCase {
    const char* name;
    int window;
    const char* topic;
};

// Both tests walk this table. An empty topic means that the window is expected to have no help
// page, so rows without a page check that none is made up for them.
const TopicCase kTopics[] = {
    {"deletions journal", WindowDeletesLog, "html\\deletesjournal.htm"},
    {"list export", WindowExportList, "html\\exportinglists.htm"},
    {"extract", WindowExtract, "html\\extract.htm"},
    {"free-text options", WindowFreeTextOptions, "html\\selectingplants.htm"},
    {"list import", WindowImportList, "html\\importinglists.htm"},
    {"data import", WindowImportData, "html\\importingplants.htm"},
    {"options", WindowConfigOptions, "html\\programconfig.htm"},
    {"find plant", WindowFindPlant, "html\\findplant.htm"},
    {"select colour", WindowSelectColour, "html\\colourfields.htm"},
    {"compaction", WindowCompactDatabase, "html\\compactdatabase.htm"},
    {"main window", WindowMain, ""},
    {"imperial entry (no page of its own)", WindowImperialSize, ""},
    {"a window of no one", 28, ""},
};

TEST(ContextHelpTopics, EveryWindowWithAPageNamesItThroughItsOwner)
{
    UseProgramSubsystems();
    for (const TopicCase& c : kTopics)
        EXPECT_EQ(ContextHelpTopic(c.window), c.topic) << c.name;
    // The checks above are EXPECTs, which do not end the test, so this line is reached even after
    // a mismatch and the subsystems do not stay set for later tests.
    ClearSubsystems();
}

TEST(ContextHelpTopics, WithoutTheSubsystemsOnlyTheFrameWindowsHavePages)
{
    // Clearing first keeps the result independent of which test ran before in the same process.
    ClearSubsystems();
    for (const TopicCase& c : kTopics) {
        // Only these two windows keep the table's topic here. WindowFindPlant, for example, has
        // html\findplant.htm in the table but is expected to give an empty topic. A further frame
        // window with a page must be added to this condition.
        const bool frameWindow = c.window == WindowConfigOptions || c.window == WindowCompactDatabase;
        EXPECT_EQ(ContextHelpTopic(c.window), frameWindow ? c.topic : "") << c.name;
    }
}

}  // namespace
