#include "shell/drag_tool.h"

namespace shell {

void DragTool::OnCreate() {
  if (!slot) slot = node().Parent();
}

void DragTool::TakeUp() {
  held_ = true;
  StopTweens(node(), TweenKind::Move);
  CancelCall(&DragTool::ChangeImages);
  ShowHeldLook(true);
}

void DragTool::LandOn(Node& target) {
  held_ = false;
  StopTweens(node(), TweenKind::Move);
  CancelCall(&DragTool::ChangeImages);
  node().SetParent(target);
}

void DragTool::GlideHome(TweenOptions glide) {
  held_ = false;
  glide.local = true;
  if (slot) node().SetParent(*slot);
  MoveTo(node(), slotPosition, std::move(glide));
}

void DragTool::JumpHome() {
  held_ = false;
  StopTweens(node(), TweenKind::Move);
  if (slot) node().SetParent(*slot);
  node().SetLocalPosition(slotPosition);
}

void DragTool::TurnUpright(TweenOptions turn) {
  turn.local = true;
  RotateTo(node(), {0, 0, 0}, std::move(turn));
}

void DragTool::ShowHeldLook(bool held) {
  if (Image* image = node().Get<Image>()) {
    const Picture& look = held ? heldPicture : trayPicture;
    if (look) image->picture = look;
    if (inHand) image->SetEnabled(!held);
  }
  if (inHand) inHand->SetActive(held);
}

void DragTool::ChangeImagesAfter(float seconds) {
  CancelCall(&DragTool::ChangeImages);
  CallAfter(seconds, &DragTool::ChangeImages);
}

void DragTool::SetPulse(bool on) {
  auto* pulse = node().Get<ScaleTweener>();
  if (!pulse) return;
  pulse->SetEnabled(on);
  if (!on) node().SetLocalScale(Uniform(restScale));
}

bool DragTool::IsPulsing() const {
  const auto* pulse = node().Get<ScaleTweener>();
  return pulse && pulse->IsEnabled();
}

}  // namespace shell
