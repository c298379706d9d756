// The HTML report's plug-in record: the report command of the menu and the rows of the report
// window's buttons, boxes, file field and close box.
#pragma once

#include "frame/subsystem.h"

extern const Subsystem OutputSubsystem;
