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

}  // namespace eye
