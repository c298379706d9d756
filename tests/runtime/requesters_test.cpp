// Scripted requesters: answers are taken in order and every call is recorded.
#include "runtime/requesters.h"

#include "support/test_environment.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

int failures = 0;
void CountFailure(const runtime::RequesterCall&) { ++failures; }

TEST(Requesters, ScriptedAnswersAreTakenInOrderAndCallsRecorded)
{
    runtime::StartRequesterScript();
    runtime::ScriptRequesterAnswer(runtime::MessageResultNo);
    runtime::ScriptRequesterAnswer(std::string("/tmp/some file.gvb2"));
    runtime::ScriptRequesterAnswer(0x00336699);

    EXPECT_EQ(runtime::MessageRequester("Florivane", "Quit now?",
                                        runtime::MessageButtonsYesNo | runtime::MessageIconQuestion),
              runtime::MessageResultNo);
    EXPECT_EQ(runtime::OpenFileRequester("Open", "data/", "Florivane database|*.gvb2;*.gvbm", 0),
              "/tmp/some file.gvb2");
    EXPECT_EQ(runtime::ColorRequester(0xFFFFFF), 0x00336699);

    const auto& calls = runtime::RecordedRequesterCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, "message");
    EXPECT_EQ(calls[0].title, "Florivane");
    EXPECT_EQ(calls[0].text, "Quit now?");
    EXPECT_EQ(calls[0].flags, runtime::MessageButtonsYesNo | runtime::MessageIconQuestion);
    EXPECT_EQ(calls[1].kind, "open");
    EXPECT_EQ(calls[1].filter, "Florivane database|*.gvb2;*.gvbm");
    EXPECT_EQ(calls[2].flags, 0xFFFFFF);
    runtime::StopRequesterScript();
}

TEST(Requesters, MissingScriptedAnswerReportsAFailureInsteadOfBlocking)
{
    runtime::StartRequesterScript();
    failures = 0;
    runtime::SetRequesterFailureHandler(CountFailure);
    EXPECT_EQ(runtime::MessageRequester("T", "x", runtime::MessageButtonsYesNo), runtime::MessageResultNo);
    EXPECT_EQ(runtime::SaveFileRequester("Save", "", "Language file (*.lang)|*.lang"), "");
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(runtime::RecordedRequesterCalls().size(), 2u);
    runtime::SetRequesterFailureHandler(nullptr);
    runtime::StopRequesterScript();
}

// Every test program of the windows starts each test with scripting on: a requester that nobody
// scripted fails the test at once and names its text, also after a test stopped its own script
// or cleared its failure handler, and a scope that wants real dialogs turns the default off.
TEST(Requesters, AnUnscriptedRequesterFailsTheTestAtOnceAndNamesItsText)
{
    EXPECT_TRUE(runtime::IsRequesterScripted());
    EXPECT_NONFATAL_FAILURE(runtime::MessageRequester("Florivane", "Delete the record?", runtime::MessageButtonsYesNo),
                            "Delete the record?");
    runtime::StartRequesterScript();
    runtime::SetRequesterFailureHandler(CountFailure);
    runtime::SetRequesterFailureHandler(nullptr);
    runtime::StopRequesterScript();
    EXPECT_TRUE(runtime::IsRequesterScripted());
    EXPECT_NONFATAL_FAILURE(runtime::OpenFileRequester("Open a list", "", "List|*.csv", 0), "Open a list");
    {
        testsupport::RealDialogs realDialogs;
        EXPECT_FALSE(runtime::IsRequesterScripted());
    }
    EXPECT_TRUE(runtime::IsRequesterScripted());
}

}  // namespace
