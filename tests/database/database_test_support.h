// Shared helpers of the database tests: a private scratch folder, file bytes, the sqlite3 command
// line, scripted requesters that fail the test when a message comes unasked, and a text lookup
// that names the group and key of every message text.
#pragma once

#include "database/database_texts.h"
#include "runtime/requesters.h"

#include <gtest/gtest.h>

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

// Turns the requester script on for a test (with a failure handler that fails the test) and the
// key-naming text lookup; turns both off again.
class ScriptedRequesters {
public:
    ScriptedRequesters();
    ~ScriptedRequesters();
    const std::vector<runtime::RequesterCall>& calls() const;
};

}  // namespace dbtest
