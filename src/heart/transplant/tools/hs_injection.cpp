/*
 * Lands the syringe on its target and then counts paced taps on it. A hasty tap among the first
 * four starts the count again, and the first calm one from the fifth on untags the tool and starts
 * the ending.
 */
#include "heart/transplant/tools/hs_injection.h"

#include "heart/common/constans.h"
#include "heart/common/sounds.h"
#include "heart/transplant/gp_timer.h"

namespace heart {

void HS_Injection::OnTriggerBegin(Node& other) {
  if (other.name != kTarget) return;
  LogDebug("Injection Collision");
  Settle(other, kLanding);
  SetShown(hints, false);
  Inject_Hint->SetActive(true);
  Sounds().PlayNeedleInLvl2();
  Sounds().PlayInjectionInsertSound();
  moving_tool->tag = kMoveToolTag;
}

void HS_Injection::InjectionClick() {
  constexpr float kTooFast = 0.3f + 1e-3f;  // the clock's rounding must not excuse exactly 0.3 s
  if (IsLocked(*moving_tool)) return;
  ++clicks;
  const bool hasty = pace_.Tap() <= kTooFast;
  if (hasty && clicks < 5) {
    Find<SP_Slowdown>()->ShowPopup();
    Sounds().onBpCheckWrong->Play();
    Reset();
  } else if (!hasty && clicks >= 5) {
    moving_tool->tag = kUntagged;
    StartRoutine(&HS_Injection::InjectionBack);
  } else {
    // The piston moves 15 per press, up to -127 + 75 = -52. A hasty press from the fifth on also
    // comes here: it keeps the count, so the next calm one ends the injection.
    const float barrelEnd = kPistonRest.y + 5 * 15;
    MoveTo(*piston, {0, std::min(piston->LocalPosition().y + 15, barrelEnd)}, {.local = true});
  }
}

void HS_Injection::Reset() {
  clicks = 0;
  MoveTo(*piston, kPistonRest, {.time = 0.2f, .ease = Ease::Linear, .local = true});
}

Routine HS_Injection::InjectionBack() {
  Inject_Hint->SetActive(false);
  _manager->PlayFinishParticles(*target_);
  co_await Seconds(1);
  Retire(1);
  if (Constans::GP_NO != 8) co_return;
  if (GpTimer* timer = Find<GpTimer>()) timer->CallAfter(1, &GpTimer::BringBar);
}

}  // namespace heart
