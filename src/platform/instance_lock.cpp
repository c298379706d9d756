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

// The lock file of instance `name` in `folder` (ending in "/"): its name is `name` with "/"
// turned into "_", + ".lock". "" when `folder` is "".
std::string LockPathIn(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return std::string();
    std::string fileName = name;
    for (char& c : fileName)
        if (c == '/')
            c = '_';
    return folder + fileName + ".lock";
}

// Opens (making it when needed, never through a link) the lock file at `path` and locks it
// without waiting. Returns its handle above 0, InstanceLockHeldElsewhere when another holder has
// it, or InstanceLockUnavailable when it cannot be opened as a plain file or locked.
int LockFile(const std::string& path)
{
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return InstanceLockUnavailable;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return InstanceLockUnavailable;
    }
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

}  // namespace

std::string InstanceLockPath(const std::string& name)
{
    return LockPathIn(LockFolder(), name);
}

int AcquireInstanceLock(const std::string& name)
{
    const std::string path = InstanceLockPath(name);
    const int handle = path.empty() ? InstanceLockUnavailable : LockFile(path);
    if (handle != InstanceLockUnavailable)
        return handle;
    const std::string fallback = LockPathIn(TempFolder(), name);
    if (fallback.empty() || fallback == path)
        return InstanceLockUnavailable;
    return LockFile(fallback);
}

int ReleaseInstanceLock(int handle)
{
    if (handle <= 0)
        return 0;
    flock(handle, LOCK_UN);
    return close(handle) == 0 ? 1 : 0;
}

}  // namespace platform
