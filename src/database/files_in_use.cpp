// The registry of files in use beside the open database files.
#include "database/files_in_use.h"

#include "database/database_connections.h"
#include "platform/file_paths.h"
#include "platform/files.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<std::string> registeredFiles;

}  // namespace

void RegisterFileInUse(const std::string& path)
{
    if (path.empty() || std::find(registeredFiles.begin(), registeredFiles.end(), path) != registeredFiles.end())
        return;
    registeredFiles.push_back(path);
}

void ForgetFileInUse(const std::string& path)
{
    registeredFiles.erase(std::remove(registeredFiles.begin(), registeredFiles.end(), path), registeredFiles.end());
}

int IsFileInUse(const std::string& path)
{
    if (IsOpenDatabaseFile(path))
        return 1;
    for (const std::string& file : registeredFiles)
        if (platform::IsSameFile(platform::ResolveProgramPath(path), platform::ResolveProgramPath(file)))
            return 1;
    return 0;
}
