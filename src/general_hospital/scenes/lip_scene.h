/*
 * Lets a caller build the lip level into a scene it passes in.
 */
#pragma once

#include "engine/engine.h"

namespace general_hospital {

void BuildLip(Scene& scene);

}  // namespace general_hospital
