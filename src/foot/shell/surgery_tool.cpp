#include "foot/shell/surgery_tool.h"

namespace foot {

void SurgeryTool::BeginDrag() {
  if (IsFrozen() || IsHeld()) return;
  ItemPos = node().LocalPosition();
  TakeUp();
  OnBeginDrag();
  HintController::HintEnable(hints);
}

void SurgeryTool::Drag() {
  if (!IsFrozen() && IsHeld()) FollowPointer();
}

void SurgeryTool::EndDrag() {
  // Also for a tool that locked itself in the hand, whose hints would otherwise stay on for good.
  if (IsHeld()) HintController::HintDisable(hints);
  if (!IsFrozen() && IsHeld()) {
    MoveHome();
    ChangeImages();
    OnEndDrag();
  }
  LetGo();
}

void SurgeryTool::OnTriggerBegin(Node& other) {
  if (IsHeld() && !IsFrozen()) OnContact(other);
}

}  // namespace foot
