#pragma once

#include "engine/engine.h"

namespace foot {

// Level 1: a foot with a swollen toe, a boil, mud, grazes, things stuck in it, a screw, pin cuts
// and a gash with germs in it, treated with twelve tools and bandaged.
void BuildSurgery1(Scene& scene);

}  // namespace foot
