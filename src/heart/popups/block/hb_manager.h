#pragma once

#include "heart/popups/popup_tools.h"

namespace heart {

class HS_PopupManager;

// On each artery's close-up. Its targets are its grandchildren.
class HB_PopupInfo : public Component {
 public:
  static const HB_PopupInfo& Of(Node& target) {
    return target.Parent()->Parent()->Require<HB_PopupInfo>();
  }

  int sucker_coll = 0;  // clots
  int laser_coll = 0;   // lumps of fat
  // For each tool, where the hand points while this close-up is open.
  Nodes hintPointers;
};

// Hands over the vacuum, the laser and the dropper. `tools` lists their holders.
class HB_Manager : public PopupSequencer {
 public:
  void EnableTool();
  // Sends a finished tool off to the right.
  void ToolBack(Node& finished);

 private:
  void Enable();

  int tool_no = 0;  // the next to come
};

// The heart with its blocked arteries. The one that is tapped first is the one that is treated.
// Child 0 is the invitation to tap.
class HB_Artery : public Component {
 public:
  void TapArtery(int index);
  // Sends the close-up away and ends the operation.
  void PopupBack();

  Nodes popups;  // a close-up for each artery
  Nodes hints;

 private:
  void OnCreate() override;

  Ref<HB_Manager> _toolManager;
  Ref<HS_PopupManager> _popupManager;
  Ref<Node> popup;  // the close-up in play
};

}  // namespace heart
