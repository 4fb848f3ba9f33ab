/*
 * Declares the one call that registers the mode's scenes.
 */
#pragma once

#include "engine/engine.h"

namespace general_hospital {

void AddScenes(SceneCatalogue& catalogue);

}  // namespace general_hospital
