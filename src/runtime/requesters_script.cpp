// Scripted answers for the requesters, used by tests: each requester takes the next queued
// answer and records what it was asked.
#include "runtime/requesters_script.h"

#include <cstdio>
#include <cstdlib>
#include <deque>

namespace runtime {

namespace {

// `isText` tells which of the two values was queued; the other one keeps its default. The queueing
// functions fill these fields by position, so their order matters.
struct ScriptedAnswer {
    bool isText = false;
    int number = 0;
    std::string text;
};

// `on` is the current state and `onByDefault` the one StopRequesterScript goes back to. `failure`
// takes precedence over `defaultFailure`, and both may be null.
struct RequesterScript {
    bool on = false;
    bool onByDefault = false;
    void (*defaultFailure)(const RequesterCall&) = nullptr;
    std::deque<ScriptedAnswer> answers;
    std::vector<RequesterCall> calls;
    void (*failure)(const RequesterCall&) = nullptr;
};

RequesterScript& Script()
{
    static RequesterScript script;
    return script;
}

void DefaultFailure(const RequesterCall& call)
{
    std::fprintf(stderr, "unscripted %s requester: title \"%s\", text \"%s\"\n", call.kind.c_str(),
                 call.title.c_str(), call.text.c_str());
    std::abort();
}

}  // namespace

void StartRequesterScript()
{
    RequesterScript& s = Script();
    s.on = true;
    s.answers.clear();
    s.calls.clear();
}

void StopRequesterScript()
{
    RequesterScript& s = Script();
    // Goes back to the default rather than to off. The failure handlers stay as they were set.
    s.on = s.onByDefault;
    s.answers.clear();
    s.calls.clear();
}

void ScriptRequesterAnswer(int messageResultOrColour)
{
    Script().answers.push_back({false, messageResultOrColour, {}});
}

void ScriptRequesterAnswer(const std::string& path)
{
    Script().answers.push_back({true, 0, path});
}

const std::vector<RequesterCall>& RecordedRequesterCalls()
{
    return Script().calls;
}

int PendingRequesterAnswers()
{
    return static_cast<int>(Script().answers.size());
}

void SetRequesterFailureHandler(void (*handler)(const RequesterCall& call))
{
    Script().failure = handler;
}

void SetRequesterScriptDefault(bool on, void (*failure)(const RequesterCall& call))
{
    RequesterScript& s = Script();
    s.onByDefault = on;
    s.defaultFailure = failure;
    s.on = on;
    s.answers.clear();
    s.calls.clear();
}

bool IsRequesterScripted()
{
    return Script().on;
}

// Fills both outputs whichever kind was queued: the number 6 also gives the text "6", and the text
// "12" also gives the number 12. A text that does not start with a number gives 0.
bool TakeScriptedAnswer(const RequesterCall& call, int& number, std::string& text)
{
    RequesterScript& s = Script();
    // Recorded before the queue is checked, so a call that finds no answer is listed too.
    s.calls.push_back(call);
    if (s.answers.empty()) {
        (s.failure ? s.failure : s.defaultFailure ? s.defaultFailure : DefaultFailure)(call);
        // Reached only when the handler returns, which DefaultFailure does not. `number` and
        // `text` are left untouched.
        return false;
    }
    // A copy, because pop_front destroys the element.
    const ScriptedAnswer answer = s.answers.front();
    s.answers.pop_front();
    if (answer.isText) {
        text = answer.text;
        number = std::atoi(answer.text.c_str());
    } else {
        number = answer.number;
        text = std::to_string(answer.number);
    }
    return true;
}

}  // namespace runtime
