#pragma once

#include "engine/engine.h"

namespace kit {

// Endless idle movements about the pose that the node has now, so place it first. `time` is that
// of one way.
ScaleTweener& Pulse(Node& node, float factor = 1.08f, float time = 0.5f);
PositionTweener& Bob(Node& node, Vec2 reach = {0, 12}, float time = 1);
RotationTweener& Sway(Node& node, float degrees = 3, float time = 1.4f);
// Clockwise, a turn in `time`.
RotationTweener& Spin(Node& node, float time = 8);

// Shrinks the node to nothing. Enabling the tweener springs it back to the size it had.
ScaleTweener& PopIn(Node& node, float time = 0.35f);

}  // namespace kit
