#pragma once

#include "engine/engine.h"

namespace general_hospital {

// The hospital's own opening, which the hub passes by.
void BuildStarting(Scene& scene);
void BuildTitle(Scene& scene);

}  // namespace general_hospital
