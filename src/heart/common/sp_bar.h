#pragma once

#include "engine/engine.h"

namespace heart {

// The progress bar that slides in from the right while a tool works.
class SP_Bar : public Component {
 public:
  static constexpr Vec2 kShown{76, 510};
  static constexpr Vec2 kHidden{261, 510};

  // Comes in empty.
  void BringBar();
  void BarBack();
  void ClearBar() { bar_load->SetFillAmount(0); }
  // Exactly 1 when full.
  float GetFillAmount() const { return bar_load->FillAmount(); }
  // Adds at once.
  void _LoadBar(float amount) { bar_load->SetFillAmount(GetFillAmount() + amount); }
  // Adds a hundredth at a time.
  Routine LoadBar(float amount);

  Ref<Image> bar_load;
};

}  // namespace heart
