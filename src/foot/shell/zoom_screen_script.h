#pragma once

#include "foot/shell/hint_controller.h"
#include "foot/shell/tool_controller_script.h"

namespace foot {

// A tap on the zoom spot brings the close-up in, and the tray after it. It answers one tap a
// scene, and only once `Arm` has let it.
class ZoomScreenScript final : public Component {
 public:
  void OnClick();
  // The step before has handed over: the tap is now the player's next move.
  void Arm() {
    armed_ = true;
    if (badge) badge->SetActive(true);
  }

  Ref<Node> zoomScreen;
  Ref<ToolControllerScript> toolController;
  Ref<Node> hint;
  Ref<Node> blackImage;
  Ref<Node> badge;  // a magnifier on the spot, which says "look closer" until the tap
  // Below 1, the close-up grows from this size as it comes, out of the place it shows.
  float growsFrom = 1;
  bool clickEnable = false;

 private:
  Routine BringTray();
  bool armed_ = false;
};

}  // namespace foot
