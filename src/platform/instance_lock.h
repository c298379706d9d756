// The single-instance lock: a lock file named for the instance, held with flock while the
// program runs. The system releases it when the process ends, however it ends; the restart
// releases it first so the new copy starts cleanly. Programs started by this one never inherit it.
#pragma once

#include <string>

namespace platform {

// Results of AcquireInstanceLock besides a handle (handles are above 0).
constexpr int InstanceLockHeldElsewhere = 0;  // another running process holds the lock
constexpr int InstanceLockUnavailable = -1;   // no lock file could be had anywhere; start-up goes on

// The lock file of the instance named `name`: in $XDG_RUNTIME_DIR when that is an absolute path
// to a folder, else in the private temporary folder; its name is `name` (with "/" turned into
// "_") + ".lock". Returns "" when neither folder can be had.
std::string InstanceLockPath(const std::string& name);

// Takes the single-instance lock `name` without waiting. When the lock file of InstanceLockPath
// cannot be had for any reason but another holder (a runtime folder that refuses new files, a
// folder or a link in the lock file's place), the lock file of that name in the private
// temporary folder is taken instead, so copies started alike still find each other. Returns a
// handle above 0 while this process now holds it, InstanceLockHeldElsewhere when another holder
// has it (also another handle of this same process), or InstanceLockUnavailable when neither
// lock file can be opened.
int AcquireInstanceLock(const std::string& name);

// Releases the lock held by `handle` (from AcquireInstanceLock). Returns 1, or 0 when `handle`
// is not a valid handle.
int ReleaseInstanceLock(int handle);

}  // namespace platform
