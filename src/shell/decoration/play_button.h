#pragma once

#include "engine/engine.h"

namespace shell {

// After 0.1 s the node darts to `overshoot`, and then settles at `rest`; both are local.
Routine BounceIn(Ref<Node> node, Vec3 overshoot, Vec3 rest);

// The play button's double beat.
class PlayButtonScaling final : public Component {
 public:
  void PlayScalingPingPongStart() { StartRoutine(&PlayButtonScaling::PlayScalingPingPong); }
  void StopSound() { soundPlay = false; }

  Ref<AudioSource> src;
  bool soundPlay = true;

 private:
  void OnEnable() override { soundPlay = true; }
  Routine PlayScalingPingPong();
};

// Slides a button sideways to local x 0. Its node also has the sound and a PlayButtonScaling.
class PlayButtonMovingIn final : public Component {
 public:
  Routine ButtonMoveIn(Ref<Node> image);
};

}  // namespace shell
