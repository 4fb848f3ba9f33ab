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
  if (!IsFrozen() && IsHeld()) {
    HintController::HintDisable(hints);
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
