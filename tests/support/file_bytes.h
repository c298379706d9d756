// Whole files read and written by the tests, and a file kept and put back after a test.
#pragma once

#include <string>

namespace testsupport {

// The whole contents of the file at `path` ("" when it is missing or cannot be read).
std::string ReadBytes(const std::string& path);

// Writes `bytes` as the whole file at `path`, replacing it.
void WriteBytes(const std::string& path, const std::string& bytes);

// A lock of a path (a file or a folder) held while it lives: tests run in parallel processes that
// change the same file or folder (the settings file or the language folder of the test programs'
// folder) take their turns.
class PathLock {
public:
    explicit PathLock(const std::string& path);
    ~PathLock();
    PathLock(const PathLock&) = delete;
    PathLock& operator=(const PathLock&) = delete;

private:
    int lock_ = -1;
};

// Keeps the bytes of a file (or its absence) and puts them back when it ends, holding a lock of
// its path meanwhile.
class KeptFile {
public:
    explicit KeptFile(const std::string& path);
    ~KeptFile();
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;

private:
    PathLock lock_;
    std::string path_;
    std::string bytes_;
    bool existed_ = false;
};

}  // namespace testsupport
