#include "foot/shell/surgery_tool.h"

namespace foot {

void SurgeryTool::BeginDrag() {
  if (IsFrozen() || imageToMove) return;
  ItemPos = node().LocalPosition();
  imageToMove = node();
  TakeUp();
  OnBeginDrag();
  HintController::HintEnable(hints);
}

void SurgeryTool::Drag() {
  if (!IsFrozen() && IsHeld()) FollowPointer();
}

void SurgeryTool::EndDrag() {
  // Also for a tool that locked itself during the drag, whose hints would otherwise stay on.
  if (imageToMove) HintController::HintDisable(hints);
  if (!IsFrozen() && IsHeld()) {
    MoveHome();
    ChangeImages();
    OnEndDrag();
  }
  LetGo();
  imageToMove = {};
}

void SurgeryTool::OnTriggerBegin(Node& other) {
  if (IsHeld() && !IsFrozen()) OnContact(other);
}

}  // namespace foot
