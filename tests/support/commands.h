// Shell commands run by the tests, among them the sqlite3 command line on a database file.
#pragma once

#include <string>

namespace testsupport {

// The standard output of a shell command run with /bin/sh ("" when it cannot be started).
std::string RunCommand(const std::string& command);

// `text` quoted for the shell, so that it reaches a command as one word, unchanged.
std::string ShellQuote(const std::string& text);

// The output of the sqlite3 command line on `file` for `sql` (one row a line, "|" between
// columns), with its error messages.
std::string Sqlite3(const std::string& file, const std::string& sql);

}  // namespace testsupport
