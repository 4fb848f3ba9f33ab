#pragma once

#include "engine/core/math.h"

namespace engine {

// Screen pixels are logical: (0, 0) is the bottom left corner whatever the window's size.
inline constexpr Vec2 kScreenSize{720, 1280};
// The camera is orthographic with size 5, and the world's origin is the screen's centre.
inline constexpr float kWorldHeight = 10;
inline constexpr float kPixelsPerWorldUnit = kScreenSize.y / kWorldHeight;

inline Vec3 ScreenToWorld(Vec2 pixel) { return (pixel - kScreenSize / 2.f) / kPixelsPerWorldUnit; }
inline Vec2 WorldToScreen(Vec3 point) {
  return point.xy() * kPixelsPerWorldUnit + kScreenSize / 2.f;
}

}  // namespace engine
