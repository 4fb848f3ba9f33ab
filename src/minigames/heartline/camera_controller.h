#pragma once

#include "engine/engine.h"

namespace heartline {

// Follows the heart's x and y, keeping its own z, at `lerp` a second; at a low frame rate it
// catches up in one frame at most. It goes down no lower than `lowest`: the top wall stands still
// under the card, so a view that followed the heart right down to the floor would see the floor
// swell up to half the screen while the top stayed put. From there the heart is still wholly in
// sight when it lies on the floor.
class CameraController : public Component {
 public:
  Ref<Node> target;
  float lerp = 5;
  float lowest = -3.2f;

 private:
  void OnLateUpdate() override;
};

}  // namespace heartline
