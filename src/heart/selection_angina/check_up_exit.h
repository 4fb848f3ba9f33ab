#pragma once

#include "engine/engine.h"

namespace heart {

// The way from a finished check-up back to the selection screen.
class CheckUpExit : public Component {
 public:
  void DoneClick() { StartRoutine(&CheckUpExit::ChangeScene); }
  void levelCompleted() { DoneClick(); }

  Ref<Node> Loading;

 private:
  Routine ChangeScene();
  void ShowAd();
};

}  // namespace heart
