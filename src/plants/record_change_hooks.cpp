// The hook told of saved and deleted plant records (see record_change_hooks.h).
#include "plants/record_change_hooks.h"

namespace {

PlantRecordsChangedHook ChangedHook = nullptr;

}  // namespace

void SetPlantRecordsChangedHook(PlantRecordsChangedHook hook)
{
    ChangedHook = hook;
}

void NotifyPlantRecordsChanged(std::int64_t savedRowid)
{
    if (ChangedHook)
        ChangedHook(savedRowid);
}
