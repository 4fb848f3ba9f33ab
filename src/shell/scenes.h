/*
 * Declares the call that puts the shell's scenes in a catalogue.
 */
#pragma once

#include "engine/engine.h"

namespace shell {

void AddScenes(SceneCatalogue& catalogue);

}  // namespace shell
