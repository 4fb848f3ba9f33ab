#pragma once

#include "engine/engine.h"

namespace foot {

void BuildSelection(Scene& scene);

}  // namespace foot
