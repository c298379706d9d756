// Files and folders: sizes, dates, deleting, renaming and replacing, copying, making and listing
// folders, and telling whether two paths name the same file. Paths are paths of this system
// (see file_paths.h for stored Windows paths).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Results of FileSize besides a size.
constexpr std::int64_t FileSizeMissing = -1;
constexpr std::int64_t FileSizeFolder = -2;

// The size in bytes of the file at `path` (following links), FileSizeMissing when nothing is
// there, FileSizeFolder when it is a folder.
std::int64_t FileSize(const std::string& path);

// 1 when `path` names a file (following links) that holds at least one byte and that this
// process may run, else 0.
int IsRunnableFile(const std::string& path);

// 1 when a file or folder exists at `path`, else 0.
int FileExists(const std::string& path);

// The last modification time of the file or folder at `path`, in seconds since
// 1970-01-01 00:00:00 UTC, or -1 when nothing is there.
std::int64_t FileDate(const std::string& path);

// Deletes the file at `path` (not a folder). Returns 1, or 0 when it is not there or cannot be
// deleted.
int DeleteFile(const std::string& path);

// Renames or moves the file at `from` to `to`, also onto another file system. Fails when
// something exists at `to`. Returns 1, or 0 (nothing changed).
int RenameFile(const std::string& from, const std::string& to);

// Puts the file at `from` in place of the file at `to` in one step: a reader of `to` sees the old
// file or the new one whole, never part of either. Onto another file system the file is copied
// beside `to` first. Returns 1, or 0 (`to` unchanged).
int ReplaceFile(const std::string& from, const std::string& to);

// Copies the file at `from` to `to`, replacing a file there in one step; the copy is written
// beside `to` under a temporary name first, so a failed copy leaves `to` as it was. Returns 1,
// or 0.
int CopyFile(const std::string& from, const std::string& to);

// Creates a new empty file exclusively (never through a link) with `mode`, under the first free
// name that `nameFor(attempt)` gives for attempts 0 to `tries` - 1. Returns its path, or "" when
// no name was free or the folder refuses new files.
std::string CreateUniqueFile(const std::function<std::string(int attempt)>& nameFor, int tries, int mode);

// Creates a new empty file beside `target` (in its folder) under a free temporary name,
// exclusively and never through a link, with `mode` (less the process's mask). Returns its path,
// or "" when none can be made. Writers fill it and then ReplaceFile it onto `target`.
std::string MakeSiblingTempFile(const std::string& target, int mode = 0666);

// Results of WriteWholeFile.
constexpr int WriteWholeFileWritten = 1;
constexpr int WriteWholeFileFailed = 0;
constexpr int WriteWholeFileReadOnly = -1;

// Writes `bytes` as the whole content of the file at `path`. A link is followed to the file it
// names, which is written, and the link stays. An existing file keeps its mode and owner: the
// bytes go to a new file beside it (made exclusively, never through a link, with the file's
// mode and owner) that then takes its place in one step, so a failed or interrupted write leaves
// the old content whole; where no such file can be made or given the owner (a read-only folder,
// a file of another user, a file with more than one name) the file is written in place instead.
// A file that is read-only (no write permission, or no write bit for anyone, which holds for
// every user of the system alike) is refused untouched. A new file gets the usual mode for new
// files. Returns WriteWholeFileWritten, WriteWholeFileReadOnly, or WriteWholeFileFailed (the
// file unchanged, except after a failed write in place).
int WriteWholeFile(const std::string& path, const std::string& bytes);

// Makes the folder `path` (its parent must exist). Returns 1 when it was made or already is a
// folder, 0 otherwise.
int CreateFolder(const std::string& path);

// One entry of a folder.
struct FolderEntry {
    std::string name;        // the entry's name, without the folder
    int isFolder = 0;        // 1 for a folder (following links)
    std::int64_t size = 0;   // bytes of a file; 0 for a folder
};

// Lists the entries of folder `path` whose names match `pattern` ("*", "*.lang", "cb*.jpg";
// "*" and "?" wildcards, letters matched without regard to case), sorted by name, without "." and
// "..". Returns the number of entries, or -1 when the folder cannot be read (`entries` empty).
int ListFolder(const std::string& path, const std::string& pattern,
               std::vector<FolderEntry>& entries);

// 1 when `a` and `b` name the same existing file, however each path is spelt (links, "..",
// "./", hard links): decided by device and inode. 0 otherwise, also when either is missing.
int IsSameFile(const std::string& a, const std::string& b);

// Writes all `length` bytes of `data` to the open file `fd`, again after an interruption. Returns
// 1, or 0 on a write error.
int WriteAllBytes(int fd, const char* data, size_t length);

// Copies the whole regular file at `from` into the open file `out`. Returns 1, or 0 when it cannot
// be read or `out` cannot be written.
int CopyFileInto(const std::string& from, int out);

}  // namespace platform
