/*
 * Declares the one call that registers the heart scenes.
 */
#pragma once

#include "engine/engine.h"

namespace heart {

void AddScenes(SceneCatalogue& catalogue);

}  // namespace heart
