/*
 * Keeps one music object across the mode's scenes: AddMusic builds it, OnCreate records and
 * persists it, and a scene load outside the mode destroys it.
 */
#include "general_hospital/music.h"

#include "general_hospital/keys.h"

namespace general_hospital {

void DontDestroy::OnCreate() {
  instance = *this;
  node().Persist();
  // The listener is bound, so it ends with the object.
  SceneLoaded().Add(*this, &DontDestroy::LeaveWithTheMode);
}

void DontDestroy::Follow() {
  auto& source = node().Require<AudioSource>();
  if (MyUtils::GetInt(MyConstants_Genral::MUSIC) == 1) {
    source.Pause();
  } else if (!source.IsPlaying()) {
    // Reached only when nothing is playing, so repeated calls leave a running tune alone.
    source.Play();
  }
}

void DontDestroy::LeaveWithTheMode() {
  if (!IsHospitalScene(CurrentSceneName())) node().DestroyAtOnce();
}

void AddMusic(Scene& scene) {
  if (DontDestroy::instance) return;
  Node& music = scene.Child("DontDestroy");
  auto& source = music.Add<AudioSource>();
  source.clip = "general_hospital/music";
  source.loop = true;
  // Added last, because Follow requires the audio source on this node.
  music.Add<DontDestroy>();
}

}  // namespace general_hospital
