#pragma once

#include "engine/engine.h"

namespace arcade {

// A gold padlock beside a look on a carousel while the look is locked. It stays upright, facing
// the camera, however the look spins, and keeps its place beside the look as it slides and grows;
// or, hung on the look, it turns with it as it spins.
class LockMark : public Component {
 public:
  // From the look's pivot, in world axes while the look faces `yaw`, at the look's scale of 1.
  Vec3 offset{};
  // The way the padlock's face looks.
  float yaw = 0;
  bool hungOnTheLook = false;

 private:
  void OnLateUpdate() override;
};

// A padlock under `look`, which carries a `CarouselItem`.
Node& AddLockMark(Node& look, Vec3 offset, float yaw, bool hungOnTheLook = false);

}  // namespace arcade
