#include "shell/sound/sound_bank.h"

#include "shell/keys.h"

namespace shell {

bool MusicIsOn() { return MyUtils::GetBool(MyConstants::KEY_SOUND); }
bool EffectsAreOn() { return MyUtils::GetBool(MyConstants::SFX_KEY_SOUND); }

SoundBank::SoundBank() { SceneLoaded().Add(*this, &SoundBank::StopLoopingEffects); }

void SoundBank::TakeOver() {
  for (SoundBank* bank : FindAll<SoundBank>()) {
    if (bank != this) bank->node().SetActive(false);
  }
  node().SetActive(true);
}

void SoundBank::StopLoopingEffects() {
  for (const Source& source : sources_) {
    if (source->loop && !source->clip.IsMusic()) source->Stop();
  }
}

void SoundBank::DisableSFXsound() { MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, false); }
void SoundBank::EnableSFXsound() { MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, true); }

SoundBank::Source SoundBank::AddSource(const Clip& clip) {
  return sources_.emplace_back(node().Add<AudioSource>(clip));
}

void SoundBank::Play(const Source& source) {
  if (source) source->Play();
}

void SoundBank::Stop(const Source& source) {
  if (source) source->Stop();
}

void SoundBank::PlayIfMusicOn(const Source& source) {
  if (MusicIsOn()) Play(source);
}

void SoundBank::PlayIfEffectsOn(const Source& source) {
  if (EffectsAreOn()) Play(source);
}

}  // namespace shell
