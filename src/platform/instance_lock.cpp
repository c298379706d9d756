// Single-instance lock through flock on a lock file.
#include "platform/instance_lock.h"

#include "platform/temp_files.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The folder for lock files, ending in "/": $XDG_RUNTIME_DIR when usable, else the private
// temporary folder; "" when neither is.
std::string LockFolder()
{
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    if (runtimeDir && runtimeDir[0] == '/') {
        struct stat info {};
        if (stat(runtimeDir, &info) == 0 && S_ISDIR(info.st_mode)) {
            std::string folder = runtimeDir;
            if (folder.back() != '/')
                folder += '/';
            return folder;
        }
    }
    return TempFolder();
}

}  // namespace

std::string InstanceLockPath(const std::string& name)
{
    const std::string folder = LockFolder();
    if (folder.empty())
        return std::string();
    std::string fileName = name;
    for (char& c : fileName)
        if (c == '/')
            c = '_';
    return folder + fileName + ".lock";
}

int AcquireInstanceLock(const std::string& name)
{
    const std::string path = InstanceLockPath(name);
    if (path.empty())
        return InstanceLockUnavailable;
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return InstanceLockUnavailable;
    // Handles are above 0, so a closed standard input can never make a handle of 0.
    if (fd == 0) {
        const int moved = fcntl(fd, F_DUPFD_CLOEXEC, 3);
        close(fd);
        if (moved < 0)
            return InstanceLockUnavailable;
        fd = moved;
    }
    int result = 0;
    do {
        result = flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0)
        return fd;
    const int error = errno;
    close(fd);
    return error == EWOULDBLOCK ? InstanceLockHeldElsewhere : InstanceLockUnavailable;
}

int ReleaseInstanceLock(int handle)
{
    if (handle <= 0)
        return 0;
    flock(handle, LOCK_UN);
    return close(handle) == 0 ? 1 : 0;
}

}  // namespace platform
