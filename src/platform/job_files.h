// Files that a long job (the extract, the HTML report) writes beside its target under names of
// its own and puts in place only when the job succeeded: the job's temporary names, the lock that
// tells a running job's files from the leftovers of a killed one, writing and copying without a
// sync per file, and the syncs that make a finished job's files safe before they are put in place.
#pragma once

#include <string>
#include <vector>

namespace platform {

// A temporary file of a job: its path, and the descriptor that holds its lock while the job runs
// (-1 when none is held).
struct JobTempFile {
    std::string path;
    int lockDescriptor = -1;
};

// Creates a new empty file beside `target` under the name "<target>.~<tag><digits>.tmp",
// exclusively and never through a link. With `lock` the file is locked until ReleaseJobTempFile,
// so that no other job takes it for a leftover. Returns the file, its path "" when none can be made.
JobTempFile CreateJobTempFile(const std::string& target, const std::string& tag, int lock);

// Locks the file of `file` that a job made under its temporary name by other means. Returns 1,
// or 0 when it cannot be locked.
int LockJobTempFile(JobTempFile& file);

// Releases the lock of `file` (the file stays where it is).
void ReleaseJobTempFile(JobTempFile& file);

// 1 when the file name `name` (without folder) is a temporary name of a job of `tag`, for the
// target named `targetName` when that is not empty: "<target>.~<tag><digits>.tmp". Else 0.
int IsJobTempFileName(const std::string& name, const std::string& tag, const std::string& targetName = "");

// 1 when a running job holds the lock of the file at `path`, else 0 (also when it is missing).
int IsJobTempFileLocked(const std::string& path);

// The paths of the temporary files of jobs of `tag` in the folder `folder` (ending in "/"), for
// the target named `targetName` when that is not empty, that no running job holds: the leftovers
// of jobs that were ended before they finished. Sorted by name.
std::vector<std::string> LeftoverJobTempFiles(const std::string& folder, const std::string& tag,
                                              const std::string& targetName = "");

// How WriteJobFile and CopyIntoJobFile leave the written bytes: in the page cache, on the disk
// before returning, or on their way to the disk (written back meanwhile without a wait, so that
// one later sync of the whole file system finds little left to write).
constexpr int JobFileNoSync = 0;
constexpr int JobFileSync = 1;
constexpr int JobFileStartWriteback = 2;

// Writes `bytes` as the whole content of the existing file at `path` (never through a link),
// as `sync` says (JobFile…). Returns 1, or 0 when not all of it was written.
int WriteJobFile(const std::string& path, const std::string& bytes, int sync);

// Copies the file at `from` into the existing file at `to` (never through a link), without a
// sync, with JobFileStartWriteback as `sync` its write-back started. Returns 1, or 0 when it
// could not be read or not all of it was written.
int CopyIntoJobFile(const std::string& from, const std::string& to, int sync = JobFileNoSync);

// Writes to the disk what this system holds in memory for the file or folder at `path` (the file
// itself, or the folder's list of names). Returns 1, or 0.
int SyncPath(const std::string& path);

// Writes to the disk everything this system holds in memory for the file system that holds
// `path`: one call that makes every file a job wrote there safe. Returns 1, or 0.
int SyncFileSystemOf(const std::string& path);

// Gives the file at `from` the further name `to` (which must not exist). Returns 1, or 0.
int LinkFile(const std::string& from, const std::string& to);

// Removes the folder at `path` when it is empty. Returns 1 when it was removed, else 0.
int RemoveEmptyFolder(const std::string& path);

}  // namespace platform
