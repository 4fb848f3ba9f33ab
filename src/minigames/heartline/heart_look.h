#pragma once

#include <algorithm>
#include <vector>

#include "minigames/heartline/circle_movement.h"

namespace heartline {

// The heart's picture: it beats its wings while it flies, looks worried with its wings held up
// once it falls fast or long with no tap, and winces and stops once a germ or a wall has ended
// the level. Whether the level was lost is seen as it ends: a won level raises the target for the
// next one a little later, and the heart that won stays glad.
//
// While it beats its wings down with a germ close by, its eyes stay open on it: it laughs only in
// the open vein.
class HeartLook : public Component {
 public:
  Ref<CircleMovement> heart;
  Picture flying, worried, hurt;
  Picture flapping, flappingAlert;
  // The course, whose germs' heads it keeps an eye on.
  Ref<Node> course;
  // How near a germ's head makes it alert, in world units from its middle.
  static constexpr float kAlertWithin = 3;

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
    if (falling != worried_) {
      worried_ = falling;
      if (wings) wings->SetEnabled(!falling);
      node().image().picture = falling ? worried : flying;
    }
    Picture& shown = node().image().picture;
    if (shown == flapping && NearAGerm()) shown = flappingAlert;
  }

  bool NearAGerm() const {
    if (!course) return false;
    const Vec3 at = node().Position();
    for (int c = 0; c < course->ChildCount(); ++c) {
      const Node& chunk = course->ChildAt(c);
      if (!chunk.IsActive()) continue;
      for (int g = 0; g < chunk.ChildCount(); ++g) {
        const Node& germ = chunk.ChildAt(g);
        if (!germ.name.ends_with("Germ")) continue;
        const Vec3 from = germ.Position() - at;
        if (from.x * from.x + from.y * from.y < kAlertWithin * kAlertWithin) return true;
      }
    }
    return false;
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
  // The looks with the wings beating down.
  std::vector<Picture> lowering;

 private:
  void OnLateUpdate() override {
    const Picture& shown = node().image().picture;
    const bool down = std::find(lowering.begin(), lowering.end(), shown) != lowering.end();
    if (raised) raised->SetActive(!down);
    if (lowered) lowered->SetActive(down);
  }
};

}  // namespace heartline
