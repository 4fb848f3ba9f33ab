#pragma once

#include "heart/common/tags.h"
#include "shell/drag_tool.h"

namespace heart {

// Sends the pointing hand from the tray to where a tool belongs, over and over. A manager is one,
// and so is a tool that shows its own way.
template <class Base>
class HandGuideOn : public Base {
 public:
  // The hand stays away until it is sent again.
  void HideHand() {
    // A quick player has the tool before the hand appears.
    this->StopRoutine(&HandGuideOn::Drager_hint);
    Drag_Hint->SetActive(false);
  }

  std::vector<Ref<Node>> Drag_hintPointer;  // the places it can be sent to
  Ref<Node> Drag_Hint;                      // the hand
  Ref<Node> Drag_Hint_IntialPostion;

 protected:
  Routine Drager_hint(int index) {
    RecallHand();
    co_await Seconds(1);
    if (index >= std::ssize(Drag_hintPointer) || !Drag_hintPointer[index]) co_return;
    SendHandTo(Drag_hintPointer[index]->Position());
  }
  // Stops the hand, and puts it where it sets out.
  void RecallHand() {
    StopTweens(*Drag_Hint);
    Drag_Hint->SetPosition(Drag_Hint_IntialPostion->Position());
  }
  void SendHandTo(Vec3 worldPoint) {
    Drag_Hint->SetActive(true);
    MoveTo(*Drag_Hint, worldPoint,
           {.speed = handSpeed_, .ease = Ease::Linear, .loop = Loop::Restart});
  }

  float handSpeed_ = 5;  // world units a second
};

using HandGuide = HandGuideOn<Component>;

}  // namespace heart
