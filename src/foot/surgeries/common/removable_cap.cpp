/*
 * Switches a cap between off and on, each call reversing the last.
 */
#include "foot/surgeries/common/removable_cap.h"

namespace foot {

void RemovableCap::CapAnimation() {
  // Otherwise a PutOn still waiting could hide a cap that is just being taken off again.
  StopAllRoutines();
  if (!isCapRemoved) {
    isCapRemoved = true;
    StartRoutine(&RemovableCap::TakeOff);
  } else {
    isCapRemoved = false;
    StartRoutine(&RemovableCap::PutOn);
  }
}

Routine RemovableCap::TakeOff() {
  cap->SetActive(true);
  co_await NextFrame();
  cap->Require<PositionTweener>().PlayForward();
  cap->Require<RotationTweener>().PlayForward();
}

Routine RemovableCap::PutOn() {
  cap->Require<PositionTweener>().PlayReverse();
  cap->Require<RotationTweener>().PlayReverse();
  co_await Seconds(0.2f);
  cap->SetActive(false);
}

}  // namespace foot
