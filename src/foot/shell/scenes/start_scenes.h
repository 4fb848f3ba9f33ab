#pragma once

#include "engine/engine.h"

namespace foot {

// The clinic's own splash and menu, for a build that starts on them; the hub leads past them.
void BuildSplash(Scene& scene);
void BuildMainMenu(Scene& scene);

}  // namespace foot
