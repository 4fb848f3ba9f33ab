/*
 * Keeps one controller alive across scenes and plays the levels' music and effects through it. The
 * first one created stores itself in the static SoundController_Foot; a later one destroys its own
 * node and has the kept one take over instead. From then on a scene load runs FollowScene, which
 * starts or stops the music by the scene's name and the stored switch.
 */
#include "foot/tool_dirt/sound_controller_script.h"

#include "foot/tool_dirt/keys.h"
#include "shell/sound/sound_controller.h"

namespace foot::tool_dirt {

SoundControllerScript::SoundControllerScript() {
  music = {Constants::KEY_BGSOUND};
  effects = {Constants::KEY_SFX_SOUND};
}

bool SoundControllerScript::SFX_Sound() const { return effects.IsOn(); }
bool SoundControllerScript::BG_Sound() const { return music.IsOn(); }

bool SoundControllerScript::IsLevelScene(std::string_view scene) {
  return std::ranges::find(kLevelScenes, scene) != kLevelScenes.end();
}

void SoundControllerScript::OnCreate() {
  // A player's mute is kept: the switches are stored as on only when they were never stored.
  for (const char* key : {Constants::KEY_SFX_SOUND, Constants::KEY_BGSOUND}) {
    if (!settings::Has(key)) Prefs::SetBool(key, true);
  }
  if (SoundController_Foot) {
    // The hub switches the kept controller off; a level coming in switches it on again.
    Ref<SoundControllerScript> kept = SoundController_Foot;
    // The kept controller is held in a local Ref, so that nothing of this object is needed once
    // its node is destroyed.
    node().DestroyAtOnce();
    kept->TakeOver();
    kept->FollowScene();
    return;
  }
  SoundController_Foot = *this;
  node().Persist();
  SceneLoaded().Add(*this, &SoundControllerScript::FollowScene);
}

void SoundControllerScript::OnStart() {
  if (SoundController_Foot.get() != this) return;
  TakeOver();
  FollowScene();
}

void SoundControllerScript::FollowScene() {
  if (!node().IsActive()) return;
  if (IsLevelScene(CurrentSceneName())) {
    // Music that is already playing goes on from one level to the next instead of starting over.
    if (BG_Sound() && !audio_BG->IsPlaying()) Play(audio_BG);
  } else {
    Stop_BG();
  }
}

void SoundControllerScript::Play_Laser_Tool() { PlayIfMusicOn(audio_BG); }

void SoundControllerScript::Enable_BG() { music.Set(true); }

void SoundControllerScript::Disable_BG() {
  Stop_BG();
  music.Set(false);
}

void SoundControllerScript::Enable_SFXSound() { effects.Set(true); }
void SoundControllerScript::Disable_SFXSound() { effects.Set(false); }

void SoundControllerScript::Play_FinishParticle(const std::string& Emoation) {
  if (SFX_Sound()) PlayFinishClip(Emoation);
}

// Plays whatever the effects switch says, unlike Play_FinishParticle.
void SoundControllerScript::FinishParticlesSound(const std::string& Emoation) {
  PlayFinishClip(Emoation);
}

void SoundControllerScript::PlayFinishClip(const std::string& emotion) {
  if (!audioSourceForContinousSounds) return;
  // Only an exact match with _sadString picks a sad clip, and if both strings were set alike, the
  // happy one would win.
  const bool sad = emotion != _happyString && emotion == _sadString;
  const std::vector<Clip>& clips = sad ? _sadSound : _happySound;
  if (clips.empty()) return;
  audioSourceForContinousSounds->loop = false;
  PlayOn(audioSourceForContinousSounds, clips[RandomInt(0, static_cast<int>(clips.size()))]);
}

}  // namespace foot::tool_dirt
