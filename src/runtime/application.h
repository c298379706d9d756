// The one application object of a program that uses the runtime.
#pragma once

namespace runtime {

// Makes the application object when there is none yet (with the classic "Windows" style and the
// program's name) and returns 1. Every runtime call that needs the toolkit calls this first, so
// requesters work before any window exists. `argc`/`argv` are used only by the first call.
int EnsureApplication(int argc = 0, char** argv = nullptr);

}  // namespace runtime
