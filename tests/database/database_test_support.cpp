// Shared helpers of the database tests.
#include "database_test_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace dbtest {

namespace {

// This records a failure but does not end the test, so the code under test runs on and later
// checks still report.
void FailOnUnscriptedRequester(const runtime::RequesterCall& call)
{
    ADD_FAILURE() << "unscripted " << call.kind << " requester: " << call.title << " / " << call.text;
}

}  // namespace

ScratchFolder::ScratchFolder()
{
    // mkdtemp overwrites the six X characters in place with a unique ending, so the pattern has to
    // be a writable string. The slash added afterwards lets file names be joined on directly.
    std::string pattern = (std::filesystem::temp_directory_path() / "dbtest-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        ADD_FAILURE() << "cannot make a scratch folder";
    path_ = pattern + "/";
}

ScratchFolder::~ScratchFolder()
{
    // The overload with an error code does not throw, which matters in a destructor; a folder that
    // cannot be removed is simply left.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadBytes(const std::string& path)
{
    // Binary mode keeps line ends and zero bytes as they are. A missing file gives an empty
    // string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string RunCommand(const std::string& command)
{
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t got;
        // The byte count is passed on to append, so zero bytes in the output are kept.
        while ((got = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
            output.append(buffer, got);
        pclose(pipe);
    }
    return output;
}

std::string ShellQuote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text) {
        // A quote cannot stand inside single quotes, so the quoting is closed, an escaped quote
        // added and the quoting reopened: it's becomes 'it'\''s'.
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

std::string Sqlite3(const std::string& file, const std::string& sql)
{
    return RunCommand("sqlite3 " + ShellQuote(file) + " " + ShellQuote(sql) + " 2>&1");
}

std::string KeyNameLookup(const std::string& group, const std::string& key)
{
    return group + "/" + key;
}

ScriptedRequesters::ScriptedRequesters()
{
    runtime::StartRequesterScript();
    runtime::SetRequesterFailureHandler(FailOnUnscriptedRequester);
    SetDatabaseTextLookup(KeyNameLookup);
}

ScriptedRequesters::~ScriptedRequesters()
{
    // The untaken answers are counted while the script is still on, before the calls below turn it
    // off.
    EXPECT_EQ(runtime::PendingRequesterAnswers(), 0) << "scripted answers left untaken";
    runtime::SetRequesterFailureHandler(nullptr);
    runtime::StopRequesterScript();
    SetDatabaseTextLookup(nullptr);
}

const std::vector<runtime::RequesterCall>& ScriptedRequesters::calls() const
{
    return runtime::RecordedRequesterCalls();
}

}  // namespace dbtest
