#include "minigames/hyper/grip_tools.h"

namespace hyper {
namespace {

void SetCanMove(bool can) {
  if (LevelFlow* flow = LevelFlow::Running()) flow->ToolCanMove = can;
}

}  // namespace

void Twizer::OnTriggerBegin(Node& other) {
  if (Collition_Stayed || !CanWork() || !Matches(other) || other.ChildCount() == 0) return;
  PimpleParent = other;
  Pimple = other.ChildAt(0);
  TwizerParent->SetParent(other);
  TwizerParent->SetLocalPosition(Pimple->LocalPosition());
  SetCanMove(false);
  Collition_Stayed = true;
  Buzz();
}

void Twizer::OnTriggerEnd(Node&) {
  if (MoveMe::CanMove()) Collition_Stayed = false;
}

void Twizer::OnUpdate() {
  if (!PointerHeld() || !Collition_Stayed || !PimpleParent || !PimpleParent->IsActive()) return;
  if (Pimple->LocalScale().x > MaxPimpleSize.x) {
    OnPress();
    return;
  }
  ScaleAdd(*Pimple, PumpSize, {.time = TimeToPump, .ease = Ease::Linear});
  PunchRotation(*TwizerImage, Twizer_Rotation_Vector, {.time = AnimateTime});
  PunchScale(*TwizerImage, Twizer_Scale_Vector, {.time = AnimateTime});
  if (PimpleSound && !PimpleSound->IsPlaying()) PimpleSound->Play();
  Buzz();
}

// The pimple pops: the tool hands over, and the swelling goes with the tweezers on it.
void Twizer::OnPress() {
  Collition_Stayed = false;
  LogDebug("------{}", node().name);
  ToolWorkCompleted();
  SetCanMove(true);
  PlayEffect(Particals, Pimple->Position());
  PimpleParent->SetActive(false);
}

}  // namespace hyper
