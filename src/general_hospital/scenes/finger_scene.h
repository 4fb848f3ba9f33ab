/*
 * Builds level 6 into a scene, wounds and hints before the tools that refer to them.
 */
#pragma once

#include "engine/engine.h"

namespace general_hospital {

void BuildFinger(Scene& scene);

}  // namespace general_hospital
