#pragma once

#include "engine/engine.h"

namespace eye {

// The screens with which the clinic can run by itself. The hub does not lead to them.
void AddStartScenes(SceneCatalogue& catalogue);

// "Eye Clinic" in letters that hop, for a 720-wide screen.
Node& HoppingTitle(Node& parent, float size);

}  // namespace eye
