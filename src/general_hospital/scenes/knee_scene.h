/*
 * Declares the knee level's builder, which works on the caller's Scene.
 */
#pragma once

#include "engine/engine.h"

namespace general_hospital {

void BuildKnee(Scene& scene);

}  // namespace general_hospital
