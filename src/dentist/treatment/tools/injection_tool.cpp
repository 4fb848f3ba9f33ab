/*
 * Works the syringe in two stages. A hit places it on the swelling and sets isCollided; a press
 * then starts MoveBackE, which draws the swelling off and brings the syringe back. The first round
 * resets it for another, and the second passes the turn.
 */
#include "dentist/treatment/tools/injection_tool.h"

namespace dentist {

void InjectionTool::ShowInHand(bool inHand) {
  stationaryGO->SetActive(!inHand);
  moveableGO->SetActive(inHand);
}

void InjectionTool::OnHit(Node& other) {
  if (other.tag != kTarget) return;
  MarkSelected();
  otherGO = other;
  SettleOnPatient();
  MoveTo(node(), other.LocalPosition() + Vec3(-47, -76), Swiftly(1));
  RotateTo(node(), {0, 0, 330}, Swiftly(1));
  isCollided = true;
  ++count;
  Sounds().InjectionSuction();
  StartRoutine(&InjectionTool::PopE);
}

void InjectionTool::ObjectPointerDown() {
  // Setting isPressed below makes AwaitsPress false, so further presses cannot start the routine
  // twice.
  if (!AwaitsPress() || !InTurn()) return;
  isPressed = true;
  StartRoutine(&InjectionTool::MoveBackE);
}

Routine InjectionTool::MoveBackE() {
  otherGO->image().CrossFadeAlpha(0, 2, Clock::Real);
  for (int step = 1; step <= 85; ++step) {
    // Over 85 steps the handle goes from -46 to -131 and the fill reaches 0.85, in about 1.7
    // seconds.
    injectionHandle->SetLocalPosition(kPlungerIn - Vec2(0, step));
    imgOfSyrum->SetFillAmount(step * 0.01f);
    co_await Seconds(0.02f);
  }
  co_await Seconds(1);
  // The position has to be read before the swelling is destroyed.
  finishParticle->SetPosition(otherGO->Position());
  otherGO->Destroy();
  co_await ShowFinishParticle(2);
  ReturnToTray();
  co_await Seconds(1);
  Sounds().PlayDoneEffectSound();
  isCollided = isPressed = false;
  if (count > 1) {
    PassTurn();
  } else {
    canMove = true;
    imgOfSyrum->SetFillAmount(0);
    injectionHandle->SetLocalPosition(kPlungerIn);
  }
}

void InjectionCollider::OnTriggerBegin(Node& other) {
  if (other.name == InjectionTool::kName && hint) hint->Destroy();
}

}  // namespace dentist
