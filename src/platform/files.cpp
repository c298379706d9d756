// Files and folders on this system.
#include "platform/files.h"


#include <algorithm>
#include <climits>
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
constexpr int kMaxLinkDepth = 40;


// Copies the file at `from` to a new temporary file beside `to`, then renames that onto `to`.
// Returns 1, or 0 (`to` unchanged, the temporary file removed).
int CopyBesideAndReplace(const std::string& from, const std::string& to)
{
    const std::string temp = MakeSiblingTempFile(to);
    if (temp.empty())
        return 0;
    const int out = open(temp.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    int ok = out >= 0 && CopyFileInto(from, out);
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

// The file that `path` names once every link on the way is followed (a file that may not exist
// yet when the last link points nowhere), or "" when the links run in a loop or cannot be read.
std::string FollowLinks(const std::string& path)
{
    std::string current = path;
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        struct stat info {};
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = readlink(current.c_str(), target.data(), target.size());
        if (length <= 0)
            return std::string();
        target.resize(static_cast<size_t>(length));
        if (target[0] != '/') {
            const auto slash = current.rfind('/');
            target = (slash == std::string::npos ? std::string() : current.substr(0, slash + 1)) + target;
        }
        current = target;
    }
    return std::string();
}

// The folder that holds the file at `path` ("." for a bare name).
std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// 1 when this process may write the file or folder `path` described by `info`: it has write
// permission and the mode grants writing to someone. The second rule makes a file or folder
// that nobody may write read-only for every user, the system administrator too.
int MayWrite(const std::string& path, const struct stat& info)
{
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// Writes `bytes` over the file at `target` itself: from its start, cut to their length, synced.
// Returns 1, or 0 when it cannot be opened or written.
int WriteInPlace(const std::string& target, const std::string& bytes)
{
    const int fd = open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return 0;
    int ok = WriteAllBytes(fd, bytes.data(), bytes.size());
    ok = ok && ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    return ok;
}

// Writes `bytes` into a new file beside `target` and renames it onto `target`. When `existing`
// describes the file there, the new file gets its mode, owner and group first. Returns 1; 0 when
// writing the new file failed (`target` unchanged); -1 when no new file with that mode and owner
// could be made or it could not take the place of `target` (`target` unchanged either way).
int ReplaceWithNewFile(const std::string& target, const std::string& bytes, const struct stat* existing)
{
    const mode_t mode = existing ? (existing->st_mode & 07777) : 0666;
    const std::string temp = MakeSiblingTempFile(target, static_cast<int>(mode));
    if (temp.empty())
        return -1;
    const int fd = open(temp.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    int made = fd >= 0;
    if (made && existing) {
        // A user who may not give a file away keeps the owner only of a file that is theirs.
        struct stat info {};
        made = (fchown(fd, existing->st_uid, existing->st_gid) == 0 || errno == EPERM) && fchmod(fd, mode) == 0 &&
               fstat(fd, &info) == 0 && info.st_uid == existing->st_uid && info.st_gid == existing->st_gid &&
               (info.st_mode & 07777) == mode;
    }
    int written = made && WriteAllBytes(fd, bytes.data(), bytes.size()) && fsync(fd) == 0;
    if (fd >= 0 && close(fd) != 0)
        written = 0;
    if (!made || !written) {
        unlink(temp.c_str());
        return made ? 0 : -1;
    }
    if (rename(temp.c_str(), target.c_str()) != 0) {
        unlink(temp.c_str());
        return -1;
    }
    return 1;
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

int IsRunnableFile(const std::string& path)
{
    struct stat info {};
    if (path.empty() || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0)
        return 0;
    return faccessat(AT_FDCWD, path.c_str(), X_OK, AT_EACCESS) == 0 ? 1 : 0;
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

std::string MakeSiblingTempFile(const std::string& target, int mode)
{
    if (target.empty() || target.back() == '/')
        return std::string();
    static std::minstd_rand generator{std::random_device{}()};
    return CreateUniqueFile(
        [&](int) { return target + ".~" + std::to_string(generator() % 1000000) + ".tmp"; },
        kSiblingTempTries, mode);
}

int WriteWholeFile(const std::string& path, const std::string& bytes)
{
    const std::string target = path.empty() ? std::string() : FollowLinks(path);
    if (target.empty())
        return WriteWholeFileFailed;
    struct stat info {};
    if (stat(target.c_str(), &info) != 0)
        return errno == ENOENT && ReplaceWithNewFile(target, bytes, nullptr) == 1 ? WriteWholeFileWritten
                                                                                  : WriteWholeFileFailed;
    if (!S_ISREG(info.st_mode))
        return WriteWholeFileFailed;
    if (!MayWrite(target, info))
        return WriteWholeFileReadOnly;
    const std::string folder = FolderOf(target);
    struct stat folderInfo {};
    if (info.st_nlink == 1 && stat(folder.c_str(), &folderInfo) == 0 && MayWrite(folder, folderInfo)) {
        const int replaced = ReplaceWithNewFile(target, bytes, &info);
        if (replaced >= 0)
            return replaced == 1 ? WriteWholeFileWritten : WriteWholeFileFailed;
    }
    return WriteInPlace(target, bytes) ? WriteWholeFileWritten : WriteWholeFileFailed;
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

int WriteAllBytes(int fd, const char* data, size_t length)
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

int CopyFileInto(const std::string& from, int out)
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
        ok = WriteAllBytes(out, buffer.data(), static_cast<size_t>(got));
    }
    close(in);
    return ok;
}

}  // namespace platform
