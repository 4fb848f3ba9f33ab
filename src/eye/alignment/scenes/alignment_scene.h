#pragma once

#include "engine/engine.h"

namespace eye {

// Level 2.
void BuildAlignment(Scene& scene);

}  // namespace eye
