#pragma once

#include "heart/common/tags.h"

namespace heart {

// Sends the pointing hand from the tray to where a tool belongs, over and over.
class HandGuide : public Component {
 public:
  // The hand stays away until it is sent again.
  void HideHand();

  std::vector<Ref<Node>> Drag_hintPointer;  // the places it can be sent to
  Ref<Node> Drag_Hint;                      // the hand
  Ref<Node> Drag_Hint_IntialPostion;

 protected:
  Routine Drager_hint(int index);
  // Stops the hand, and puts it where it sets out.
  void RecallHand();
  void SendHandTo(Vec3 worldPoint);

  float handSpeed_ = 5;  // world units a second
};

}  // namespace heart
