/*
 * Declares the call that fills a scene with the arm level, bandage last.
 */
#pragma once

#include "engine/engine.h"

namespace general_hospital {

void BuildArm(Scene& scene);

}  // namespace general_hospital
