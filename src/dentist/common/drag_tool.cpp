/*
 * Carries a tool through a drag. A pick-up turns its trigger on; then either a hit lets the
 * derived class settle it on the patient, or a release sends it back to its slot. canMove and
 * InTurn together gate the drag handlers, and isBegin marks a drag in progress.
 */
#include "dentist/common/drag_tool.h"

#include "shell/keys.h"

namespace dentist {

const TweenOptions DragTool::kLinearGlide = Steadily(shell::MyConstants::moveBackSpeedMain);

void DragTool::OnCreate() {
  shell::DragTool::OnCreate();
  stationartyPos = node().LocalPosition();
}

void DragTool::OnUpdate() {
  // A carrying tool keeps to the pointer every frame, with no need of drag events.
  if (IsCarrying() && IsUsable()) FollowPointer();
}

void DragTool::OnTriggerBegin(Node& other) {
  if (canMove) OnHit(other);
}

void DragTool::ObjectBeginDrag() {
  if (!IsUsable()) return;
  isBegin = true;
  StopTweens(node(), TweenKind::Move);  // it may be caught on its way home
  FollowPointer();
  if (!IsCarrying()) ShowInHand(true);
  SwitchTrigger(true);
  ShowHint(true);
  SetPulse(false);
  OnPickedUp();
}

void DragTool::ObjectDrag() {
  if (isBegin && IsUsable()) FollowPointer();
}

void DragTool::ObjectPointerUp() {
  if (!IsUsable() || IsCarrying()) return;
  GlideToSlot(missGlide_);
  SetPulse(true);
  OnReleased();
}

void DragTool::SettleOnPatient() {
  // From here on the finger's release is ignored, and so are further contacts.
  canMove = false;
  isBegin = false;
  LandOn(*moveableParent);
  SwitchTrigger(false);
  ShowHint(false);
  onWorkBegun.Raise();
}

void DragTool::ReturnToTray() {
  RotateTo(node(), {0, 0, 0}, Swiftly(0.5f));
  GlideToSlot(returnGlide_);
}

void DragTool::GlideToSlot(TweenOptions glide) {
  isBegin = false;
  GlideHome(std::move(glide));
  ShowInHand(false);
  SwitchTrigger(false);
  ShowHint(false);
}

// The wait is the same with no particle set, so the callers' timing holds.
Routine DragTool::ShowFinishParticle(float seconds) {
  onWorkDone.Raise();
  if (finishParticle) finishParticle->SetActive(true);
  co_await Seconds(seconds);
  if (finishParticle) finishParticle->SetActive(false);
}

void DragTool::ShowInHand(bool held) { ShowHeldLook(held); }

void DragTool::Show(const Picture& picture) {
  if (picture) node().image().picture = picture;
}

void DragTool::ShowHint(bool on) {
  if (hint) hint->SetActive(on);
}

Routine Pop(Ref<Node> node) {
  for (const float scale : {1.3f, 1.f}) {
    ScaleTo(*node, Uniform(scale), Steadily(0.15f));
    // Shorter than the tween, so the shrinking starts 0.02 s before the swelling would end.
    co_await Seconds(0.13f);
  }
}

}  // namespace dentist
