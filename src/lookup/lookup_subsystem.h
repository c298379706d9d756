// The lookup tables' plug-in record: their dispatch rows, the code tables and the lookup combos
// filled once the main window is built, the maintenance panel laid out with the main window and
// closed with the main database.
#pragma once

#include "frame/subsystem.h"

extern const Subsystem LookupSubsystem;
