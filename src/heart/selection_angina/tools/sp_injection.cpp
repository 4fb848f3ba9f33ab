/*
 * Brings in the syringe's close-up at the pick-up, opens the plunger to presses at the landing,
 * and judges each press until the injection is given. InjectionClick weighs the gap since the last
 * press against the count, and passes the press to Push, Reset or InjectionBack.
 */
#include "heart/selection_angina/tools/sp_injection.h"

#include "heart/common/sounds.h"

namespace heart {

void SP_Injection::OnPickedUp() {
  CheckUpTool::OnPickedUp();
  // The close-up stays after a missed drop, so a later pick-up must not bring it in again.
  if (std::exchange(hasPopup, true)) return;
  Sounds().PlayPopupDown();
  MoveTo(*injection_popup, {0, 0}, {.time = 0.4f, .ease = Ease::OutBack, .local = true});
}

void SP_Injection::OnTriggerBegin(Node& other) {
  if (other.name != kTarget) return;
  Settle(other, kLanding, {.time = 0.3f, .ease = Ease::Linear}, 0.3f);
  ScaleTo(other.ChildAt(0), Uniform(1), {.time = 0.1f, .delay = 0.3f, .ease = Ease::Linear});
  moving_tool->tag = kMoveToolTag;
}

void SP_Injection::InjectionClick() {
  if (IsLocked(*moving_tool)) return;
  ++clicks;
  const float gap = pace_.Tap();
  // A gap between 0.3 and 0.35 neither refills nor finishes, and just pushes; so does a hasty
  // press from the sixth on.
  if (gap <= 0.3f && clicks <= 5) {
    Find<SP_Slowdown>()->ShowPopup();
    Reset();
  } else if (gap >= 0.35f && clicks >= 5) {
    moving_tool->tag = kUntagged;
    StartRoutine(&SP_Injection::InjectionBack);
  } else {
    Push();
  }
}

void SP_Injection::Push() {
  // From 0.8, each push takes a tenth of the full barrel.
  const float left = medicine->LocalScale().y - 0.08f;
  if (left < 0) return;  // the plunger is at the end of the barrel
  MoveTo(*piston, {0, piston->LocalPosition().y + 20}, {.time = 0.2f, .local = true});
  ScaleTo(*medicine, {1, left, 1}, {.time = 0.2f});
  Sounds().PlayInjectionInsertSound();
}

void SP_Injection::Reset() {
  clicks = 0;
  MoveTo(*piston, kPistonFull, {.time = 0.2f, .ease = Ease::Linear, .local = true});
  ScaleTo(*medicine, {1, kMedicineFull, 1}, {.time = 0.2f, .ease = Ease::Linear});
}

Routine SP_Injection::InjectionBack() {
  _manager->PlayFinishParticles(*target_);
  co_await Seconds(0.5f);
  ReturnToTray();
  FadeAway();
  co_await Seconds(0.3f);
  MoveTo(*injection_popup, kPopupAway, {.time = 0.4f, .ease = Ease::InBack, .local = true});
  Sounds().PlayPopupWooshSound();
  ChangeImages();
  SlideOut({.time = 0.3f, .ease = Ease::InBack});
  _manager->ToolsBack();
}

}  // namespace heart
