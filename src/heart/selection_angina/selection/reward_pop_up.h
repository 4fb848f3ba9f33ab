#pragma once

#include "engine/engine.h"

namespace heart {

// A gift that pops up; a tap opens it, and leads back to the selection screen. The node has the
// button and an idle pulse, child 1 the opening animation, and child 2 the words that rise.
class RewardPopUp : public Component {
 public:
  void GiftClick();
  void ChangeScene();

 private:
  void OnEnable() override { StartRoutine(&RewardPopUp::ShowGift); }
  Routine ShowGift();
  Routine ChangeScene_E();
};

}  // namespace heart
