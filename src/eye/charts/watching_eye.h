#pragma once

#include "engine/engine.h"

namespace eye {

// A picture that shows as much as `away` has shrunk: whole while it is gone, not at all while it is
// at its full size.
class ShownWhileAway final : public Component {
 public:
  Ref<Node> away;

 private:
  void OnLateUpdate() override {
    node().image().color.a = std::clamp(1 - away->LocalScale().x, 0.f, 1.f);
  }
};

// A picture that starts faint and grows brighter by a step each time `Step` is called, and is
// whole after `steps`.
class Brightens final : public Component {
 public:
  int steps = 1;
  void Step() { Show(float(++done_) / float(steps)); }

 private:
  static constexpr float kFaint = 0.15f;
  void OnCreate() override { Show(0); }
  void Show(float share) { node().image().color.a = std::min(1.f, kFaint + (1 - kFaint) * share); }
  int done_ = 0;
};

}  // namespace eye
