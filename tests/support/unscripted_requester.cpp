// A requester that came unasked fails the test.
#include "support/unscripted_requester.h"

#include <gtest/gtest.h>

namespace testsupport {

void FailOnUnscriptedRequester(const runtime::RequesterCall& call)
{
    ADD_FAILURE() << "unscripted " << call.kind << " requester: " << call.title << " / " << call.text;
}

}  // namespace testsupport
