#pragma once

#include "engine/engine.h"

namespace kit {

// Places on the 720 x 1280 canvas. The banner covers what is above its edge, and the medium
// rectangle what is below its own.
inline constexpr float kBannerEdge = 540;
inline constexpr float kMediumRectangleEdge = -140;
inline constexpr Vec2 kTopLeftButton{-284, 468};
inline constexpr Vec2 kTopRightButton{284, 468};
inline constexpr Vec2 kCoinCounterPlace{220, 468};
// The curtain's badge, on every curtain and loading panel: a little above the middle, so that its
// halo stays clear of a medium rectangle showing while the next scene loads.
inline constexpr Vec2 kCurtainBadgePlace{0, 60};

Node& Canvas(Scene& scene, Vec2 size = kScreenSize);

// A child in which the screen measures 720 x 1280, as the kit's pieces expect, whatever it measures
// in `parent`: on a 1080 x 1920 canvas it is scaled 1.5.
Node& ScreenHolder(Node& parent, std::string name = "Holder");

}  // namespace kit
