#pragma once

#include "engine/engine.h"

namespace kit {

// Hints move by themselves on a child, so their own node is free to place, scale and tween. None
// takes the pointer.

// A hand whose fingertip taps on the node.
Node& HintHand(Node& parent, std::string name = "HintHand");
// A turning ring round the place where a tool goes.
Node& TargetRing(Node& parent, std::string name = "TargetRing", float radius = 52);
// An arrow that nudges towards `degrees` (90 is up).
Node& HintArrow(Node& parent, float degrees, std::string name = "HintArrow");
// A soft breathing light, to go behind a thing.
Node& Glow(Node& parent, float radius = 128, std::string name = "Glow");
// Turning sunbeams, to go behind a prize.
Node& Rays(Node& parent, float radius = 200, std::string name = "Rays");

// Of the hints under its node, only the first that is still active shows: one hint at a time.
class OneRingAtATime final : public Component {
  void OnLateUpdate() override;
};

}  // namespace kit
