/*
 * Takes the vacuum, the laser and the dropper through their work on the close-up's targets.
 * TickOff counts the treated ones in collision_no, which the vacuum and the laser compare with the
 * totals kept on the close-up, and the dropper with 2. The first two then call for the next tool
 * through HandOn, while the dropper, the last, has the close-up sent away.
 */
#include "heart/popups/block/hb_tools.h"

#include "heart/common/sounds.h"

namespace heart {

void HeartBlockTool::OnStart() {
  PopupTool::OnStart();
  swapDelay_ = 0.21f;
  _toolsManager = Find<HB_Manager>();
}

void HeartBlockTool::OnPickedUp() {
  _toolsManager->HideHand();
  SetShown(hints, true);
}

void HeartBlockTool::ChangeImages() {
  PopupTool::ChangeImages();
  node().Require<ScaleTweener>().SetEnabled(true);
}

void HeartBlockTool::TickOff(Node& target) {
  ++collision_no;
  UseUp(target, 0);
}

void HeartBlockTool::GoHome() {
  ReturnToTray(0.25f);
  ChangeImagesAfter(0.25f);
}

void HeartBlockTool::HandOn() {
  GoHome();
  // ToolBack waits 0.3 seconds, so the 0.25 second trip to the tray is over before the tool leaves
  // it.
  _toolsManager->ToolBack(node());
  _toolsManager->CallAfter(0.1f, &HB_Manager::EnableTool);
  onFinished.Raise();
}

void HB_Vacumm::OnUpdate() {
  if (isStartTimer) timer -= DeltaTime();
}

void HB_Vacumm::OnTriggerStay(Node& other) {
  if (other.tag != kTarget) return;
  _particle->SetActive(true);
  // Contact lets OnUpdate run the timer down, and the clot comes loose at the first call that
  // finds it at zero or below.
  SetSucking(other, timer > 0);
  if (isStartTimer) return;

  timer = 3;
  // Read before SetParent below, because Of climbs from the clot through its parents to the
  // close-up.
  total_collisions = HB_PopupInfo::Of(other).sucker_coll;
  TickOff(other);
  _toolsManager->CheerAt(other);
  other.SetParent(node());
  other.SetSiblingIndex(0);
  node().tag = kUntagged;
  StartRoutine(&HB_Vacumm::Suck, Ref(other));
  Sounds().particlesEffect();
}

void HB_Vacumm::OnTriggerEnd(Node& other) {
  // The contact with a clot that has been sucked up ends too, and that is no slip.
  if (other.tag != kTarget || !other.Require<Collider>().IsEnabled()) return;
  SetSucking(other, false);
  // Slipping off early costs time: with 1 second left, the next contact needs 5.
  if (timer > 0) timer = 5;
}

void HB_Vacumm::SetSucking(Node& clot, bool sucking) {
  clot.Require<RotationTweener>().SetEnabled(sucking);
  // Contact calls this again and again, so the sound is touched only when the state flips.
  if (std::exchange(isStartTimer, sucking) == sucking) return;
  // Rushing air, as from the mask.
  sucking ? Sounds().PlayOxygenMaskSound() : Sounds().StopOxygenMaskSound();
}

Routine HB_Vacumm::Suck(Ref<Node> clot) {
  ScaleTo(*clot, Uniform(0), Steadily(0.2f));
  MoveTo(*clot, kNozzle, Steadily(0.2f));
  // The waits add up to one second: the bulge swells as the clot vanishes, then runs down the hose
  // and is put back for the next one.
  co_await Seconds(0.1f);
  ScaleTo(*sucker_bulge, Uniform(1), Steadily(0.3f));
  co_await Seconds(0.3f);
  MoveTo(*sucker_bulge, {kHoseStart.x, -800}, Steadily(0.5f));
  co_await Seconds(0.6f);
  sucker_bulge->At(kHoseStart).Scaled(0);
  if (collision_no == total_collisions) {
    VaccumBack();
  } else {
    node().tag = kMoveToolTag;
  }
}

void HB_Vacumm::VaccumBack() {
  _particle->SetActive(false);
  HandOn();
}

void HB_Laser::OnPickedUp() {
  HeartBlockTool::OnPickedUp();
  node().SetLocalScale(Uniform(kHeldScale));
  RotateTo(node(), {0, 0, kHeldDegrees}, {.time = 0.25f, .local = true});
}

void HB_Laser::OnDropped() {
  HeartBlockTool::OnDropped();
  RotateTo(node(), {}, {.time = 0.25f, .local = true});
}

void HB_Laser::OnUpdate() {
  if (isCollided) timer -= DeltaTime();
}

void HB_Laser::OnTriggerStay(Node& other) {
  if (other.tag != kTarget) return;
  // Unlike the vacuum's, this timer keeps its value when the beam slips off: after 2 of 3 seconds,
  // 1 is left for this lump or another.
  SetBurning(timer > 0);
  if (isCollided) return;

  timer = 3;
  Sounds().particlesEffect();
  TickOff(other);
  _toolsManager->CheerAt(other);
  ScaleTo(other, Uniform(0), Steadily(0.2f));
  if (collision_no != HB_PopupInfo::Of(other).laser_coll) return;
  node().tag = kUntagged;
  CallAfter(0.3f, &HB_Laser::LaserBack);
}

void HB_Laser::OnTriggerEnd(Node& other) {
  if (other.tag == kTarget) SetBurning(false);
}

void HB_Laser::SetBurning(bool burning) {
  if (std::exchange(isCollided, burning) == burning) return;
  sparks->SetActive(burning);
  if (!burning) return Sounds().StopLaserSound();
  Sounds().PlayLaserSound();
  // Coming back within a blink finds the old routine still running, and it simply goes on. A
  // second one would fight it over the beam.
  if (!IsRoutineRunning(&HB_Laser::Blink)) StartRoutine(&HB_Laser::Blink);
}

Routine HB_Laser::Blink() {
  // Tested only while the beam is on, so stopping does not leave it dark.
  while (isCollided) {
    beam->SetEnabled(false);
    co_await Seconds(0.1f);
    beam->SetEnabled(true);
    co_await Seconds(0.1f);
  }
}

void HB_Dropper::OnTriggerBegin(Node& other) {
  if (other.tag != kTarget) return;
  TickOff(other);
  other.Parent()->BringToFront();
  other.BringToFront();
  LandOn(other);
  MoveTo(node(), {60, 150}, Steadily(0.2f));
  moving_tool->tag = kMoveToolTag;
  this_collider = other.image();
}

void HB_Dropper::DropperPress() {
  if (IsLocked(*moving_tool)) return;
  // Shuts out a second squeeze until the dropper has landed on another target.
  moving_tool->tag = kUntagged;
  ShowSqueezed(true);
  StartRoutine(&HB_Dropper::Drip);
  Sounds().PlayCollisionSound();
  onSqueezed.Raise();
}

void HB_Dropper::ShowSqueezed(bool squeezed) {
  dropper_pressed->image().SetEnabled(squeezed);
  moving_tool->image().SetEnabled(!squeezed);
}

Routine HB_Dropper::Drip() {
  ScaleTo(*drop, Uniform(1), Steadily(0.2f));
  co_await Seconds(0.2f);
  MoveTo(*drop, {kDropStart.x, -150}, Steadily(0.2f));
  co_await Seconds(0.21f);
  drop->image().CrossFadeAlpha(0, 0.5f);
  co_await Seconds(0.2f);
  this_collider->CrossFadeAlpha(0, 0.5f);
  DropperBack();
}

void HB_Dropper::DropperBack() {
  Sounds().particlesEffect();
  _toolsManager->CheerAt(this_collider->node());
  GoHome();
  drop->At(kDropStart).Scaled(0).image().CrossFadeAlpha(1, 0);
  // After the first target the dropper is unlocked for one more; after the second it leaves and
  // the operation closes.
  if (collision_no < 2) {
    node().tag = kMoveToolTag;
    SetTrigger(node(), true);
    return;
  }
  _toolsManager->ToolBack(node());
  Find<HB_Artery>()->CallAfter(0.5f, &HB_Artery::PopupBack);
  onFinished.Raise();
}

}  // namespace heart
