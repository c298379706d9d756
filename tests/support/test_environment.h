// The environment of every test program that reaches the runtime: requesters are scripted by
// default, so a message, file, path, colour or print requester that no test scripted fails the
// running test at once, naming its text, instead of waiting for a person.
#pragma once

namespace testsupport {

// Shows real dialogs (no script) while it lives, for a test that drives a real dialog itself;
// the scripted default comes back when it ends.
class RealDialogs {
public:
    RealDialogs();
    ~RealDialogs();
    RealDialogs(const RealDialogs&) = delete;
    RealDialogs& operator=(const RealDialogs&) = delete;
};

// Turns the scripted default on: what the test programs' main does before any test runs.
void UseScriptedRequestersByDefault();

}  // namespace testsupport
