#pragma once

#include <array>

#include "engine/engine.h"

namespace general_hospital::arm {

// The arm is drawn in its own frame, which the scene lays on the canvas smaller, round her
// wrist, so that her elbow and sleeve are in view over the bed. Both the scene and the steps place
// things by it.
inline constexpr Vec2 kWrist{-280, -330};
inline constexpr float kScale = 0.75f;
// A place in the arm's frame, on the canvas.
constexpr Vec2 OnCanvas(Vec2 place) { return kWrist + kScale * (place - kWrist); }
// The arm's frame stands here on the canvas, at `kScale`.
inline constexpr Vec2 kFramePlace = OnCanvas({0, 0});
// The tools move in the tray's frame, which stands here on the canvas.
inline constexpr Vec2 kTrayOnCanvas{0, -520};
constexpr Vec2 OnTray(Vec2 place) { return OnCanvas(place) - kTrayOnCanvas; }

// In the arm's frame, clear of her bracelet. The syringe's nozzle, 50 above its middle, goes onto
// the boils. Their rings light them in this order, the nearest the tray first, so that the way up
// to each passes only boils already drained.
inline constexpr std::array<Vec2, 5> kBoils{
    {{-103, -157}, {-200, -60}, {-185, 58}, {69, 93}, {69, 252}}};
// Well clear of the cut, so that the cotton on a prick is never taken for a wipe beside the cut,
// of her bracelet and of the boils, so that no boil's ring takes one in, and inside the arm's
// edges.
inline constexpr std::array<Vec2, 5> kThorns{
    {{-130, -40}, {-20, -30}, {140, 58}, {-60, 130}, {-20, 220}}};
// The bottle pours on it from where it works, above and right of it, tipped mouth-down, its spout
// a short stream above the cut.
inline constexpr Vec2 kCut{150, 210};
inline constexpr Vec2 kBottleFromCut{63, 111};
inline constexpr float kBottleTurn = 135;
// The bandage's wrap, across the arm, as wide as the forearm with its edges round it.
inline constexpr float kWrapAcross = 0.72f;

}  // namespace general_hospital::arm
