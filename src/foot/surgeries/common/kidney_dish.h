#pragma once

#include "engine/engine.h"

namespace foot {

// The way of the kidney dish between the basin, where it waits out of sight below the near rim,
// and the blanket at the basin's left. Played forward, it rises straight out of the bowl, over the
// far rim, and comes down onto the blanket; played back, it goes up over the basin again, tips
// towards it, and drops into the bowl with whatever it holds. It is seen only once it has left the
// bowl's floor, so that it never shows once the basin has gone at the level's end.
class DishSlide final : public TweenerOf<Vec3> {
 public:
  using TweenerOf::TweenerOf;

 private:
  void Apply(float t) override;

  float lastT_ = 0;
  float tilt_ = 0;
};

// The kidney dish that pulled-out things go into, with its `DishSlide`. The dish's picture and
// trigger lie round `middle` in the node's frame, where the things put on it are placed.
Node& AddKidneyDish(Node& stage, Vec2 middle = {0, 0});

}  // namespace foot
