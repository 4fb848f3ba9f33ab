#pragma once

#include "engine/engine.h"

namespace eye {

// Levels 7 and 8.
void BuildGlasses(Scene& scene);

}  // namespace eye
