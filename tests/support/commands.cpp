// Shell commands through popen.
#include "support/commands.h"

#include <cstdio>

namespace testsupport {

// Runs shell command lines and returns what they print. The exit status is dropped, so callers can
// judge a command only by its output.
std::string RunCommand(const std::string& command)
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

std::string ShellQuote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text) {
        // Closes the quotes, adds an escaped quote and reopens them: it's becomes 'it'\''s'.
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

std::string Sqlite3(const std::string& file, const std::string& sql)
{
    // popen reads standard output only, so errors are sent there too.
    return RunCommand("sqlite3 " + ShellQuote(file) + " " + ShellQuote(sql) + " 2>&1");
}

}  // namespace testsupport
