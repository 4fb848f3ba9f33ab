/*
 * Gives the check-up tools their common course: a pick-up shows the ring, a drag shows the ghost,
 * and a landing or a drop clears them away. Each tool supplies its ring through HintIndex, and
 * calls Settle when it touches its target and GoBack when its work is done.
 */
#include "heart/selection_angina/tools/check_up_tool.h"

namespace heart {

void CheckUpTool::OnStart() {
  DragTool::OnStart();
  _manager = Find<SP_Manager>();
}

void CheckUpTool::OnPickedUp() {
  _manager->ShowHint(HintIndex());
  _manager->onToolPickedUp.Raise();
}

void CheckUpTool::BeginDrag() {
  DragTool::BeginDrag();
  if (hintsWhenLocked_ || !IsLocked(node())) HintDhekaDO();
}

void CheckUpTool::EndDrag() {
  DragTool::EndDrag();
  ShowGhost(false);
}

void CheckUpTool::Settle(Node& target, Landing landing, TweenOptions move, float turnSeconds) {
  target_ = target;
  LandOn(target);
  // Landing places are local to the parent, whatever the caller's options say.
  move.local = true;
  MoveTo(node(), landing.position, std::move(move));
  RotateTo(node(), {0, 0, landing.degrees},
           {.time = turnSeconds, .ease = Ease::Linear, .local = true});
  _manager->DisbaleHint(HintIndex());
  if (ghostLingers_ > 0) return CallAfter(ghostLingers_, &CheckUpTool::ShowGhost, false);
  ShowGhost(false);
}

Routine CheckUpTool::GoBack(Ref<Node> treated, float secondsToSwap) {
  _manager->PlayFinishParticles(*treated);
  ReturnToTray();
  FadeAway();
  co_await Seconds(secondsToSwap);
  ChangeImages();
}

void CheckUpTool::ShowGhost(bool shown) {
  if (HintObject) HintObject->SetActive(shown);
}

}  // namespace heart
