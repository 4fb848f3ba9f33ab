#pragma once

#include "engine/engine.h"

namespace eye {

// As the player sees them. The left one is cleaned first.
enum class Side { Left, Right };

void BuildCleaning(Scene& scene, Side side);

}  // namespace eye
