#include "eye/glasses/tray_lenses.h"

#include "eye/common/sound_controller_eye.h"
#include "eye/glasses/lense.h"

namespace eye {

void TrayLensesTool::ObjectBeginDrag() {
  StopTweens(node());  // it may still be gliding home
  TakeUp();
  node().SetParent(*moveableParent);
  FollowPointer();
  SwitchTrigger(true);
}

void TrayLensesTool::ObjectEndDrag() {
  SwitchTrigger(false);
  GlideHome({});
  ShowHeldLook(false);
}

// The finger may carry it off again, but it meets no other slot until it is taken anew.
void TrayLensesTool::OnTriggerBegin(Node& other) {
  if (other.tag != kLeftSlotTag && other.tag != kRightSlotTag) return;
  Sounds().PLAY_LensAttachSound();
  SwitchTrigger(false);
  JumpHome();
}

void TrayLensesPanel::TurnTo(int page) {
  if (page < 1 || page > std::ssize(kPageX)) return;
  count = page;
  MoveTo(*innerPanel, {kPageX[page - 1], innerPanel->LocalPosition().y},
         {.time = 0.8f, .local = true});
}

}  // namespace eye
