// Files and folders on this system.
#include "platform/files.h"


#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kSiblingTempTries = 100;
constexpr size_t kCopyBufferSize = 1 << 16;

// Writes all `length` bytes of `data` to `fd`. Returns 1, or 0 on a write error.
int WriteAll(int fd, const char* data, size_t length)
{
    while (length > 0) {
        const ssize_t written = write(fd, data, length);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return 0;
        }
        data += written;
        length -= static_cast<size_t>(written);
    }
    return 1;
}

// Copies the whole file at `from` into the open file `out`. Returns 1, or 0.
int CopyInto(const std::string& from, int out)
{
    const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return 0;
    struct stat info {};
    int ok = fstat(in, &info) == 0 && S_ISREG(info.st_mode);
    std::vector<char> buffer(kCopyBufferSize);
    while (ok) {
        const ssize_t got = read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        ok = WriteAll(out, buffer.data(), static_cast<size_t>(got));
    }
    close(in);
    return ok;
}

// Copies the file at `from` to a new temporary file beside `to`, then renames that onto `to`.
// Returns 1, or 0 (`to` unchanged, the temporary file removed).
int CopyBesideAndReplace(const std::string& from, const std::string& to)
{
    const std::string temp = MakeSiblingTempFile(to);
    if (temp.empty())
        return 0;
    const int out = open(temp.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    int ok = out >= 0 && CopyInto(from, out);
    if (out >= 0) {
        ok = fsync(out) == 0 && ok;
        ok = close(out) == 0 && ok;
    }
    if (ok)
        ok = rename(temp.c_str(), to.c_str()) == 0;
    if (!ok)
        unlink(temp.c_str());
    return ok ? 1 : 0;
}

}  // namespace

std::int64_t FileSize(const std::string& path)
{
    struct stat info {};
    if (path.empty() || stat(path.c_str(), &info) != 0)
        return FileSizeMissing;
    if (S_ISDIR(info.st_mode))
        return FileSizeFolder;
    return static_cast<std::int64_t>(info.st_size);
}

int FileExists(const std::string& path)
{
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0 ? 1 : 0;
}

std::int64_t FileDate(const std::string& path)
{
    struct stat info {};
    if (path.empty() || stat(path.c_str(), &info) != 0)
        return -1;
    return static_cast<std::int64_t>(info.st_mtime);
}

int DeleteFile(const std::string& path)
{
    struct stat info {};
    if (path.empty() || lstat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
        return 0;
    return unlink(path.c_str()) == 0 ? 1 : 0;
}

int RenameFile(const std::string& from, const std::string& to)
{
    if (from.empty() || to.empty())
        return 0;
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 1;
    if (errno == EEXIST)
        return 0;
    if (errno == EINVAL || errno == ENOSYS) {
        // The file system cannot rename without replacing: a new link fails when `to` exists.
        if (link(from.c_str(), to.c_str()) != 0)
            return 0;
        unlink(from.c_str());
        return 1;
    }
    if (errno != EXDEV || FileExists(to))
        return 0;
    if (!CopyBesideAndReplace(from, to))
        return 0;
    unlink(from.c_str());
    return 1;
}

int ReplaceFile(const std::string& from, const std::string& to)
{
    if (from.empty() || to.empty())
        return 0;
    if (rename(from.c_str(), to.c_str()) == 0)
        return 1;
    if (errno != EXDEV || !CopyBesideAndReplace(from, to))
        return 0;
    unlink(from.c_str());
    return 1;
}

int CopyFile(const std::string& from, const std::string& to)
{
    if (from.empty() || to.empty())
        return 0;
    return CopyBesideAndReplace(from, to);
}

std::string MakeSiblingTempFile(const std::string& target)
{
    if (target.empty() || target.back() == '/')
        return std::string();
    static std::minstd_rand generator{std::random_device{}()};
    return CreateUniqueFile(
        [&](int) { return target + ".~" + std::to_string(generator() % 1000000) + ".tmp"; },
        kSiblingTempTries, 0666);
}

std::string CreateUniqueFile(const std::function<std::string(int attempt)>& nameFor, int tries, int mode)
{
    for (int attempt = 0; attempt < tries; ++attempt) {
        const std::string path = nameFor(attempt);
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            static_cast<mode_t>(mode));
        if (fd >= 0) {
            close(fd);
            return path;
        }
        if (errno != EEXIST)
            return std::string();
    }
    return std::string();
}

int CreateFolder(const std::string& path)
{
    if (path.empty())
        return 0;
    if (mkdir(path.c_str(), 0777) == 0)
        return 1;
    return errno == EEXIST && FileSize(path) == FileSizeFolder ? 1 : 0;
}

int ListFolder(const std::string& path, const std::string& pattern,
               std::vector<FolderEntry>& entries)
{
    entries.clear();
    DIR* folder = opendir(path.empty() ? "." : path.c_str());
    if (!folder)
        return -1;
    const std::string base = path.empty() || path.back() == '/' ? path : path + "/";
    const std::string match = pattern.empty() ? std::string("*") : pattern;
    while (const struct dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (fnmatch(match.c_str(), name.c_str(), FNM_CASEFOLD) != 0)
            continue;
        FolderEntry found;
        found.name = name;
        const std::int64_t size = FileSize(base + name);
        found.isFolder = size == FileSizeFolder ? 1 : 0;
        found.size = size > 0 ? size : 0;
        entries.push_back(found);
    }
    closedir(folder);
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return static_cast<int>(entries.size());
}

int IsSameFile(const std::string& a, const std::string& b)
{
    struct stat first {};
    struct stat second {};
    if (a.empty() || b.empty() || stat(a.c_str(), &first) != 0 || stat(b.c_str(), &second) != 0)
        return 0;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino ? 1 : 0;
}

}  // namespace platform
