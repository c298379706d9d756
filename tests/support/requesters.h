// Scripted requesters for the tests: every message, file or colour requester takes its answer
// from a script the test sets up, and one that comes unasked fails the test instead of blocking.
// The database code's messages come to the same requesters, through the frame's message boxes.
#pragma once

#include "runtime/requesters.h"
#include "support/unscripted_requester.h"

#include <vector>

namespace testsupport {

// Turns the requester script on for a test (failing the test on an unscripted requester),
// installs the frame's reporter of database messages and, unless `nameKeys` is false, the
// key-naming text lookup of the database code; turns them off again when it ends and checks that
// every scripted answer was taken.
class ScriptedRequesters {
public:
    explicit ScriptedRequesters(bool nameKeys = true);
    ~ScriptedRequesters();
    ScriptedRequesters(const ScriptedRequesters&) = delete;
    ScriptedRequesters& operator=(const ScriptedRequesters&) = delete;

    // What the requesters were asked so far, in order.
    const std::vector<runtime::RequesterCall>& calls() const;

private:
    bool nameKeys_;
};

}  // namespace testsupport
