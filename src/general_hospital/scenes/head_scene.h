/*
 * Builds level 1 into a scene, the head before tools that look up its wounds.
 */
#pragma once

#include "engine/engine.h"

namespace general_hospital {

void BuildHead(Scene& scene);

}  // namespace general_hospital
