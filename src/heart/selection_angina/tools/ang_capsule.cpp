/*
 * Swallows the capsule when it touches the mouth, then lets the clock run and opens what comes
 * next. The landing starts TimerMoveIn, which sees the clock in and out and only then waits on
 * EnablePopup.
 */
#include "heart/selection_angina/tools/ang_capsule.h"

#include "heart/common/constans.h"
#include "heart/common/sounds.h"

namespace heart {

void ANG_capsule::OnPickedUp() {
  CheckUpTool::OnPickedUp();
  Mounth->SetActive(true);
}

void ANG_capsule::EndDrag() {
  CheckUpTool::EndDrag();
  Mounth->SetActive(false);
}

void ANG_capsule::OnTriggerBegin(Node& other) {
  if (other.name != kTarget) return;
  Sounds().PlayEatingCapsule();
  Settle(other, kLanding, {.time = 0.3f});
  ScaleTo(node(), Uniform(0), {.time = 0.3f});
  StartRoutine(&ANG_capsule::TimerMoveIn);
}

Routine ANG_capsule::TimerMoveIn() {
  co_await Seconds(0.5f);
  TimerObj->Require<PositionTweener>().SetEnabled(true);
  co_await Seconds(0.5f);
  Sounds().PlayClockTickTick(true);
  TimerObj->ChildAt(0).Require<RotationTweener>().SetEnabled(true);
  // With the two half seconds before it, the medicine has worked about eleven seconds after the
  // landing.
  co_await Seconds(10);
  Sounds()._clockTick->Stop();
  co_await Seconds(0.1f);
  Sounds().PlayClockFinish();
  onMedicineWorked.Raise();
  co_await Seconds(0.1f);
  TimerObj->Require<PositionTweener>().PlayReverse();
  co_await EnablePopup();
}

Routine ANG_capsule::EnablePopup() {
  // Level 1 ends here, while level 2 goes on with holder 5.
  if (Constans::GP_NO == 1) {
    co_await Seconds(0.5f);
    Sounds().PlayPopupDown();
    levelComplete->ShowLevelCompletePopup();
  } else if (Constans::GP_NO == 2) {
    _manager->EnableTool(5);
  }
}

}  // namespace heart
