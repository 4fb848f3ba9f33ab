#pragma once

#include "engine/engine.h"
#include "engine/scene/world.h"

namespace services {

class Tallyvane;

// What the services draw, each on persistent canvases above the scene and its fader.
void BuildDialogs(Scene& scene, Tallyvane& facade);
void BuildAdCards(Scene& scene, Tallyvane& facade);

inline constexpr int kDialogLayer = 100;
inline constexpr int kAdLayer = engine::kPlatformOverlayLayer;

}  // namespace services
