/*
 * Moves a draggable tool between its slot, the hand and a target, and switches its look to match.
 * Taking up, landing and going home each update held_ and deal with the tween left over from the
 * step before.
 */
#include "shell/drag_tool.h"

namespace shell {

void DragTool::OnCreate() {
  // A slot that is already set is kept. Otherwise it is the node itself if the tool carries its
  // hand picture, or else the node's parent.
  if (!slot) slot = carriesInHand ? Ref<Node>(node()) : node().Parent();
}

void DragTool::TakeUp() {
  held_ = true;
  StopTweens(Carried(), TweenKind::Move);
  // A picture change still waiting from ChangeImagesAfter must not go off while the tool is held.
  CancelCall(&DragTool::ChangeImages);
  ShowHeldLook(true);
}

void DragTool::LandOn(Node& target) {
  held_ = false;
  StopTweens(Carried(), TweenKind::Move);
  CancelCall(&DragTool::ChangeImages);
  Carried().SetParent(target);
}

void DragTool::GlideHome(TweenOptions glide) {
  held_ = false;
  glide.local = true;
  // The parent comes first, because slotPosition is local to the slot.
  GoUnderSlot();
  MoveTo(Carried(), slotPosition, std::move(glide));
}

void DragTool::JumpHome() {
  held_ = false;
  StopTweens(Carried(), TweenKind::Move);
  GoUnderSlot();
  Carried().SetLocalPosition(slotPosition);
}

void DragTool::GoUnderSlot() {
  if (slot && Carried().Parent() != slot.get()) Carried().SetParent(*slot);
}

void DragTool::TurnUpright(TweenOptions turn) {
  turn.local = true;
  RotateTo(Carried(), {0, 0, 0}, std::move(turn));
}

void DragTool::ShowHeldLook(bool held) {
  if (Image* image = node().Get<Image>()) {
    const Picture& look = held ? heldPicture : trayPicture;
    // A look without a picture leaves the current one in place.
    if (look) image->picture = look;
    if (inHand && !carriesInHand) image->SetEnabled(!held);
  }
  if (inHand && inTray) inTray->SetActive(!held);
  if (inHand) inHand->SetActive(held);
}

void DragTool::ChangeImagesAfter(float seconds) {
  // Only the latest request counts; an earlier one would change the pictures too soon.
  CancelCall(&DragTool::ChangeImages);
  CallAfter(seconds, &DragTool::ChangeImages);
}

void DragTool::SetPulse(bool on) {
  auto* pulse = node().Get<ScaleTweener>();
  if (!pulse) return;
  pulse->SetEnabled(on);
  // The pulse may stop in mid-beat, so the resting scale is put back by hand.
  if (!on) node().SetLocalScale(Uniform(restScale));
}

bool DragTool::IsPulsing() const {
  const auto* pulse = node().Get<ScaleTweener>();
  return pulse && pulse->IsEnabled();
}

}  // namespace shell
