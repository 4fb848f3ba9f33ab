#include "eye/common/tray_tool.h"

namespace eye {

void TrayTool::PickUp() {
  TakeUp();
  node().SetParent(*moveableParent);
  FollowPointer();
  SwitchTrigger(true);
}

void TrayTool::ReturnToTray() {
  GlideHome({});
  Rest();
}

void TrayTool::Rest() {
  // The trigger first, since the end of a contact may change the picture.
  SwitchTrigger(false);
  ShowHeldLook(false);
}

}  // namespace eye
