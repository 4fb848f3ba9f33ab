/*
 * Clamps a value and shows its share of the maximum on a bar image.
 */
#include "engine/ui/slider.h"

namespace engine {

// The bar must have its full size here, as it is recorded before SetValue(0) can shorten it.
Slider::Slider(Image& bar, float maximum) : bar_(bar), fullSize_(bar.Size()), maximum_(maximum) {
  SetValue(0);
}

void Slider::SetValue(float value) {
  value_ = std::clamp(value, 0.f, maximum_);
  // Needs a maximum above 0; 30 of 120 gives 0.25.
  const float share = value_ / maximum_;
  if (bar_->sliceBorder.x > 0) {
    bar_->SetSize({fullSize_.x * share, fullSize_.y});
  } else {
    bar_->SetFillAmount(share);
  }
}

}  // namespace engine
