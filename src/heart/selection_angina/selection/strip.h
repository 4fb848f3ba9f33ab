#pragma once

#include "engine/engine.h"

namespace heart {

// Plays a strip of buttons' position tweener, from its usual start to `x`.
inline void SlideStrip(Node& strip, float x) {
  auto& slide = strip.Require<PositionTweener>();
  slide.to.x = x;
  slide.SetEnabled(true);
}

}  // namespace heart
