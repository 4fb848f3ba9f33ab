/*
 * Declares the call that adds the runner's scene to a catalogue.
 */
#pragma once

#include "engine/engine.h"

namespace tunnel {

void AddScenes(SceneCatalogue& catalogue);

}  // namespace tunnel
