#pragma once

#include "engine/engine.h"

namespace heart {

// For targets that each carry their ring as their first child: of the rings that are up, only the
// first target's shows, so that one ring at a time says where to go.
class FirstMarkShows final : public Component {
 private:
  void OnLateUpdate() override {
    bool shown = false;
    for (int i = 0; i < node().ChildCount(); ++i) {
      Node& target = node().ChildAt(i);
      if (target.ChildCount() == 0) continue;
      Node& mark = target.ChildAt(0);
      if (!mark.IsActive() || !mark.Get<Image>()) continue;
      mark.image().color.a = shown ? 0 : 1;
      shown = true;
    }
  }
};

}  // namespace heart
