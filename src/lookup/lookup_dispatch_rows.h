// The rows of the lookup maintenance panel's and the select-colour window's handlers in the
// dispatch tables of the event loop.
#pragma once

// Adds the menu, control and window rows of the lookup tables.
void AddLookupDispatchRows();
