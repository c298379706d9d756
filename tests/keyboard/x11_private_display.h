// A private X server (Xvfb) for the tests that need real X windows, started once per test
// program, with DISPLAY pointing at it before the program's own display connection is opened.
#pragma once

#include <string>

// Starts the server when it is not running yet. Returns 1 when it answers, 0 when Xvfb is missing
// or did not start (the calling test skips then).
int StartPrivateXServer();

// The display name of the private server ("" before it started).
std::string PrivateXDisplayName();
