#pragma once

#include "engine/engine.h"

namespace heart {

// The check-up level that Constans::GP_NO names, with one of the five patients.
void BuildCheckUp(Scene& scene, int patient);

}  // namespace heart
