/*
 * Moves a marker in fixed steps while a button is held, and reports its arrival to the manager,
 * the sounds and onArrived's listeners.
 */
#include "eye/alignment/button_pad.h"

#include "eye/common/pop.h"
#include "eye/common/sound_controller_eye.h"

namespace eye {

bool ButtonPad::HasArrived() const {
  return glm::distance(plusGO->Position().xy(), requiredPosition->Position().xy()) < 1e-5f;
}

Routine ButtonPad::Walk(Vec2 direction, const char* logLine) {
  while (canMove) {
    // Waiting first puts the first step 0.1 seconds after the press.
    co_await Seconds(waitAmount);
    LogDebug("{}", logLine);
    // Once on the goal, the marker is neither moved nor counted again by this loop, which idles
    // until the button is let go.
    if (HasArrived()) continue;
    plusGO->At(plusGO->LocalPosition().xy() + direction * float{changeAmount});
    CheckRequiredPositon();
  }
}

void ButtonPad::CheckRequiredPositon() {
  if (!HasArrived()) return;
  StartRoutine(&ButtonPad::PulseMarker);
  _gamePlay1Manager->CheckCountPlusProcessed();
  Sounds().PLAY_JoystickDetectSound();
  onArrived.Raise();
}

Routine ButtonPad::PulseMarker() {
  co_await Seconds(0.5f);
  co_await Pop(plusGO, 0.4f, 1.5f);
}

}  // namespace eye
