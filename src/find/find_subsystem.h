// The plug-in record of finding and selecting plants.
#pragma once

#include "frame/subsystem.h"

extern const Subsystem FindSubsystem;
