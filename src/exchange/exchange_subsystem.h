// The data exchange's plug-in record.
#pragma once

#include "frame/subsystem.h"

extern const Subsystem ExchangeSubsystem;
