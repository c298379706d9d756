// The hooks the frame runs over every subsystem after an import and after a view switch: every
// subsystem is asked in list order, and the refresh tells whether any of them made the Selected
// set again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/subsystem.h"

namespace {

// What the subsystems saw, one entry per call: "<name>:<value>".
std::vector<std::string> seen;

// Whether the first and second subsystem report that they made the Selected set again.
int firstSelects = 0;
int secondSelects = 0;

int FirstRefresh(const ImportChanges& changes)
{
    seen.push_back("first:" + std::to_string(changes.plantRows));
    return firstSelects;
}

int SecondRefresh(const ImportChanges& changes)
{
    seen.push_back("second:" + std::to_string(changes.pictureRows));
    return secondSelects;
}

void FirstShown(int view) { seen.push_back("first:" + std::to_string(view)); }
void SecondShown(int view) { seen.push_back("second:" + std::to_string(view)); }

const Subsystem kFirst = {.name = "first", .afterViewSwitch = FirstShown, .refreshAfterImport = FirstRefresh};
const Subsystem kSilent = {.name = "silent"};
const Subsystem kSecond = {.name = "second", .afterViewSwitch = SecondShown, .refreshAfterImport = SecondRefresh};
const Subsystem* const kList[] = {&kFirst, &kSilent, &kSecond};

class SubsystemHooks : public testing::Test {
protected:
    void SetUp() override
    {
        seen.clear();
        SetSubsystems(kList);
    }
    void TearDown() override { ClearSubsystems(); }
};

}  // namespace

TEST_F(SubsystemHooks, TheRefreshAfterAnImportAsksEverySubsystemAndTellsWhetherOneMadeTheSelectedSet)
{
    struct Case {
        int first, second, expected;
    };
    const Case cases[] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    ImportChanges changes;
    changes.plantRows = 3;
    changes.pictureRows = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.second);
        seen.clear();
        firstSelects = c.first;
        secondSelects = c.second;
        EXPECT_EQ(RefreshSubsystemsAfterImport(changes), c.expected);
        EXPECT_EQ(seen, (std::vector<std::string>{"first:3", "second:5"}));
    }
}

TEST_F(SubsystemHooks, TheViewShownAfterASwitchReachesEverySubsystemInListOrder)
{
    NotifySubsystemsOfViewShown(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"first:2", "second:2"}));
}
