#include "heart/common/drag_tool.h"

#include "heart/common/tool_sequencer.h"

namespace heart {

Vec2 TipFor(Landing landing) {
  const float turn = glm::radians(landing.degrees);
  const Vec2 along{std::cos(turn), std::sin(turn)};
  const Vec2 across{-along.y, along.x};
  return -Vec2{glm::dot(landing.position, along), glm::dot(landing.position, across)};
}

void DragTool::OnStart() { bottom_tray = node().Parent(); }

void DragTool::BeginDrag() {
  if (IsLocked(node())) return;
  canMove = true;
  TakeUp();
  OnPickedUp();
}

void DragTool::Drag() {
  if (canMove && !IsLocked(node())) node().SetPosition(PointerWorld(pointerOffset));
}

void DragTool::EndDrag() {
  if (IsLocked(node())) return;
  MoveTo(node(), returnPosition, {.time = 0.25f, .local = true});
  CallAfter(swapDelay_, &DragTool::ChangeImages);
  node().Require<ScaleTweener>().SetEnabled(true);
  OnDropped();
}

void DragTool::LandOn(Node& target) {
  TakeUp();
  node().tag = kUntagged;
  node().SetParent(target);
  node().Require<Collider>().SetEnabled(false);
  onLanded.Raise();
}

void DragTool::ReturnToTray(float seconds) {
  node().SetParent(*bottom_tray);
  MoveTo(node(), returnPosition, {.time = seconds, .local = true});
  RotateTo(node(), {0, 0, 0}, {.time = seconds, .local = true});
}

void DragTool::ChangeImages() { ShowInHand(false); }

void DragTool::SlideOut(TweenOptions options) {
  options.local = true;
  MoveTo(node(), {kOutOfSightX, returnPosition.y}, std::move(options));
}

// A tool can be grabbed again, or brush its target, while it is still gliding home.
void DragTool::TakeUp() {
  StopTweens(node(), TweenKind::Move);
  CancelCall(&DragTool::ChangeImages);
  node().Require<ScaleTweener>().SetEnabled(false);
  node().SetLocalScale(Uniform(1));
  ShowInHand(true);
}

void DragTool::ShowInHand(bool inHand) {
  if (!moving_tool) return;
  node().image().SetEnabled(!inHand);
  moving_tool->SetActive(inHand);
}

}  // namespace heart
