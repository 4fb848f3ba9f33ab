/*
 * Turns nodes a little at each update; the wheel also gains speed from swipes and loses it by
 * friction.
 */
#include "shell/decoration/spinners.h"

namespace shell {

void SpinnerController::OnUpdate() {
  constexpr float kStallSpeed = 30;
  constexpr float kSampleSeconds = 0.3f;

  // Friction works per update: 100 becomes 99, then 98.01. At 30 or below the wheel stops dead, so
  // a swipe of 30 or less cannot start it from rest.
  speed = speed > kStallSpeed ? speed * 0.99f : 0;
  spinnerGO->Rotate({0, 0, speed * DeltaTime()});

  const float x = PointerPosition().x;
  if (PointerPressed()) {
    // A press restarts the sampling, so the first swipe is not measured from where the last one
    // ended.
    lastSampleX_ = x;
    nextSampleTime_ = Now() + kSampleSeconds;
  }
  if (PointerHeld() && Now() > nextSampleTime_) {
    nextSampleTime_ += kSampleSeconds;
    const float swipe = std::abs(x - std::exchange(lastSampleX_, x));
    speed += swipe;
    LogDebug("{}", swipe);
  }
}

void PowerUp::OnUpdate() {
  node().Rotate({0, 0, (reverse ? -rotationSpeed : rotationSpeed) * DeltaTime()});
}

}  // namespace shell
