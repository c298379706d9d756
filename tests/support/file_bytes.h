// Whole files read and written by the tests, and a file kept and put back after a test.
#pragma once

#include <string>

namespace testsupport {

// The whole contents of the file at `path` ("" when it is missing or cannot be read).
std::string ReadBytes(const std::string& path);

// Writes `bytes` as the whole file at `path`, replacing it.
void WriteBytes(const std::string& path, const std::string& bytes);

// Keeps the bytes of a file (or its absence) and puts them back when it ends. While it lives it
// holds a lock of that path, so tests run in parallel processes that change the same file (the
// settings file of the test programs' folder) take their turns.
class KeptFile {
public:
    explicit KeptFile(const std::string& path);
    ~KeptFile();
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;

private:
    std::string path_;
    std::string bytes_;
    bool existed_ = false;
    int lock_ = -1;
};

}  // namespace testsupport
