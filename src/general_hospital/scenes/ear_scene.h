/*
 * Declares the call that fills a scene with the ear level, ice last.
 */
#pragma once

#include "engine/engine.h"

namespace general_hospital {

void BuildEar(Scene& scene);

}  // namespace general_hospital
