// The lookup tables' plug-in record: the code tables and the lookup combos are filled once the
// main window is built.
#pragma once

#include "frame/subsystem.h"

extern const Subsystem LookupSubsystem;
