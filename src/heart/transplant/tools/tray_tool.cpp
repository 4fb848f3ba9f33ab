/*
 * Gives the tray tools their shared life: picked up, dragged, settled on a target, and sent home
 * or retired for a successor. held_ says whether a drag has really begun, and roaming_ replaces
 * the normal drag with plain following of the finger. Settle clears both, so the rest of the
 * player's drag can't pull a landed tool away. Dispenser does the like for a tool that stays in
 * the tray and hands out a child.
 */
#include "heart/transplant/tools/tray_tool.h"

namespace heart {

void SetShown(const Nodes& nodes, bool shown) {
  for (const Ref<Node>& node : nodes) node->SetActive(shown);
}

void SetTrigger(Node& node, bool live) { node.Require<Collider>().SetEnabled(live); }

bool AddFill(Image& image, float amount) {
  return image.SetFillAmount(image.FillAmount() + amount).FillAmount() >= 1;
}

void UseUp(Node& spot, int hint) {
  SetTrigger(spot, false);
  spot.ChildAt(hint).image().SetEnabled(false);
}

void KeepInReach(Node& node) {
  constexpr Vec2 kLowest{110, 300};
  constexpr Vec2 kHighest{610, 920};
  const Vec2 place = WorldToScreen(node.Position());
  // Each axis is clamped by itself: a node at (50, 1000) on the screen glides back to (110, 920).
  const Vec2 inReach = glm::clamp(place, kLowest, kHighest);
  if (inReach != place) MoveTo(node, ScreenToWorld(inReach), {.time = 0.25f});
}

void TrayTool::OnStart() {
  DragTool::OnStart();
  swapDelay_ = 0.21f;
  _manager = Find<HS_Tools>();
}

void TrayTool::BeginDrag() {
  if (IsLocked(node()) || _manager->IsHandingOver()) return;
  held_ = true;
  _manager->NotePickUp();
  DragTool::BeginDrag();
}

void TrayTool::Drag() {
  if (roaming_) {
    _manager->NotePickUp();
    // A glide begun by KeepInReach may still be running and would fight the finger.
    StopTweens(node(), TweenKind::Move);
    node().SetPosition(PointerWorld(pointerOffset));
    return;
  }
  // The finger may have stayed down since the tool's last job.
  if (!held_) BeginDrag();
  if (held_) DragTool::Drag();
}

void TrayTool::EndDrag() {
  if (roaming_) KeepInReach(node());
  // A drag that was refused, or that Settle has already ended, must not reach the base class,
  // which would treat it as a drop.
  if (std::exchange(held_, false)) DragTool::EndDrag();
}

void TrayTool::Settle(Node& target, Landing landing, float seconds) {
  held_ = roaming_ = false;
  target_ = target;
  StopTweens(node());
  LandOn(target);
  // Under its new parent, a local scale of 1 makes the tool take on the target's scale.
  node().SetLocalScale(Uniform(1));
  MoveTo(node(), landing.position, {.time = seconds, .local = true});
  RotateTo(node(), {0, 0, landing.degrees}, {.time = seconds, .local = true});
}

void TrayTool::PutAway() {
  GoHome();
  LeaveTray();
}

void TrayTool::GoHome(float seconds) {
  ReturnToTray(seconds);
  ScaleTo(node(), Uniform(1), {.time = seconds});
  ChangeImagesAfter(seconds);
}

void TrayTool::Retire(int successor) {
  // It fades where it worked and goes home unseen, rather than glide over her to an empty tray.
  FadeAway(kFadeSeconds);
  // Going home waits until the fade is over, while the successor is called at once.
  CallAfter(kFadeSeconds, &TrayTool::PutAway);
  onDone.Raise();
  _manager->EnableTool(successor);
}

void Dispenser::BeginDrag() {
  if (IsFrozen()) return;
  StopTweens(*moving_tool);
  TakeUp();
  SetPulse(false);
  Find<HS_Tools>()->NotePickUp();
  SetShown(Hints(), true);
  OnPickedUp();
}

void Dispenser::Drag() {
  if (IsHeld()) FollowPointer();
}

void Dispenser::EndDrag() {
  if (!IsHeld()) return;
  SetPulse(true);
  GlideHome({.time = 0.25f});
  ChangeImagesAfter(0.21f);
  SetShown(Hints(), false);
}

void Dispenser::Lock() {
  // Once let go, IsHeld is false, so the Drag and EndDrag still to come from the same finger do
  // nothing.
  LetGo();
  node().tag = kUntagged;
  SetPulse(false);
  StopTweens(*moving_tool);
  // A drop just before the lock may have left this call pending, and it would still change the
  // picture.
  CancelCall(&Dispenser::ChangeImages);
}

}  // namespace heart
