#pragma once

#include "engine/engine.h"

namespace heart {

// The clinic's front room: five patients and nine levels to choose from.
void BuildSelection(Scene& scene);

}  // namespace heart
