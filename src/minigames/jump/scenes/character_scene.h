/*
 * Declares the builder that fills a given scene with the hopper carousel.
 */
#pragma once

#include "engine/engine.h"

namespace jump {

void BuildCharacterSelection(Scene& scene);

}  // namespace jump
