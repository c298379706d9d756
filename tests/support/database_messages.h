// Scripted messages of the database code for the tests that run without any window: every
// message is recorded and answered from a script, and one that comes unasked fails the test; and
// the text lookup that names the group and key of every message text.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// "group/key": the text lookup the tests give the database code, so that its message texts name
// the group and key they show.
std::string KeyNameLookup(const std::string& group, const std::string& key);

// One message of the database code as the scripted reporter received it.
struct DatabaseMessageCall {
    int kind;
    std::string title;
    std::string text;
};

// Installs a reporter of the database code's messages that records each message and answers it
// from a script (1 Yes, 0 No or OK; a message with no scripted answer fails the test), and the
// key-naming text lookup; removes both again and checks that every scripted answer was taken.
class ScriptedDatabaseMessages {
public:
    ScriptedDatabaseMessages();
    ~ScriptedDatabaseMessages();
    ScriptedDatabaseMessages(const ScriptedDatabaseMessages&) = delete;
    ScriptedDatabaseMessages& operator=(const ScriptedDatabaseMessages&) = delete;

    // Adds `answer` for the next message.
    void answer(int answer);

    // The messages so far, in order.
    const std::vector<DatabaseMessageCall>& calls() const;
};

}  // namespace testsupport
