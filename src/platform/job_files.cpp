// Files of long jobs (see job_files.h). Called by the extract and the HTML report.
#include "platform/job_files.h"

#include "platform/files.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// Creates, locks, recognises and fills the temporary files a job keeps beside its target until
// they are put in place. A running job is told from a killed one by flock alone: the creator keeps
// the descriptor in its JobTempFile, and the search for leftovers probes each matching name with a
// lock attempt of its own. Names are built from the constants below and taken apart by the same
// ones, so both sides must change together. Writing can skip the sync per file; a job that does so
// calls SyncFileSystemOf before relying on the data being on disk.
constexpr int kJobTempTries = 100;
constexpr int kJobTempDigits = 6;
const char* const kTempMark = ".~";
const char* const kTempEnd = ".tmp";

// The random digits of a temporary name.
std::string RandomDigits()
{
    // Seeded once per process, so successive calls continue one sequence.
    static std::minstd_rand generator{std::random_device{}()};
    std::string digits = std::to_string(generator() % 1000000);
    // Pads with zeros to exactly six digits, as IsJobTempFileName expects: 42 becomes "000042".
    // The remainder is below 1000000, so the subtraction can't go below zero.
    return std::string(kJobTempDigits - digits.size(), '0') + digits;
}

// Opens the existing file at `path` for writing from its start, cut to nothing, never through a
// link. Returns the descriptor or -1.
// Asks the kernel to start writing the dirty pages of `fd` to the disk, without waiting for
// them (a hint: a file system that cannot do it writes them at the next sync).
void StartWriteback(int fd)
{
    // Offset 0 with length 0 covers the file to its end. The result is ignored because nothing
    // depends on this hint; it doesn't replace a sync.
    sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
}

int OpenForWriting(const std::string& path)
{
    // Without O_CREAT a missing file is an error, so the caller must have created it first.
    return open(path.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
}

}  // namespace

JobTempFile CreateJobTempFile(const std::string& target, const std::string& tag, int lock)
{
    JobTempFile file;
    if (target.empty() || target.back() == '/')
        return file;
    // The attempt number is ignored since each call draws new digits, which gives a taken name a
    // different successor.
    file.path = CreateUniqueFile([&](int) { return target + kTempMark + tag + RandomDigits() + kTempEnd; },
                                 kJobTempTries, 0666);
    if (!file.path.empty() && lock && !LockJobTempFile(file)) {
        // A file that can't be locked is removed again, so the caller gets either a locked file or
        // an empty path.
        unlink(file.path.c_str());
        file.path.clear();
    }
    return file;
}

int LockJobTempFile(JobTempFile& file)
{
    // Opening the file again would give a second open file whose flock conflicts with the first,
    // even within this process.
    if (file.lockDescriptor >= 0)
        return 1;
    const int fd = open(file.path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return 0;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return 0;
    }
    // The lock lasts as long as this descriptor stays open, so it is kept rather than closed.
    file.lockDescriptor = fd;
    return 1;
}

void ReleaseJobTempFile(JobTempFile& file)
{
    if (file.lockDescriptor >= 0)
        close(file.lockDescriptor);
    // Resetting to -1 makes a second release harmless and lets the file be locked again.
    file.lockDescriptor = -1;
}

int IsJobTempFileName(const std::string& name, const std::string& tag, const std::string& targetName)
{
    const std::string prefix = kTempMark + tag;
    const std::string end = kTempEnd;
    // The extra 1 demands a target name of at least one character. This length check also keeps
    // the subtractions below from wrapping around.
    if (name.size() < prefix.size() + kJobTempDigits + end.size() + 1 ||
        name.compare(name.size() - end.size(), end.size(), end) != 0)
        return 0;
    const std::string::size_type digitsEnd = name.size() - end.size();
    const std::string::size_type digitsStart = digitsEnd - kJobTempDigits;
    for (std::string::size_type i = digitsStart; i < digitsEnd; ++i)
        if (name[i] < '0' || name[i] > '9')
            return 0;
    // Works backwards from the end, as the target name may itself contain the mark. For
    // "a.txt.~x000042.tmp" with tag "x", digitsEnd is 14, digitsStart 8 and mark 5, the length of
    // "a.txt".
    const std::string::size_type mark = digitsStart - prefix.size();
    if (name.compare(mark, prefix.size(), prefix) != 0)
        return 0;
    return targetName.empty() || (mark == targetName.size() && name.compare(0, mark, targetName) == 0) ? 1 : 0;
}

int IsJobTempFileLocked(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return 0;
    // Only EWOULDBLOCK proves another holder; other errors count as not locked. A lock won by this
    // probe ends with the close below.
    const int locked = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);
    return locked ? 1 : 0;
}

std::vector<std::string> LeftoverJobTempFiles(const std::string& folder, const std::string& tag,
                                              const std::string& targetName)
{
    std::vector<std::string> leftovers;
    std::vector<FolderEntry> entries;
    // The pattern only narrows the list, and ignores case; IsJobTempFileName then checks the exact
    // form. The lock probe comes last because it has to open the file.
    if (ListFolder(folder, "*" + std::string(kTempEnd), entries) <= 0)
        return leftovers;
    for (const FolderEntry& entry : entries)
        if (!entry.isFolder && IsJobTempFileName(entry.name, tag, targetName) &&
            !IsJobTempFileLocked(folder + entry.name))
            leftovers.push_back(folder + entry.name);
    return leftovers;
}

int WriteJobFile(const std::string& path, const std::string& bytes, int sync)
{
    const int fd = OpenForWriting(path);
    if (fd < 0)
        return 0;
    // Opening has already emptied the file, so a failure from here on leaves it empty or partly
    // written.
    int ok = WriteAllBytes(fd, bytes.data(), bytes.size());
    if (ok && sync == JobFileSync)
        ok = fsync(fd) == 0;
    else if (ok && sync == JobFileStartWriteback)
        StartWriteback(fd);
    // close stands first so that it runs even after a failed write; its own error also counts as
    // failure.
    ok = close(fd) == 0 && ok;
    return ok ? 1 : 0;
}

int CopyIntoJobFile(const std::string& from, const std::string& to, int sync)
{
    const int out = OpenForWriting(to);
    if (out < 0)
        return 0;
    int ok = CopyFileInto(from, out);
    if (ok && sync == JobFileStartWriteback)
        StartWriteback(out);
    if (close(out) != 0)
        ok = 0;
    return ok ? 1 : 0;
}

int SyncPath(const std::string& path)
{
    // An empty path means the current folder. Read access is enough for fsync, and a folder can't
    // be opened for writing.
    const int fd = open(path.empty() ? "." : path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    const int ok = fsync(fd) == 0;
    close(fd);
    return ok ? 1 : 0;
}

int SyncFileSystemOf(const std::string& path)
{
    const int fd = open(path.empty() ? "." : path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    const int ok = syncfs(fd) == 0;
    close(fd);
    return ok ? 1 : 0;
}

int LinkFile(const std::string& from, const std::string& to)
{
    // link never replaces an existing name and can't reach across file systems; both cases return
    // 0.
    return !from.empty() && !to.empty() && link(from.c_str(), to.c_str()) == 0 ? 1 : 0;
}

int RemoveEmptyFolder(const std::string& path)
{
    return !path.empty() && rmdir(path.c_str()) == 0 ? 1 : 0;
}

}  // namespace platform
