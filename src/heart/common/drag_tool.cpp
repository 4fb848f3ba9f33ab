/*
 * Carries a tool through its drag: picked up, following the pointer, then either gliding back to
 * its holder or landing on a target. The node's tag decides: while it counts as locked, the three
 * drag handlers do nothing.
 */
#include "heart/common/drag_tool.h"

#include "heart/common/tool_sequencer.h"

namespace heart {

// Undoes the landing's shift and turn: for {10, 0} at 90 degrees the tip is {0, 10}, which the
// turn carries to {-10, 0} and the shift to the target's origin.
Vec2 TipFor(Landing landing) {
  const float turn = glm::radians(landing.degrees);
  const Vec2 along{std::cos(turn), std::sin(turn)};
  const Vec2 across{-along.y, along.x};
  return -Vec2{glm::dot(landing.position, along), glm::dot(landing.position, across)};
}

void FadeAll(Node& node, float alpha, float seconds) {
  if (Image* image = node.Get<Image>()) image->CrossFadeAlpha(alpha, seconds);
  for (int i = 0; i < node.ChildCount(); ++i) FadeAll(node.ChildAt(i), alpha, seconds);
}

void DragTool::OnStart() { bottom_tray = node().Parent(); }

void DragTool::BeginDrag() {
  if (IsFrozen()) return;
  canMove = true;
  TakeUp();
  OnPickedUp();
}

void DragTool::Drag() {
  if (canMove && !IsFrozen()) FollowPointer();
}

void DragTool::EndDrag() {
  if (IsFrozen()) return;
  MoveTo(node(), returnPosition, {.time = 0.25f, .local = true});
  ChangeImagesAfter(swapDelay_);
  SetPulse(true);
  OnDropped();
}

void DragTool::LandOn(Node& target) {
  TakeUp();
  // Losing the tag locks the tool, so an EndDrag after the landing does not send it home.
  node().tag = kUntagged;
  shell::DragTool::LandOn(target);
  SwitchTrigger(false);
  onLanded.Raise();
}

void DragTool::ReturnToTray(float seconds) {
  GlideHome({.time = seconds});
  TurnUpright({.time = seconds});
}

void DragTool::SlideOut(TweenOptions options) {
  options.local = true;
  MoveTo(node(), {kOutOfSightX, returnPosition.y}, std::move(options));
}

// A tool can be grabbed again, or brush its target, while it is still gliding home.
void DragTool::TakeUp() {
  shell::DragTool::TakeUp();
  SetPulse(false);
}

}  // namespace heart
