#pragma once

#include "engine/engine.h"

namespace dentist {

// Asks for a rating. Once answered it slides away, and comes back some minutes later unless the
// player has rated.
class RatePopuUp final : public Component {
 public:
  static constexpr Vec2 kAway{0, -1200};

  void Rate();
  void Later();
  // Brings it in now.
  void Show();

  Ref<Node> parent;  // the panel that slides

 private:
  Routine Leave();
  Routine Arrive();
  void Slide(Vec2 to, float seconds);
};

}  // namespace dentist
