#pragma once

#include "engine/engine.h"

namespace kit {

// A panel that opens while a child may still be tapping to play takes no press until it has
// settled, so that a tap meant for the game cannot press its buttons. Kept beside the canvas group
// of the node held, which is added if the node has none.
class PressHold final : public Component {
 public:
  // What lies under `node` takes no press for `seconds` of the game's time from now, counted again
  // from now if it was held already. With `quiet`, it then waits until the pointer has been up and
  // untouched for that long: a child tapping on and on to play, who has not yet looked up at what
  // came, does not press what the taps fall on.
  static void Hold(Node& node, float seconds, float quiet = 0);
  // Ends a hold at once, what lies under `node` taking presses or not: a panel that fades away
  // while still held must not take them when the hold would have ended.
  static void End(Node& node, bool takesPresses);

 private:
  void OnUpdate() override;

  int holds_ = 0;
  // Waiting for the taps to stop, and for how long they must have stopped.
  bool waitingForQuiet_ = false;
  float quiet_ = 0, sinceTouched_ = 0;
};

}  // namespace kit
