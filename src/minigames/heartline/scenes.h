/*
 * Registers the logo and game scenes under their names.
 */
#pragma once

#include "engine/engine.h"

namespace heartline {

void AddScenes(SceneCatalogue& catalogue);

}  // namespace heartline
