/*
 * Plays the clips of a foot scene through three sources: one-shots, one continuous clip at a time,
 * and music. OnStart makes this instance the one that Sounds() returns, so it must have run before
 * other code asks for a sound.
 */
#include "foot/shell/sound_controller_foot.h"

#include "foot/shell/keys.h"
#include "shell/sound/sound_controller.h"

namespace foot {

void SoundController_Foot::OnStart() {
  _soundController_FootTeskar = *this;
  // A stored 1 means the music is off; any other value plays it.
  if (MyUtils::GetInt(MyConstants_FootSurgery::SOUND) == 1) {
    PauseMusic();
  } else {
    PlayMusic();
  }
  if (shell::SoundController::_sc) {
    SoundController_heart = shell::SoundController::_sc->node();
    SoundController_heart->SetActive(false);
  }
}

void SoundController_Foot::ShowerSound() {
  audioSourceForContinousSounds->loop = true;
  Continuous(4);
}

void SoundController_Foot::FinishParticlesSound(const std::string& Emoation) {
  audioSourceForContinousSounds->loop = false;
  // Only the sad word picks a sad voice; any other text gets a happy one.
  const bool sad = Emoation != _happyString && Emoation == _sadString;
  PlayContinuous(AnyOf(sad ? _sadSound : _happySound));
}

void SoundController_Foot::PauseSound() {
  audioSourceForContinousSounds->Pause();
  audioSourceForContinousSounds->clip = {};
}

void SoundController_Foot::PlayMusic() {
  if (audioSourceForBgMusic) audioSourceForBgMusic->Play();
}

void SoundController_Foot::PauseMusic() {
  if (audioSourceForBgMusic) audioSourceForBgMusic->Pause();
}

void SoundController_Foot::OneShot(int index) {
  if (const Clip& clip = sounds.at(index)) audioSource->PlayOneShot(clip);
}

void SoundController_Foot::PlayContinuous(const Clip& clip) {
  AudioSource& source = *audioSourceForContinousSounds;
  source.Stop();
  source.clip = clip;
  // An empty clip still stops the one before it, leaving silence.
  if (clip) source.Play();
}

Clip SoundController_Foot::AnyOf(const std::vector<Clip>& clips) {
  if (clips.empty()) return {};
  return clips[RandomInt(0, static_cast<int>(clips.size()))];
}

}  // namespace foot
