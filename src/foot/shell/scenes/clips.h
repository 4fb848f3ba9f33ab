#pragma once

#include "engine/engine.h"

namespace foot {

// The clinic's sound controller, with its clip table, for a scene of its own.
void AddSoundController(Scene& scene);

}  // namespace foot
