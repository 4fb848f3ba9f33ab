/*
 * Replaces the black tooth with a new one. Gripping it brings in the dish; dropping it there marks
 * the dish and starts MoveBackE, which puts the pliers away and shows the tray with the new tooth.
 * When that tooth meets the gap, each side answers in its own trigger: TeethAttachBack hides, and
 * TeethAttach shows its tooth and calls NextTool.
 */
#include "dentist/treatment/tools/pliers.h"

#include "shell/keys.h"

namespace dentist {

void PlasBlackDirtTool::Grip(Node& /*tooth*/) {
  _blackDirtTray->TweenEnable();
  Sounds().PlayTeethDetachedAttached();
}

void PlasBlackDirtTool::Drop() {
  Sounds().PlayPuttingTeethBackSound();
  _blackDirtTray->Dirt();
  StartRoutine(&PlasBlackDirtTool::MoveBackE);
}

Routine PlasBlackDirtTool::MoveBackE() {
  canMove = false;
  // Their work done, they fade where they stand rather than stand over the tray, and show again
  // once they are home.
  node().image().CrossFadeAlpha(0, 0.4f);
  co_await ShowFinishParticle(2);
  Sounds().PlayDoneEffectSound();
  ReturnToTray();
  co_await Seconds(returnGlide_.time);
  node().image().CrossFadeAlpha(1, 0.3f);
  _blackDirtTray->SendAway();
  SetPulse(false);
  co_await Seconds(1);
  // The wait before it outlasts the dish's half-second glide away, so the two do not cross.
  teethTray->SetActive(true);
}

void TeethAttachBack::ObjectBeginDrag() {
  TakeUp();
  ObjectDrag();
}

void TeethAttachBack::ObjectDrag() {
  if (canMove) FollowPointer();
}

void TeethAttachBack::ObjectPointerUp() {
  if (canMove) GlideHome(Steadily(shell::MyConstants::moveBackSpeedMain));
}

void TeethAttachBack::OnTriggerBegin(Node& other) {
  if (other.tag != "TeethAttach") return;
  // Makes later drags and the release do nothing, so the hidden tooth stays put.
  canMove = false;
  node().Require<Collider>().SetEnabled(false);
  node().image().SetEnabled(false);
  Sounds().PlayTeethDetachedAttached();
}

void TeethAttach::OnTriggerBegin(Node& other) {
  if (other.name == "5Teeth") StartRoutine(&TeethAttach::Fit);
}

Routine TeethAttach::Fit() {
  // Turned off first, so a second touch cannot pass the turn again.
  node().Require<Collider>().SetEnabled(false);
  node().image().SetEnabled(true);
  onFitted.Raise();
  co_await Pop(node());
  co_await Seconds(1);
  MoveTo(*tray, kDishAway, Steadily(0.5f));
  _gameplayMainManager->NextTool();
}

}  // namespace dentist
