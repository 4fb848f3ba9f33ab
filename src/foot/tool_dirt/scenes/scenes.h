#pragma once

#include "engine/engine.h"

namespace foot::tool_dirt {

// The eight levels, 5 to 12, under their scene names.
void AddScenes(SceneCatalogue& catalogue);

}  // namespace foot::tool_dirt
