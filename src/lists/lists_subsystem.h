// The plant lists' plug-in record.
#pragma once

#include "frame/subsystem.h"

extern const Subsystem ListsSubsystem;
