// The rows of the plant lists in the dispatch tables of the event loop.
#pragma once

// Adds the lists' menu, control and window rows.
void AddListDispatchRows();
