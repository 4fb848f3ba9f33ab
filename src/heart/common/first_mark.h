#pragma once

#include "engine/engine.h"

namespace heart {

// For targets that each carry their ring as their first child: of the rings that are up, only one
// shows, so that one ring at a time says where to go. With a tool to follow, it is the ring nearest
// the tool, which is the one on the target it is working on; otherwise the first.
class FirstMarkShows final : public Component {
 public:
  Ref<Node> near;

 private:
  void OnLateUpdate() override {
    Image* chosen = nullptr;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < node().ChildCount(); ++i) {
      Node& target = node().ChildAt(i);
      if (target.ChildCount() == 0) continue;
      Node& mark = target.ChildAt(0);
      Image* image = mark.Get<Image>();
      if (!mark.IsActive() || !image) continue;
      image->color.a = 0;
      const float distance = near ? glm::distance(mark.Position().xy(), near->Position().xy()) : 0;
      if (!chosen || distance < best) {
        chosen = image;
        best = distance;
      }
    }
    if (chosen) chosen->color.a = 1;
  }
};

}  // namespace heart
