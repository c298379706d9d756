// The sqlite3 command line as a second process holding a file.
#include "support/sqlite_lock_holder.h"

#include "support/commands.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace testsupport {

SqliteLockHolder::SqliteLockHolder(const std::string& file, const std::string& sql)
{
    char pattern[] = "/tmp/florivane-test-lock-XXXXXX";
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

SqliteLockHolder::~SqliteLockHolder()
{
    release();
}

void SqliteLockHolder::send(const std::string& sql)
{
    if (!input_)
        return;
    std::fputs((sql + "\n").c_str(), input_);
    std::fflush(input_);
}

void SqliteLockHolder::release()
{
    if (input_)
        pclose(input_);
    input_ = nullptr;
}

}  // namespace testsupport
