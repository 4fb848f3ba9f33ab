#pragma once

#include "engine/engine.h"

namespace tunnel {

// The turn and impact sounds, asked for by the rider and played at most once a frame, and the mute
// button, which silences the whole app without storing it.
class AudioManager final : public Component {
 public:
  static inline bool moved = false;
  static inline bool failed = false;

  void AudioStatus();
  void PlayMoveSound();
  void PlayFailSound();

  Ref<Image> muteRenderer;
  Picture mutedSprite, unmutedSprite;
  Ref<AudioSource> moveSound, impact;

 private:
  void OnCreate() override;
  void OnUpdate() override;
};

// Feeds the bending shader each frame from the camera it sits on, and widens that camera's culling
// so that what the bend lifts into view is not left out.
class BendScript final : public Component {
 public:
  float Horizon() const { return bendPoint ? bendPoint->Position().z + horizonOffset : 0; }

  float extraCullHeight = 0.5f;
  Ref<Node> bendPoint;
  Ref<Camera> _camera;
  float bendAmount_Y = 0;
  float bendAmount_X = 0;
  float horizonOffset = 0;
  float spread = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnQuit() override { OnDestroy(); }
  void Widen(Camera& camera);
};

}  // namespace tunnel
