// The plug-in record of the references: the panel and indicators, the reference editor and the
// plant chooser, and opening reference targets.
#pragma once

#include "frame/subsystem.h"

extern const Subsystem ReferencesSubsystem;

// Adds the references' menu, control and window rows to the dispatch, and gives the panel's
// close icon its close operation.
void AddReferencesDispatchRows();
