// The read-only file layer: every call goes to SQLite's default file layer, except that a main
// database file refuses to be written or truncated and the reads of its first 15 bytes show
// "SQLite format 3" where the file carries a kind stamp. Memory mapping is declined, so that every
// read of the file passes through here.
#include "database/read_only_files.h"

#include "database/kind_stamp.h"

#include <sqlite3.h>

#include <cstring>

namespace {

constexpr int HeaderLength = 15;
constexpr const char* PlainHeader = "SQLite format 3";
constexpr const char* VfsName = "florivane-read-only";

// An open file of the layer: its own methods first, then the default layer's file, which follows
// this record in the same allocation.
struct ReadOnlyFile {
    sqlite3_file base;
    sqlite3_file* real;
    int mainDatabase;
};

sqlite3_vfs* RealVfs(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }
sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<ReadOnlyFile*>(file)->real; }

// Replaces the part of `buffer` (read from `offset`, `amount` bytes) that overlaps the file's
// first 15 bytes with the plain SQLite header when the file begins with a kind stamp.
void ShowPlainHeader(sqlite3_file* real, void* buffer, int amount, sqlite3_int64 offset)
{
    if (offset >= HeaderLength)
        return;
    char head[HeaderLength] = {};
    if (real->pMethods->xRead(real, head, HeaderLength, 0) != SQLITE_OK ||
        KindOfHeaderBytes(head, HeaderLength) < DatabaseKindMain)
        return;
    const sqlite3_int64 end = offset + amount < HeaderLength ? offset + amount : HeaderLength;
    std::memcpy(static_cast<char*>(buffer), PlainHeader + offset, static_cast<size_t>(end - offset));
}

int Close(sqlite3_file* file)
{
    sqlite3_file* real = Real(file);
    return real->pMethods->xClose(real);
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    sqlite3_file* real = Real(file);
    const int rc = real->pMethods->xRead(real, buffer, amount, offset);
    if ((rc == SQLITE_OK || rc == SQLITE_IOERR_SHORT_READ) && reinterpret_cast<ReadOnlyFile*>(file)->mainDatabase)
        ShowPlainHeader(real, buffer, amount, offset);
    return rc;
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    if (reinterpret_cast<ReadOnlyFile*>(file)->mainDatabase)
        return SQLITE_READONLY;
    sqlite3_file* real = Real(file);
    return real->pMethods->xWrite(real, buffer, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size)
{
    if (reinterpret_cast<ReadOnlyFile*>(file)->mainDatabase)
        return SQLITE_READONLY;
    sqlite3_file* real = Real(file);
    return real->pMethods->xTruncate(real, size);
}

int Sync(sqlite3_file* file, int flags) { return Real(file)->pMethods->xSync(Real(file), flags); }
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return Real(file)->pMethods->xFileSize(Real(file), size); }
int Lock(sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return Real(file)->pMethods->xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out)
{
    return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}

// File controls go to the default layer, except the memory-map size, which stays 0.
int FileControl(sqlite3_file* file, int op, void* arg)
{
    if (op == SQLITE_FCNTL_MMAP_SIZE) {
        *static_cast<sqlite3_int64*>(arg) = 0;
        return SQLITE_OK;
    }
    return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}

int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return Real(file)->pMethods->xDeviceCharacteristics(Real(file)); }

// The shared-memory calls of a file in WAL mode, when the default layer's file has them.
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out)
{
    sqlite3_file* real = Real(file);
    return real->pMethods->iVersion >= 2 ? real->pMethods->xShmMap(real, region, size, extend, out) : SQLITE_IOERR;
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags)
{
    sqlite3_file* real = Real(file);
    return real->pMethods->iVersion >= 2 ? real->pMethods->xShmLock(real, offset, n, flags) : SQLITE_IOERR;
}
void ShmBarrier(sqlite3_file* file)
{
    sqlite3_file* real = Real(file);
    if (real->pMethods->iVersion >= 2)
        real->pMethods->xShmBarrier(real);
}
int ShmUnmap(sqlite3_file* file, int deleteFlag)
{
    sqlite3_file* real = Real(file);
    return real->pMethods->iVersion >= 2 ? real->pMethods->xShmUnmap(real, deleteFlag) : SQLITE_OK;
}

// No memory mapping: SQLite then reads every page with Read.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** out)
{
    *out = nullptr;
    return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

const sqlite3_io_methods kMethods = {
    3,        Close, Read,     Write,    Truncate, Sync,      FileSize,  Lock,  Unlock, CheckReservedLock,
    FileControl, SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch, Unfetch,
};

// Opens every file read-only through the default layer; a main database file gets the header
// view and refuses writes.
int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* self = reinterpret_cast<ReadOnlyFile*>(file);
    self->base.pMethods = nullptr;
    self->real = reinterpret_cast<sqlite3_file*>(self + 1);
    self->mainDatabase = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    int realFlags = flags;
    if (self->mainDatabase)
        realFlags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    const int rc = RealVfs(vfs)->xOpen(RealVfs(vfs), name, self->real, realFlags, outFlags);
    if (rc == SQLITE_OK && self->real->pMethods)
        self->base.pMethods = &kMethods;
    return rc;
}

int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) { return RealVfs(vfs)->xDelete(RealVfs(vfs), name, syncDir); }
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out)
{
    return RealVfs(vfs)->xAccess(RealVfs(vfs), name, flags, out);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out)
{
    return RealVfs(vfs)->xFullPathname(RealVfs(vfs), name, size, out);
}
void* DlOpen(sqlite3_vfs* vfs, const char* name) { return RealVfs(vfs)->xDlOpen(RealVfs(vfs), name); }
void DlError(sqlite3_vfs* vfs, int size, char* out) { RealVfs(vfs)->xDlError(RealVfs(vfs), size, out); }
void (*DlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void)
{
    return RealVfs(vfs)->xDlSym(RealVfs(vfs), handle, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* handle) { RealVfs(vfs)->xDlClose(RealVfs(vfs), handle); }
int Randomness(sqlite3_vfs* vfs, int size, char* out) { return RealVfs(vfs)->xRandomness(RealVfs(vfs), size, out); }
int Sleep(sqlite3_vfs* vfs, int microseconds) { return RealVfs(vfs)->xSleep(RealVfs(vfs), microseconds); }
int CurrentTime(sqlite3_vfs* vfs, double* out) { return RealVfs(vfs)->xCurrentTime(RealVfs(vfs), out); }
int GetLastError(sqlite3_vfs* vfs, int size, char* out)
{
    return RealVfs(vfs)->xGetLastError ? RealVfs(vfs)->xGetLastError(RealVfs(vfs), size, out) : 0;
}
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out)
{
    sqlite3_vfs* real = RealVfs(vfs);
    if (real->iVersion >= 2 && real->xCurrentTimeInt64)
        return real->xCurrentTimeInt64(real, out);
    double days = 0;
    const int rc = real->xCurrentTime(real, &days);
    *out = static_cast<sqlite3_int64>(days * 86400000.0);
    return rc;
}

// Builds and registers the layer over the default one. Returns it, or null.
sqlite3_vfs* RegisterLayer()
{
    sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
    if (!real)
        return nullptr;
    static sqlite3_vfs layer{};
    layer.iVersion = 2;
    layer.szOsFile = static_cast<int>(sizeof(ReadOnlyFile)) + real->szOsFile;
    layer.mxPathname = real->mxPathname;
    layer.zName = VfsName;
    layer.pAppData = real;
    layer.xOpen = Open;
    layer.xDelete = Delete;
    layer.xAccess = Access;
    layer.xFullPathname = FullPathname;
    layer.xDlOpen = DlOpen;
    layer.xDlError = DlError;
    layer.xDlSym = DlSym;
    layer.xDlClose = DlClose;
    layer.xRandomness = Randomness;
    layer.xSleep = Sleep;
    layer.xCurrentTime = CurrentTime;
    layer.xGetLastError = GetLastError;
    layer.xCurrentTimeInt64 = CurrentTimeInt64;
    return sqlite3_vfs_register(&layer, 0) == SQLITE_OK ? &layer : nullptr;
}

}  // namespace

const char* ReadOnlyFilesVfsName()
{
    static sqlite3_vfs* const layer = RegisterLayer();
    return layer ? layer->zName : nullptr;
}
