/*
 * Gives the sound banks their shared playing, switching and handover. A bank's sources are made by
 * AddSource, which also lists them for StopLoopingEffects. The PlayIf methods read the stored
 * switch at the moment of playing, so flipping a switch does not by itself stop a sound under way.
 */
#include "shell/sound/sound_bank.h"

#include "shell/keys.h"

namespace shell {

bool MusicIsOn() { return MyUtils::GetBool(MyConstants::KEY_SOUND); }
bool EffectsAreOn() { return MyUtils::GetBool(MyConstants::SFX_KEY_SOUND); }

bool SoundSwitch::IsOn() const {
  if (key.empty()) return true;
  if (!settings::Has(key)) return onWhenMissing;
  // Where 1 means off, a stored 0 gives false == false, so the sound is on.
  return (MyUtils::GetInt(key) == 1) == oneMeansOn;
}

void SoundSwitch::Set(bool on) const {
  if (!key.empty()) MyUtils::SetInt(key, on == oneMeansOn ? 1 : 0);
}

SoundBank::SoundBank() { SceneLoaded().Add(*this, &SoundBank::StopLoopingEffects); }

void SoundBank::TakeOver() {
  for (SoundBank* bank : FindAll<SoundBank>()) {
    // The others go off first, so that a bank which starts its tune on being enabled does not
    // sound over them.
    if (bank != this) bank->node().SetActive(false);
  }
  node().SetActive(true);
}

void SoundBank::StopLoopingEffects() {
  for (const Source& source : sources_) {
    // Looping music is spared, since a bank that outlives the scene plays on.
    if (source->loop && !source->clip.IsMusic()) source->Stop();
  }
}

void SoundBank::DisableSFXsound() { effects.Set(false); }
void SoundBank::EnableSFXsound() { effects.Set(true); }

SoundBank::Source SoundBank::AddSource(const Clip& clip) {
  return sources_.emplace_back(node().Add<AudioSource>(clip));
}

void SoundBank::Play(const Source& source) {
  if (source) source->Play();
}

void SoundBank::Stop(const Source& source) {
  if (source) source->Stop();
}

void SoundBank::PlayIfMusicOn(const Source& source) const {
  if (music.IsOn()) Play(source);
}

void SoundBank::PlayIfEffectsOn(const Source& source) const {
  if (effects.IsOn()) Play(source);
}

void SoundBank::PlayShot(const Source& source, const Clip& shot) {
  if (source) source->PlayOneShot(shot);
}

void SoundBank::PlayOn(const Source& source, const Clip& clip) {
  if (!source) return;
  source->clip = clip;
  source->Play();
}

}  // namespace shell
