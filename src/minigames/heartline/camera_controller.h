#pragma once

#include "engine/engine.h"

namespace heartline {

// Follows the heart's x and y, keeping its own z, at `lerp` a second; at a low frame rate it
// catches up in one frame at most.
class CameraController : public Component {
 public:
  Ref<Node> target;
  float lerp = 5;

 private:
  void OnLateUpdate() override;
};

}  // namespace heartline
