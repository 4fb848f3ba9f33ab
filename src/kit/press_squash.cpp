#include "kit/press_squash.h"

namespace kit {

void PressSquash::OnUpdate() {
  constexpr float kPressedScale = 0.92f;
  constexpr float kStep = 0.03f;  // a frame, so that it works while the game is paused
  const float scale = node().LocalScale().x;
  const float next =
      std::clamp(scale + (button_->IsPressed() ? -kStep : kStep), kPressedScale, 1.f);
  if (next != scale) node().Scaled(next);
}

void PressSquash::OnDisable() { node().Scaled(1); }

}  // namespace kit
