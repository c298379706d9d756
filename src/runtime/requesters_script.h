// Inside the runtime: how a requester takes its scripted answer.
#pragma once

#include "runtime/requesters.h"

namespace runtime {

// Records `call` and takes the next scripted answer into `number` and `text`. Returns false
// (after calling the failure handler) when no answer is left.
bool TakeScriptedAnswer(const RequesterCall& call, int& number, std::string& text);

}  // namespace runtime
