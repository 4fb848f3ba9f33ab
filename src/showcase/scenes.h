#pragma once

#include "engine/engine.h"

// A scene that shows what the engine draws in 3D, for its developers: reached from the tests and
// the benchmark, never from the hub.
namespace showcase {

inline constexpr const char* kSceneName = "Showcase3D";

void AddScenes(SceneCatalogue& catalogue);

}  // namespace showcase
