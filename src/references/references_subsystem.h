// The plug-in record of the references: the panel and indicators, the reference editor and the
// plant chooser, and opening reference targets.
#pragma once

#include "frame/subsystem.h"

extern const Subsystem ReferencesSubsystem;

// Adds the references' menu, control and window rows to the dispatch, gives the panel's close
// icon its close operation, and lets the refresh after a data import refill the panel.
void AddReferencesDispatchRows();
