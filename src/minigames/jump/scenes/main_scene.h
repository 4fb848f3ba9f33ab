#pragma once

#include "engine/engine.h"

namespace jump {

void BuildMain(Scene& scene);

}  // namespace jump
