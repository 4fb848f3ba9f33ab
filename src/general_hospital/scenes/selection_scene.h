/*
 * Lets a caller build the level selection screen into a given scene.
 */
#pragma once

#include "engine/engine.h"

namespace general_hospital {

void BuildSelection(Scene& scene);

}  // namespace general_hospital
