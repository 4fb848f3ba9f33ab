#pragma once

#include "engine/engine.h"

namespace hyper {

// A smoothly wandering value from -1 to 1.
class Noise {
 public:
  explicit Noise(float speed);
  // One frame on.
  float Step(float seconds);

  Vec2 seed{0};
  float speed = 1;
};

// Shakes its node for a while after a delay: a large slow wobble and a small fast one on each
// axis. The node stays where the last frame of the shake put it.
class CameraShaker final : public Component {
 public:
  float bigRadius = 3, bigSpeed = 0.5f;
  float smallRadius = 0.5f, smallSpeed = 2;
  float waitTime = 0;
  float ShakeTime = 0.3f;
  bool ToShake = false;

  void ShakeCam();

 private:
  void OnUpdate() override;
  Routine ShakeWait();

  Vec3 initPos;
  Noise noiseBigX{0}, noiseBigY{0}, noiseSmallX{0}, noiseSmallY{0};
};

// Draws its node, which a shaker leaves where a shake ends, back to where it was on its first
// frame, once no shake runs: the scene does not creep from one shake to the next.
class CameraRest final : public Component {
 public:
  Ref<CameraShaker> shaker;
  // About how long the way home takes.
  float settleTime = 0.25f;

 private:
  void OnStart() override { home_ = node().Position(); }
  void OnLateUpdate() override;

  Vec3 home_;
};

}  // namespace hyper
