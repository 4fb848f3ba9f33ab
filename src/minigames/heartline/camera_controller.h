#pragma once

#include "engine/engine.h"

namespace heartline {

// Follows the heart's x and y, keeping its own z, at `lerp` a second; at a low frame rate it
// catches up in one frame at most. It goes down no lower than `lowest`: the top wall stands still
// under the card, so a view that followed the heart right down to the floor would see the floor
// swell up the screen while the top stayed put; from there the heart is still wholly in sight when
// it lies on the floor, and the floor takes less than a quarter of the screen. It goes up no
// higher than `highest`, where the vein's own top wall lies right behind the one under the card:
// higher, the vein's wall would show below that one, a second wall swelling down the screen.
class CameraController : public Component {
 public:
  Ref<Node> target;
  float lerp = 5;
  float lowest = -2.2f;
  float highest = 1.65f;

 private:
  void OnLateUpdate() override;
};

}  // namespace heartline
