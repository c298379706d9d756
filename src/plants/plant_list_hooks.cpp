// The hooks of the plant lists into the plant records (see plant_list_hooks.h).
#include "plants/plant_list_hooks.h"

PlantListHooksRecord PlantListHooks;
