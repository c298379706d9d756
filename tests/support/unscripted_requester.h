// The failure handler of the requester script in the tests.
#pragma once

#include "runtime/requesters.h"

namespace testsupport {

// Fails the running test, naming the kind, title and text of the requester that came unasked.
void FailOnUnscriptedRequester(const runtime::RequesterCall& call);

}  // namespace testsupport
