// Scripted requesters for the tests: every message, file or colour requester takes its answer
// from a script the test sets up, and one that comes unasked fails the test instead of blocking.
#pragma once

#include "runtime/requesters.h"

#include <string>
#include <vector>

namespace testsupport {

// Fails the running test, naming the kind, title and text of the requester that came unasked.
void FailOnUnscriptedRequester(const runtime::RequesterCall& call);

// "group/key": the text lookup the tests give the database code, so that its message texts name
// the group and key they show.
std::string KeyNameLookup(const std::string& group, const std::string& key);

// Turns the requester script on for a test (failing the test on an unscripted requester) and,
// unless `nameKeys` is false, the key-naming text lookup of the database code; turns both off
// again when it ends and checks that every scripted answer was taken.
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
