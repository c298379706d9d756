// Shared helpers of the database and frame tests (header only): a private scratch folder, file bytes, the sqlite3 command
// line, scripted requesters that fail the test when a message comes unasked, and a text lookup
// that names the group and key of every message text.
#pragma once

#include "database/database_texts.h"
#include "runtime/requesters.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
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

// Turns the requester script on for a test (with a failure handler that fails the test) and,
// unless `nameKeys` is false, the key-naming text lookup of the database code; turns both off
// again and checks that every scripted answer was taken.
class ScriptedRequesters {
public:
    explicit ScriptedRequesters(bool nameKeys = true);
    ~ScriptedRequesters();
    const std::vector<runtime::RequesterCall>& calls() const;

private:
    bool nameKeys_;
};

// ---- definitions ----


inline void FailOnUnscriptedRequester(const runtime::RequesterCall& call)
{
    ADD_FAILURE() << "unscripted " << call.kind << " requester: " << call.title << " / " << call.text;
}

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

inline ScriptedRequesters::ScriptedRequesters(bool nameKeys) : nameKeys_(nameKeys)
{
    runtime::StartRequesterScript();
    runtime::SetRequesterFailureHandler(FailOnUnscriptedRequester);
    if (nameKeys_)
        SetDatabaseTextLookup(KeyNameLookup);
}

inline ScriptedRequesters::~ScriptedRequesters()
{
    EXPECT_EQ(runtime::PendingRequesterAnswers(), 0) << "scripted answers left untaken";
    runtime::SetRequesterFailureHandler(nullptr);
    runtime::StopRequesterScript();
    if (nameKeys_)
        SetDatabaseTextLookup(nullptr);
}

inline const std::vector<runtime::RequesterCall>& ScriptedRequesters::calls() const
{
    return runtime::RecordedRequesterCalls();
}

}  // namespace dbtest
