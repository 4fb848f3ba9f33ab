#pragma once

#include "engine/engine.h"

namespace heart {

// The warning for a player in too much of a hurry: an alarm, a red flashing and a sign. It closes
// itself. The node's image is the flashing; the sign is child 0.
class SP_Slowdown : public Component {
 public:
  void ShowPopup();
  void ClosePopup();

 private:
  void OnStart() override;
  Routine BG_Blink();

  Ref<Node> text;
  Ref<Image> bg_img;
};

// Times a run of taps.
class TapPace {
 public:
  // Notes a tap, and gives the seconds since the one before.
  float Tap() {
    const float currentTime = Now();
    return currentTime - std::exchange(previousTime, currentTime);
  }

 private:
  float previousTime = 0;
};

}  // namespace heart
