// Shared helpers of the frame and subsystem tests that use databases (header only): the helpers of
// the database tests, and scripted requesters that fail the test when a message comes unasked
// (the database code's messages among them, through the frame's message boxes).
#pragma once

#include "database/database_test_base.h"
#include "frame/database_reporter.h"
#include "runtime/requesters.h"

namespace dbtest {

// Turns the requester script on for a test (with a failure handler that fails the test), installs
// the frame's reporter of database messages and,
// unless `nameKeys` is false, the key-naming text lookup of the database code; turns both off
// again and checks that every scripted answer was taken.
class ScriptedRequesters {
public:
    explicit ScriptedRequesters(bool nameKeys = true);
    ~ScriptedRequesters();
    const std::vector<runtime::RequesterCall>& calls() const;

private:
    bool nameKeys_;
};

// ---- definitions ----

inline void FailOnUnscriptedRequester(const runtime::RequesterCall& call)
{
    ADD_FAILURE() << "unscripted " << call.kind << " requester: " << call.title << " / " << call.text;
}

inline ScriptedRequesters::ScriptedRequesters(bool nameKeys) : nameKeys_(nameKeys)
{
    runtime::StartRequesterScript();
    runtime::SetRequesterFailureHandler(FailOnUnscriptedRequester);
    InstallDatabaseFailureReporter();
    if (nameKeys_)
        SetDatabaseTextLookup(KeyNameLookup);
}

inline ScriptedRequesters::~ScriptedRequesters()
{
    EXPECT_EQ(runtime::PendingRequesterAnswers(), 0) << "scripted answers left untaken";
    runtime::SetRequesterFailureHandler(nullptr);
    runtime::StopRequesterScript();
    SetDatabaseFailureReporter(nullptr);
    if (nameKeys_)
        SetDatabaseTextLookup(nullptr);
}

inline const std::vector<runtime::RequesterCall>& ScriptedRequesters::calls() const
{
    return runtime::RecordedRequesterCalls();
}

}  // namespace dbtest
