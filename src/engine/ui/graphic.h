#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace engine {

class Painter;

// Something that is drawn, while it is enabled. A disabled graphic is not an inactive node: its
// children still show and its collider still touches.
class Graphic : public Component {
 public:
  // Fades a factor of its own, apart from the colour's alpha and not passed to children. A new
  // fade cancels the old; one of no length, or on an inactive node, takes effect at once.
  void CrossFadeAlpha(float target, float seconds, Clock clock = Clock::Scaled) {
    EaseAlpha(target, seconds, Ease::Linear, clock);
  }
  void EaseAlpha(float target, float seconds, Ease ease, Clock clock = Clock::Scaled);
  float FadeAlpha() const;
  // Colour alpha times cross-fade alpha.
  float ShownAlpha() const { return Clamp01(color.a) * Clamp01(FadeAlpha()); }

  // `tint` is the colour with every alpha above it multiplied in.
  virtual void Draw(Painter& painter, Color tint) const = 0;

  Color color;

 private:
  struct Fade {
    float from = 1;
    float to = 1;
    float seconds = 0;
    double start = 0;
    Clock clock = Clock::Scaled;
    Ease ease = Ease::Linear;
  } fade_;
};

}  // namespace engine
