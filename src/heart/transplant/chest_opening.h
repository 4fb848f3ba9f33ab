#pragma once

#include "engine/engine.h"

namespace heart {

// The window into the chest: whatever is in it shows only between the edges of the wound, however
// wide that is just now.
class ChestOpening : public Component {
 public:
  // What a notch of the spreader adds to the wound's width, and to that of the view behind it.
  static constexpr float kWoundNotch = 120.6f;
  static constexpr float kViewNotch = 76.8f;
  static constexpr int kNotches = 5;

  // A negative number narrows it.
  void Widen(float notches);
  // From shut to wide open, in one smooth movement.
  void Open();

  Ref<Image> openwound_img;    // the edges
  Ref<Image> yellowheart_img;  // the hollow that the organs lie in
  Ref<RectMask> window;
  Ref<Node> seam;  // covers the slit that is left when it is shut

 private:
  void OnLateUpdate() override;
  Routine OpenSmoothly();
};

}  // namespace heart
