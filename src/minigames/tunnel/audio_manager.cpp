/*
 * Plays the sounds requested through static flags and toggles the listener's volume. Feeds the
 * tube's bend to the shaders while a bend point exists. Camera hooks widen the view for culling,
 * then reset the projection before drawing, so the picture keeps its normal field of view.
 */
#include "minigames/tunnel/audio_manager.h"

#include <cmath>

namespace tunnel {

void AudioManager::OnCreate() {
  if (Node* mute = FindNode("Mute")) muteRenderer = mute->Get<Image>();
  if (Node* movement = node().Descendant("Movement")) moveSound = movement->Get<AudioSource>();
  if (Node* hit = node().Descendant("Impact")) impact = hit->Get<AudioSource>();
}

void AudioManager::OnUpdate() {
  // Clearing the flag as it is read makes several requests in one frame play once.
  if (std::exchange(moved, false)) PlayMoveSound();
  if (std::exchange(failed, false)) PlayFailSound();
}

void AudioManager::PlayMoveSound() {
  if (moveSound) moveSound->Play();
}

void AudioManager::PlayFailSound() {
  if (impact) impact->Play();
}

void AudioManager::AudioStatus() {
  const bool on = ListenerVolume() > 0;
  SetListenerVolume(on ? 0 : 1);
  if (muteRenderer) muteRenderer->picture = on ? mutedSprite : unmutedSprite;
}

void BendScript::OnStart() {
  // The scene's first frame is drawn before any update: the tube is bent in it already.
  OnUpdate();
  if (!_camera) _camera = node().Get<Camera>();
  if (!_camera) return;
  _camera->beforeCull = [self = Ref(*this)](Camera& camera) {
    if (self) self->Widen(camera);
  };
  _camera->beforeDraw = [](Camera& camera) { camera.ResetProjection(); };
}

void BendScript::OnUpdate() {
  if (!bendPoint) return;
  SetShaderFloat("_HORIZON", Horizon());
  SetShaderFloat("_SPREAD", spread);
  SetShaderFloat("_BEND_Y", bendAmount_Y / 10);
  SetShaderFloat("_BEND_X", bendAmount_X / 10);
}

void BendScript::Widen(Camera& camera) {
  SetShaderMatrix("_Camera2World", camera.CameraToWorld());
  SetShaderMatrix("_World2Camera", camera.WorldToCamera());
  const float half = glm::radians(camera.fieldOfView) / 2;
  const float widened = glm::radians(camera.fieldOfView * (1 + extraCullHeight)) / 2;
  // Only the height widens: 60 degrees with 0.5 extra culls at 90, and the aspect shrinks by tan
  // 30 / tan 45, about 0.58, keeping the width.
  const float aspect = camera.Aspect() * std::tan(half) / std::tan(widened);
  camera.SetProjection(
      glm::perspectiveLH_NO(widened * 2, aspect, camera.nearPlane, camera.farPlane));
}

void BendScript::OnDestroy() {
  // These values are not tied to this component, so zeros stop the bend lasting after it.
  for (const char* name : {"_BEND_Y", "_BEND_X", "_SPREAD", "_HORIZON"}) SetShaderFloat(name, 0);
}

}  // namespace tunnel
