// The scripted-requester default of the test programs, and their main.
#include "support/test_environment.h"

#include "runtime/requesters.h"
#include "support/unscripted_requester.h"

#include <gtest/gtest.h>

namespace testsupport {

namespace {

// Starts every test from the default: scripting on, no answers, no calls, the failing handler.
class ScriptedDefaultEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        runtime::SetRequesterFailureHandler(nullptr);
        UseScriptedRequestersByDefault();
    }
};

}  // namespace

void UseScriptedRequestersByDefault()
{
    runtime::SetRequesterScriptDefault(true, FailOnUnscriptedRequester);
}

RealDialogs::RealDialogs()
{
    runtime::SetRequesterScriptDefault(false, nullptr);
}

RealDialogs::~RealDialogs()
{
    UseScriptedRequestersByDefault();
}

}  // namespace testsupport

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::ScriptedDefaultEachTest);
    testsupport::UseScriptedRequestersByDefault();
    return RUN_ALL_TESTS();
}
