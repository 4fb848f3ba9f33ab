#pragma once

#include "engine/engine.h"

namespace foot::tool_dirt {

void BuildGermsLevel(Scene& scene);
void BuildFingerBreakLevel(Scene& scene);
void BuildBoilsLevel(Scene& scene);
void BuildGlassLevel(Scene& scene);
void BuildThumbBreakLevel(Scene& scene);
void BuildPedicureLevel(Scene& scene);
void BuildPinLevel(Scene& scene);
void BuildBoneBreakLevel(Scene& scene);

// The title screen and the selection of the levels played one after another.
void BuildChainMain(Scene& scene);
void BuildChainSelection(Scene& scene);

// "Ant" becomes "ant".
std::string Lower(std::string_view name);

}  // namespace foot::tool_dirt
