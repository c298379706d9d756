// Writing and removing the kind stamp of database files.
#include "database/kind_stamp.h"

#include "database/files_in_use.h"
#include "platform/file_paths.h"
#include "platform/text_utf8.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

namespace {

constexpr int StampLength = 15;

// The bytes that SQLite locks on this system to share a database file between connections: the
// pending byte at 1 GiB, the reserved byte after it and 510 shared bytes. A write lock on all of
// them is what SQLite's exclusive lock takes, so it is granted only while no connection of any
// process reads or writes the file, and keeps them out while the stamp is written.
constexpr off_t SqliteLockBytesStart = 0x40000000;
constexpr off_t SqliteLockBytesLength = 2 + 510;
constexpr const char* SqliteHeaderText = "SQLite format 3";
constexpr const char* KindStamps[] = {"Florivane2 main", "Florivane2 lib1", "Florivane2 lib2", "Florivane2 lib3"};

// Opens the file for reading and writing unless the program holds it open; -1 otherwise.
int OpenStampTarget(const std::string& path)
{
    const std::string file = platform::TrimBlanks(path);
    if (file.empty() || IsFileInUse(file))
        return -1;
    return open(platform::ResolveProgramPath(file).c_str(), O_RDWR | O_CLOEXEC);
}

// Takes the write lock on SQLite's lock bytes of the open file `fd` without waiting. Returns 1
// when it is held (closing `fd` releases it), 0 when another process holds any of them.
int LockAgainstSqliteConnections(int fd)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = SqliteLockBytesStart;
    lock.l_len = SqliteLockBytesLength;
    return fcntl(fd, F_SETLK, &lock) == 0 ? 1 : 0;
}

bool WriteStampBytes(int fd, const char* text)
{
    return pwrite(fd, text, StampLength, 0) == StampLength;
}

}  // namespace

int KindOfHeaderBytes(const char* head, long length)
{
    if (length < StampLength)
        return DatabaseKindUnknown;
    const std::string text(head, strnlen(head, StampLength));
    for (int k = DatabaseKindMain; k <= DatabaseKindLibrary3; ++k)
        if (text == KindStamps[k])
            return k;
    return text == SqliteHeaderText ? DatabaseKindPlain : DatabaseKindUnknown;
}

int ReadDatabaseFileKind(const std::string& path)
{
    const std::string file = platform::TrimBlanks(path);
    if (file.empty())
        return DatabaseKindUnknown;
    const int fd = open(platform::ResolveProgramPath(file).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return DatabaseKindUnknown;
    char buffer[StampLength] = {};
    const ssize_t got = pread(fd, buffer, sizeof(buffer), 0);
    close(fd);
    return KindOfHeaderBytes(buffer, got);
}

int UnstampDatabaseHeader(const std::string& path)
{
    const int fd = OpenStampTarget(path);
    if (fd < 0)
        return DatabaseKindUnknown;
    char buffer[StampLength] = {};
    const ssize_t got = pread(fd, buffer, sizeof(buffer), 0);
    int kind = KindOfHeaderBytes(buffer, got);
    if (kind >= DatabaseKindMain && !WriteStampBytes(fd, SqliteHeaderText))
        kind = DatabaseKindUnknown;
    close(fd);
    return kind;
}

int StampDatabaseHeader(const std::string& path, int kind)
{
    if (kind < DatabaseKindMain || kind > DatabaseKindLibrary3)
        return 0;
    const int fd = OpenStampTarget(path);
    if (fd < 0)
        return 0;
    const int stamped = LockAgainstSqliteConnections(fd) && !IsFileOpenInAnotherProcess(platform::TrimBlanks(path)) &&
                        WriteStampBytes(fd, KindStamps[kind]);
    close(fd);
    return stamped;
}
