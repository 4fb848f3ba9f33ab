/*
 * Declares the single call that enters this game's scenes in a catalogue.
 */
#pragma once

#include "engine/engine.h"

namespace jump {

void AddScenes(SceneCatalogue& catalogue);

}  // namespace jump
