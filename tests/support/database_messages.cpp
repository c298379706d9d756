// The scripted reporter of the database code's messages.
#include "support/database_messages.h"

#include "database/database_messages.h"
#include "database/database_texts.h"

#include <gtest/gtest.h>

#include <deque>

namespace testsupport {

namespace {

// Answers the database code's messages from a script in place of a user. Creating a
// ScriptedDatabaseMessages empties the script and the record and installs both hooks; each message
// is then recorded and takes the answer at the front. Script and record are static and shared, so
// a second object made while one is alive would clear the first one's.
std::deque<int>& ScriptedAnswers()
{
    static std::deque<int> answers;
    return answers;
}

std::vector<DatabaseMessageCall>& RecordedCalls()
{
    static std::vector<DatabaseMessageCall> calls;
    return calls;
}

// Records one message and returns the next scripted answer; with none left, fails the test and
// answers 0 (No).
int RecordDatabaseMessage(int kind, const std::string& title, const std::string& text)
{
    // Recorded before the script is checked, so an unscripted message shows up in calls() as well.
    RecordedCalls().push_back({kind, title, text});
    if (ScriptedAnswers().empty()) {
        ADD_FAILURE() << "unscripted database message: " << title << " / " << text;
        return 0;
    }
    const int answer = ScriptedAnswers().front();
    ScriptedAnswers().pop_front();
    return answer;
}

}  // namespace

std::string KeyNameLookup(const std::string& group, const std::string& key)
{
    return group + "/" + key;
}

ScriptedDatabaseMessages::ScriptedDatabaseMessages()
{
    ScriptedAnswers().clear();
    RecordedCalls().clear();
    SetDatabaseFailureReporter(RecordDatabaseMessage);
    SetDatabaseTextLookup(KeyNameLookup);
}

ScriptedDatabaseMessages::~ScriptedDatabaseMessages()
{
    // A non-fatal check, so the hooks below are still removed when answers are left.
    EXPECT_TRUE(ScriptedAnswers().empty()) << "scripted answers left untaken";
    SetDatabaseFailureReporter(nullptr);
    SetDatabaseTextLookup(nullptr);
}

void ScriptedDatabaseMessages::answer(int answer)
{
    ScriptedAnswers().push_back(answer);
}

const std::vector<DatabaseMessageCall>& ScriptedDatabaseMessages::calls() const
{
    return RecordedCalls();
}

}  // namespace testsupport
