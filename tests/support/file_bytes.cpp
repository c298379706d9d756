// Reading and writing whole files in binary mode.
#include "support/file_bytes.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <system_error>

namespace testsupport {

// Reads and writes whole files and makes processes that use the same path wait for each other.
// KeptFile declares its PathLock first, so the lock is taken before the old bytes are read and
// released only after they are put back.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

PathLock::PathLock(const std::string& path)
{
    // Spellings such as a/../b and b give the same key and so share one lock file.
    const std::string key = std::filesystem::absolute(path).lexically_normal().string();
    const std::string lockPath = std::filesystem::temp_directory_path() /
                                 ("florivane-kept-" + std::to_string(std::hash<std::string>{}(key)) + ".lock");
    lock_ = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock_ >= 0)
        flock(lock_, LOCK_EX);
}

PathLock::~PathLock()
{
    // Closing the descriptor releases the lock; the lock file itself stays.
    if (lock_ >= 0)
        close(lock_);
}

KeptFile::KeptFile(const std::string& path) : lock_(path), path_(path)
{
    existed_ = std::filesystem::exists(path_);
    if (existed_)
        bytes_ = ReadBytes(path_);
}

KeptFile::~KeptFile()
{
    // With an error code, remove does not throw out of the destructor.
    std::error_code ignored;
    if (existed_)
        WriteBytes(path_, bytes_);
    else
        std::filesystem::remove(path_, ignored);
}

}  // namespace testsupport
