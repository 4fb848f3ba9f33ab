/*
 * Declares the builder that takes its scene by reference, so there must be one.
 */
#pragma once

#include "engine/engine.h"

namespace general_hospital {

void BuildEye(Scene& scene);

}  // namespace general_hospital
