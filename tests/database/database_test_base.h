// Shared helpers of the database tests (header only), without any window code: a private scratch
// folder, file bytes, the sqlite3 command line, a text lookup that names the group and key of
// every message text, and a scripted reporter of the database code's messages that fails the
// test when a message comes unasked.
#pragma once

#include "database/database_messages.h"
#include "database/database_texts.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace dbtest {

// A new empty folder under the system's temporary folder, removed with its files at the end.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};

// Whole contents of a file ("" when missing); writing one.
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

// Output of a shell command (stdout), run with /bin/sh.
std::string RunCommand(const std::string& command);

// Output of the sqlite3 command line on `file` for `sql` (one value per line, "|" between columns).
std::string Sqlite3(const std::string& file, const std::string& sql);

// A shell-quoted form of `text`.
std::string ShellQuote(const std::string& text);

// "group/key": the text lookup the tests register, so message texts name what they show.
std::string KeyNameLookup(const std::string& group, const std::string& key);

// A second process, the sqlite3 command line, that runs `sql` on `file` (for example
// "BEGIN EXCLUSIVE;") and keeps its connection, with whatever lock that took, until it is
// released or destroyed. The constructor returns once the statements have run.
class SqliteLockHolder {
public:
    SqliteLockHolder(const std::string& file, const std::string& sql);
    ~SqliteLockHolder();
    // Hands more input to sqlite3 without waiting for it to run.
    void send(const std::string& sql);
    // Ends the process, which frees the file; waits until it has ended.
    void release();

private:
    FILE* input_ = nullptr;
};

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
    // Adds `answer` for the next message.
    void answer(int answer);
    const std::vector<DatabaseMessageCall>& calls() const;
};

// ---- definitions ----

inline ScratchFolder::ScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "dbtest-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        ADD_FAILURE() << "cannot make a scratch folder";
    path_ = pattern + "/";
}

inline ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string RunCommand(const std::string& command)
{
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t got;
        while ((got = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
            output.append(buffer, got);
        pclose(pipe);
    }
    return output;
}

inline std::string ShellQuote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

inline std::string Sqlite3(const std::string& file, const std::string& sql)
{
    return RunCommand("sqlite3 " + ShellQuote(file) + " " + ShellQuote(sql) + " 2>&1");
}

inline std::string KeyNameLookup(const std::string& group, const std::string& key)
{
    return group + "/" + key;
}

inline SqliteLockHolder::SqliteLockHolder(const std::string& file, const std::string& sql)
{
    char pattern[] = "/tmp/dbtest-lock-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0) {
        ADD_FAILURE() << "cannot make the marker file of a lock holder";
        return;
    }
    close(fd);
    std::remove(pattern);
    const std::string marker = pattern;
    input_ = popen(("sqlite3 " + ShellQuote(file) + " >/dev/null 2>&1").c_str(), "w");
    if (!input_) {
        ADD_FAILURE() << "cannot start sqlite3";
        return;
    }
    std::fputs((sql + "\n.shell touch " + ShellQuote(marker) + "\n").c_str(), input_);
    std::fflush(input_);
    // Waits until the marker shows that sqlite3 has run the statements (at most a minute).
    for (int tries = 0; tries < 6000 && !std::filesystem::exists(marker); ++tries)
        usleep(10000);
    if (!std::filesystem::exists(marker))
        ADD_FAILURE() << "sqlite3 did not run: " << sql;
    std::remove(marker.c_str());
}

inline SqliteLockHolder::~SqliteLockHolder()
{
    release();
}

inline void SqliteLockHolder::send(const std::string& sql)
{
    if (!input_)
        return;
    std::fputs((sql + "\n").c_str(), input_);
    std::fflush(input_);
}

inline void SqliteLockHolder::release()
{
    if (input_)
        pclose(input_);
    input_ = nullptr;
}

inline std::deque<int>& ScriptedMessageAnswers()
{
    static std::deque<int> answers;
    return answers;
}

inline std::vector<DatabaseMessageCall>& RecordedMessageCalls()
{
    static std::vector<DatabaseMessageCall> calls;
    return calls;
}

inline int RecordDatabaseMessage(int kind, const std::string& title, const std::string& text)
{
    RecordedMessageCalls().push_back({kind, title, text});
    if (ScriptedMessageAnswers().empty()) {
        ADD_FAILURE() << "unscripted database message: " << title << " / " << text;
        return 0;
    }
    const int answer = ScriptedMessageAnswers().front();
    ScriptedMessageAnswers().pop_front();
    return answer;
}

inline ScriptedDatabaseMessages::ScriptedDatabaseMessages()
{
    ScriptedMessageAnswers().clear();
    RecordedMessageCalls().clear();
    SetDatabaseFailureReporter(RecordDatabaseMessage);
    SetDatabaseTextLookup(KeyNameLookup);
}

inline ScriptedDatabaseMessages::~ScriptedDatabaseMessages()
{
    EXPECT_TRUE(ScriptedMessageAnswers().empty()) << "scripted answers left untaken";
    SetDatabaseFailureReporter(nullptr);
    SetDatabaseTextLookup(nullptr);
}

inline void ScriptedDatabaseMessages::answer(int answer)
{
    ScriptedMessageAnswers().push_back(answer);
}

inline const std::vector<DatabaseMessageCall>& ScriptedDatabaseMessages::calls() const
{
    return RecordedMessageCalls();
}

}  // namespace dbtest
