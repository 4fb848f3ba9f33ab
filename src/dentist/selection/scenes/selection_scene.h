/*
 * Declares the builder that fills a scene with the level selection screen.
 */
#pragma once

#include "engine/engine.h"

namespace dentist {

void BuildSelection(Scene& scene);

}  // namespace dentist
