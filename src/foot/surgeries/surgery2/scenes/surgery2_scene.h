#pragma once

#include "engine/engine.h"

namespace foot {

// Level 2: a smelly, sticky, itchy foot, cleaned, soothed, washed and given a potion.
void BuildSurgery2(Scene& scene);

}  // namespace foot
