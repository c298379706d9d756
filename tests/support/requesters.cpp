// The requester script scope of the tests.
#include "support/requesters.h"

#include "database/database_messages.h"
#include "database/database_texts.h"
#include "frame/database_reporter.h"
#include "support/database_messages.h"

#include <gtest/gtest.h>

namespace testsupport {

// Switches the requester script on for the life of one object, together with its failure handler,
// the reporter of database messages and, with name keys, the text lookup. The destructor undoes
// all of this after counting the answers that no requester took.
ScriptedRequesters::ScriptedRequesters(bool nameKeys) : nameKeys_(nameKeys)
{
    runtime::StartRequesterScript();
    runtime::SetRequesterFailureHandler(FailOnUnscriptedRequester);
    InstallDatabaseFailureReporter();
    if (nameKeys_)
        SetDatabaseTextLookup(KeyNameLookup);
}

ScriptedRequesters::~ScriptedRequesters()
{
    // EXPECT records a failure without leaving the destructor, so the steps below still run.
    EXPECT_EQ(runtime::PendingRequesterAnswers(), 0) << "scripted answers left untaken";
    runtime::SetRequesterFailureHandler(nullptr);
    runtime::StopRequesterScript();
    SetDatabaseFailureReporter(nullptr);
    if (nameKeys_)
        SetDatabaseTextLookup(nullptr);
}

const std::vector<runtime::RequesterCall>& ScriptedRequesters::calls() const
{
    return runtime::RecordedRequesterCalls();
}

}  // namespace testsupport
