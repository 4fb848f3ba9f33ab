#include "eye/common/tray_tool.h"

namespace eye {

void TrayTool::PickUp() {
  StopTweens(node(), TweenKind::Move);
  node().SetParent(*moveableParent);
  FollowPointer();
  ShowMovableSprite();
  trigger().SetEnabled(true);
}

void TrayTool::ReturnToTray() {
  node().SetParent(*stationaryParent);
  MoveTo(node(), returnPosition, {.local = true});
  Rest();
}

void TrayTool::Rest() {
  // The trigger first, since the end of a contact may change the picture.
  trigger().SetEnabled(false);
  Show(stationarySprite_);
}

}  // namespace eye
