#pragma once

#include "engine/engine.h"

namespace eye {

void BuildCheckUp(Scene& scene);

}  // namespace eye
