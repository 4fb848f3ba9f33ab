#pragma once

#include "minigames/heartline/circle_movement.h"

namespace heartline {

// The heart's picture: it beats its wings while it flies, and winces and stops once a germ or a
// wall has ended the level. Whether the level was lost is seen as it ends: a won level raises the
// target for the next one a little later, and the heart that won stays glad.
class HeartLook : public Component {
 public:
  Ref<CircleMovement> heart;
  Picture hurt;

 private:
  void OnUpdate() override {
    if (!heart->isOver) return;
    SetEnabled(false);
    if (heart->score >= heart->_score_Required) return;
    if (auto* wings = node().Get<FrameAnimation>()) wings->SetEnabled(false);
    node().image().picture = hurt;
  }
};

// The wings touch what they are drawn touching: of the two pairs of wing colliders, only the pair
// of the wings now drawn is on, raised or beating down (the hurt look keeps them raised).
class WingReach : public Component {
 public:
  Ref<Node> raised, lowered;
  Picture lowering;

 private:
  void OnLateUpdate() override {
    const bool down = node().image().picture == lowering;
    if (raised) raised->SetActive(!down);
    if (lowered) lowered->SetActive(down);
  }
};

}  // namespace heartline
