// Keyvella's command line: "/noshow", "keyset=" with a number and the title of the target
// window. Read once at start-up into `KeyboardState`.
#pragma once

#include <string>
#include <vector>

// Fills `NoShow`, `KeySetNumber` and `TargetTitle` of `KeyboardState` from the program's
// arguments (without the program's own name), first to last: "/noshow" in any letter case sets
// `NoShow`; an argument beginning with "keyset=" in any letter case sets `KeySetNumber` from the
// rest when the rest is not empty and is never a title; any other argument that does not begin
// with "/" is the target title, a later one replacing an earlier one; other "/" arguments are
// ignored. Nothing is reported.
void ParseCommandLine(const std::vector<std::string>& arguments);

// Reads a number as the program reads every typed value: blanks and tabs skipped, an optional
// "+" or "-", then decimal digits up to the first other character; "$" before the digits reads
// hexadecimal and "%" binary digits. Returns 0 when there are no digits.
long long ReadIntegerValue(const std::string& text);
