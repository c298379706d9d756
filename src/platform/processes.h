// Other programs this program starts: the companion keyboard and the new copy of itself after
// a restart. Programs are started from an argument vector, never through a shell, and are
// ended and reaped so none is left behind as a zombie.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Starts `program` with `arguments` (each passed as one argument, exactly as given) and does
// not wait for it. A `program` holding a "/" is used as it stands; a bare name is looked for on
// PATH. The new process inherits the current folder and environment, with default signal
// handling and no blocked signals. Returns the process id (above 0), or -1 when it cannot be
// started (missing or not executable file).
int StartProcess(const std::string& program, const std::vector<std::string>& arguments);

// 1 while process `pid`, started by StartProcess, still runs; 0 once it has ended (it is then
// reaped) or when `pid` is not a process this program started.
int IsProcessRunning(int pid);

// Ends process `pid` started by StartProcess: asks it to end (SIGTERM), waits up to
// `waitMilliseconds` for it, then kills it, and reaps it (one that already ended is only reaped).
// Returns 1 when the process is gone, 0 when `pid` is not a process this program started and has
// not yet reaped (nothing is signalled then, so a reused number never hits another program).
int EndProcess(int pid, int waitMilliseconds = 2000);

}  // namespace platform
