// A second process that holds a database file: the sqlite3 command line keeping its connection,
// with whatever lock its statements took, while the test goes on.
#pragma once

#include <cstdio>
#include <string>

namespace testsupport {

// Runs `sql` on `file` (for example "BEGIN EXCLUSIVE;") in the sqlite3 command line and keeps
// its connection until it is released or destroyed. The constructor returns once the statements
// have run; a sqlite3 that cannot start or does not run them fails the test.
class SqliteLockHolder {
public:
    SqliteLockHolder(const std::string& file, const std::string& sql);
    ~SqliteLockHolder();
    SqliteLockHolder(const SqliteLockHolder&) = delete;
    SqliteLockHolder& operator=(const SqliteLockHolder&) = delete;

    // Hands more input to sqlite3 without waiting for it to run.
    void send(const std::string& sql);

    // Ends the process, which frees the file; waits until it has ended.
    void release();

private:
    FILE* input_ = nullptr;
};

}  // namespace testsupport
