/*
 * Declares the one call that enters the eye scenes in a catalogue.
 */
#pragma once

#include "engine/engine.h"

namespace eye {

void AddScenes(SceneCatalogue& catalogue);

}  // namespace eye
