#pragma once

#include "engine/engine.h"

namespace eye {

// Levels 4 to 6.
void BuildCharts(Scene& scene);

}  // namespace eye
