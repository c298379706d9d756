// How Florivane2 names itself: its version texts and the maker's notice line.
#pragma once

// The program version as written into the control row, and as shown after "Version".
constexpr const char* ProgramVersion = "2.1.6";
constexpr const char* ProgramVersionShown = " 2.1.6";
constexpr const char* ProgramPlatformShown = " (x64)";

// The maker's notice line of the splash and About windows.
constexpr const char* MakerNoticeLine = "Copyright \xC2\xA9 Marrowick Software.";
