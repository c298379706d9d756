// The hooks of the pictures into the plant records (see plant_picture_hooks.h).
#include "plants/plant_picture_hooks.h"

PlantPictureHooksRecord PlantPictureHooks;
