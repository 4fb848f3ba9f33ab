/*
 * Lets callers fill a scene with the care game.
 */
#pragma once

#include "engine/engine.h"

namespace hyper {

// Picks a patient unlike the last two calls'.
void BuildGame(Scene& scene);

}  // namespace hyper
