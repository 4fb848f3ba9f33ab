#pragma once

#include <array>

#include "engine/engine.h"

namespace general_hospital::ear {

// The ear is drawn in its own frame, which the scene lays on the canvas smaller, round the ear's
// middle, so that her head is seen lying on its pillow round it. Both the scene and the steps place
// things by it.
inline constexpr Vec2 kEarMiddle{40, -20};
inline constexpr float kScale = 0.8f;
// A place in the ear's frame, on the canvas.
constexpr Vec2 OnCanvas(Vec2 place) { return kEarMiddle + kScale * (place - kEarMiddle); }
// The ear's frame stands here on the canvas, at `kScale`.
inline constexpr Vec2 kFramePlace = OnCanvas({0, 0});
// The tools move in the tray's frame, which stands here on the canvas.
inline constexpr Vec2 kTrayOnCanvas{0, -520};
constexpr Vec2 OnTray(Vec2 place) { return OnCanvas(place) - kTrayOnCanvas; }

// In the ear's frame. The syringe, the mirrored tube and the ice pack go to places their steps fix
// round these.
inline constexpr Vec2 kPimple1{225, 320};
inline constexpr Vec2 kPimple2{-156, 151};
inline constexpr Vec2 kCut{23, 228};
inline constexpr Vec2 kLobe{-37, -288};
inline constexpr Vec2 kCanal{26, -30};  // wax in the mouth of the canal, coming out of it
inline constexpr Vec2 kSpot{160, 120};
inline constexpr Vec2 kDirtyPatch{-100, -130};
inline constexpr std::array<Vec2, 3> kWaters{{{-140, -110}, {-60, -175}, {-85, -70}}};

// Where a tool stands at work, in the tray's frame, from where it works on the ear.
inline Vec3 AtWork(Vec2 on, Vec2 from = {0, 0}) {
  const Vec2 place = OnTray(on) + from;
  return {place.x, place.y, 0};
}

}  // namespace general_hospital::ear
