/*
 * Changes the wound's width by notches, at once or over 40 small steps, while the late update
 * refits the mask and the seam to whatever width it finds.
 */
#include "heart/transplant/chest_opening.h"

namespace heart {

void ChestOpening::Widen(float notches) {
  openwound_img->SetSize(openwound_img->Size() + Vec2{notches * kWoundNotch, 0});
  yellowheart_img->SetSize(yellowheart_img->Size() + Vec2{notches * kViewNotch, 0});
}

void ChestOpening::Open() {
  node().SetActive(true);
  StartRoutine(&ChestOpening::OpenSmoothly);
}

void ChestOpening::OnLateUpdate() {
  constexpr Vec2 kInsideTheEdges{0.78f, 0.88f};
  window->area = Rect::Around({0, 0}, openwound_img->Size() * kInsideTheEdges);
  seam->SetActive(openwound_img->Size().x < kWoundNotch / 2);
}

Routine ChestOpening::OpenSmoothly() {
  constexpr int kFrames = 40;
  for (int frame = 0; frame < kFrames; ++frame) {
    // Each step adds 5 / 40 = 0.125 notch, about 15 units of wound width; without the leading 1.f
    // the integer division would give 0.
    Widen(1.f * kNotches / kFrames);
    co_await Seconds(kFrameSeconds);
  }
}

}  // namespace heart
