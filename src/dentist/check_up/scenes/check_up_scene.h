/*
 * Declares the builder of the dentist's check-up scene.
 */
#pragma once

#include "engine/engine.h"

namespace dentist {

void BuildCheckUp(Scene& scene);

}  // namespace dentist
