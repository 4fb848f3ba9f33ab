/*
 * Declares the call that adds this minigame's scene to a catalogue.
 */
#pragma once

#include "engine/engine.h"

namespace hyper {

void AddScenes(SceneCatalogue& catalogue);

}  // namespace hyper
