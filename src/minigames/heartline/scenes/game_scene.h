/*
 * Declares the one call that builds the game into a caller's scene.
 */
#pragma once

#include "engine/engine.h"

namespace heartline {

void BuildGame(Scene& scene);

}  // namespace heartline
