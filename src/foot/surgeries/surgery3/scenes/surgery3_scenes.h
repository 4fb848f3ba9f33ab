#pragma once

#include "engine/engine.h"

namespace foot {

// Level 3 begins with an x-ray of the foot, which shows a broken bone...
void BuildXray(Scene& scene);
// ...and goes on with the operation: open, glue and plate the bone, screw it, close.
void BuildBoneSurgery(Scene& scene);

}  // namespace foot
