// Reading and writing whole files in binary mode.
#include "support/file_bytes.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace testsupport {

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

KeptFile::KeptFile(const std::string& path) : path_(path)
{
    existed_ = std::filesystem::exists(path_);
    if (existed_)
        bytes_ = ReadBytes(path_);
}

KeptFile::~KeptFile()
{
    std::error_code ignored;
    if (existed_)
        WriteBytes(path_, bytes_);
    else
        std::filesystem::remove(path_, ignored);
}

}  // namespace testsupport
