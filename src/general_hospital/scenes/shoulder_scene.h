/*
 * Lets a caller build the shoulder level into a given scene.
 */
#pragma once

#include "engine/engine.h"

namespace general_hospital {

void BuildShoulder(Scene& scene);

}  // namespace general_hospital
