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

// Her blurred sight, on a canvas group: every step thins it by a share of `cleared`, and
// ClearAll takes the rest. It fades to each new strength.
class Clears final : public Component {
 public:
  int steps = 1;
  float cleared = 0.6f;
  void Step() { target_ = std::max(0.f, target_ - cleared / float(steps)); }
  void ClearAll() { target_ = 0; }

 private:
  void OnUpdate() override {
    auto& group = node().Require<CanvasGroup>();
    group.alpha = std::max(target_, group.alpha - 1.5f * DeltaTime());
  }
  float target_ = 1;
};

}  // namespace eye
