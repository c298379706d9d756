// The registry of files in use beside the open database files.
#include "database/files_in_use.h"

#include "database/database_connections.h"
#include "platform/file_paths.h"
#include "platform/files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace {

// Answers whether a file is in use, by this program or by another process. For this program it
// joins the open database connections with the paths kept in this list; for others it walks the
// open descriptors listed under /proc. Paths are stored as given and resolved only when compared.
std::vector<std::string> registeredFiles;

}  // namespace

// Duplicates are found by exact text, so two spellings of one file are kept as two entries.
void RegisterFileInUse(const std::string& path)
{
    if (path.empty() || std::find(registeredFiles.begin(), registeredFiles.end(), path) != registeredFiles.end())
        return;
    registeredFiles.push_back(path);
}

void ForgetFileInUse(const std::string& path)
{
    // Matches the exact text too, so the path must be spelled as it was registered.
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

namespace {

// 1 when process `pid` has an open file descriptor on the file with `device` and `inode`.
int ProcessHoldsFile(const std::string& pid, dev_t device, ino_t inode)
{
    const std::string folder = "/proc/" + pid + "/fd/";
    DIR* descriptors = opendir(folder.c_str());
    if (!descriptors)
        return 0;
    int holds = 0;
    while (const dirent* entry = readdir(descriptors)) {
        struct stat target {};
        // stat follows the descriptor's link to the open file itself, so a match holds under
        // whatever name the process opened it.
        if (entry->d_name[0] != '.' && stat((folder + entry->d_name).c_str(), &target) == 0 &&
            target.st_dev == device && target.st_ino == inode) {
            holds = 1;
            break;
        }
    }
    closedir(descriptors);
    return holds;
}

}  // namespace

int IsFileOpenInAnotherProcess(const std::string& path)
{
    struct stat file {};
    if (stat(platform::ResolveProgramPath(path).c_str(), &file) != 0)
        return 0;
    DIR* processes = opendir("/proc");
    if (!processes)
        return 0;
    const std::string self = std::to_string(getpid());
    int open = 0;
    while (const dirent* entry = readdir(processes)) {
        const std::string pid = entry->d_name;
        // Only all-digit names are processes. This also skips "/proc/self", which would lead back
        // to this process.
        if (pid == self || !std::all_of(pid.begin(), pid.end(), [](unsigned char c) { return std::isdigit(c); }))
            continue;
        if (ProcessHoldsFile(pid, file.st_dev, file.st_ino)) {
            open = 1;
            break;
        }
    }
    closedir(processes);
    return open;
}
