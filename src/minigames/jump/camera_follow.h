#pragma once

#include "engine/engine.h"

namespace jump {

class PlayerController_Jump;

// Trails the hopper along x and z, never changing its height, and picks the sky's colour.
class CameraController_Jump final : public Component {
 public:
  float cameraFollowSpeed = 1;
  Ref<PlayerController_Jump> playerController;
  std::vector<Color> colors;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Vec3 target_{};
  Vec3 offset_{};
};

// Rocks gently from one tilt to another and back, every `wait` seconds.
class FlootingObject final : public Component {
 public:
  float wait = 1;

 private:
  void OnStart() override;
  void OnUpdate() override;
  Routine Floating(bool down);

  float rate_ = 0.3f;
  float tiltA_ = -2.5f;
  float tiltB_ = 3.7f;
  float tilt_ = 0;
  float target_ = 0;
  bool down_ = true;
  bool stepping_ = false;
};

}  // namespace jump
