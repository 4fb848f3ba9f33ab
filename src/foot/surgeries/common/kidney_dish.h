#pragma once

#include "engine/engine.h"

namespace foot {

// The way of the kidney dish between beyond the screen's left edge, where it waits, and the
// blanket at the basin's left: played forward, it slides in along the blanket; played back, it
// slides out the same way with whatever it holds. It leans a little into its slide.
class DishSlide final : public TweenerOf<Vec3> {
 public:
  using TweenerOf::TweenerOf;

 private:
  void Apply(float t) override;

  float lastT_ = 0;
  float lean_ = 0;
};

// The kidney dish that pulled-out things go into, with its `DishSlide`. The dish's picture and
// trigger lie round `middle` in the node's frame, where the things put on it are placed. A dish
// `withShadow` casts its own soft shadow on the blanket; one whose level lays a shadow of its own
// under it has none.
Node& AddKidneyDish(Node& stage, Vec2 middle = {0, 0}, bool withShadow = false);

}  // namespace foot
