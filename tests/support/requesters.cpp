// The requester script scope of the tests.
#include "support/requesters.h"

#include "database/database_texts.h"

#include <gtest/gtest.h>

namespace testsupport {

void FailOnUnscriptedRequester(const runtime::RequesterCall& call)
{
    ADD_FAILURE() << "unscripted " << call.kind << " requester: " << call.title << " / " << call.text;
}

std::string KeyNameLookup(const std::string& group, const std::string& key)
{
    return group + "/" + key;
}

ScriptedRequesters::ScriptedRequesters(bool nameKeys) : nameKeys_(nameKeys)
{
    runtime::StartRequesterScript();
    runtime::SetRequesterFailureHandler(FailOnUnscriptedRequester);
    if (nameKeys_)
        SetDatabaseTextLookup(KeyNameLookup);
}

ScriptedRequesters::~ScriptedRequesters()
{
    EXPECT_EQ(runtime::PendingRequesterAnswers(), 0) << "scripted answers left untaken";
    runtime::SetRequesterFailureHandler(nullptr);
    runtime::StopRequesterScript();
    if (nameKeys_)
        SetDatabaseTextLookup(nullptr);
}

const std::vector<runtime::RequesterCall>& ScriptedRequesters::calls() const
{
    return runtime::RecordedRequesterCalls();
}

}  // namespace testsupport
