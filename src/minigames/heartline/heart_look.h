#pragma once

#include "minigames/heartline/circle_movement.h"

namespace heartline {

// The heart's picture: it beats its wings while it flies, looks worried with its wings held up
// once it falls fast or long with no tap, and winces and stops once a germ or a wall has ended
// the level. Whether the level was lost is seen as it ends: a won level raises the target for the
// next one a little later, and the heart that won stays glad.
class HeartLook : public Component {
 public:
  Ref<CircleMovement> heart;
  Picture flying, worried, hurt;

 private:
  void OnLateUpdate() override {
    if (!heart) return;
    auto* wings = node().Get<FrameAnimation>();
    if (heart->isOver) {
      SetEnabled(false);
      const bool won = heart->score >= heart->_score_Required;
      if (wings) wings->SetEnabled(won);
      node().image().picture = won ? flying : hurt;
      return;
    }
    const float down = heart->started && heart->myRigidbody ? -heart->myRigidbody->velocity.y : 0;
    descending_ = down > 0 ? descending_ + DeltaTime() : 0;
    const bool falling = down > kWorriesAt || descending_ > kWorriesAfter;
    if (falling == worried_) return;
    worried_ = falling;
    if (wings) wings->SetEnabled(!falling);
    node().image().picture = falling ? worried : flying;
  }

  // How fast it falls, in units a second, when it looks worried: a third of a second into the drop
  // after a tap, when a child playing well has tapped again.
  static constexpr float kWorriesAt = 3;
  // Or how long it has gone down, slowly, with no tap: in the first level it sinks gently.
  static constexpr float kWorriesAfter = 0.5f;
  float descending_ = 0;
  bool worried_ = false;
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
