// The process-wide state of finding and selecting plants (see find_state.h).
#include "find/find_state.h"

FindStateRecord FindState;

void ResetFindState()
{
    FindState = FindStateRecord{};
}
