/*
 * Declares the call that enters the foot clinic's scenes in a catalogue.
 */
#pragma once

#include "engine/engine.h"

namespace foot {

void AddScenes(SceneCatalogue& catalogue);

}  // namespace foot
