/*
 * Each switch is stored and mutes its own audio source, while `musicState` separately tracks
 * whether the music plays, is paused or is stopped. Muting alone leaves the track running; pausing
 * holds it.
 */
#include "minigames/jump/sound_manager_jump.h"

#include "shell/singleton.h"

namespace jump {

void SoundManager_Jump::OnCreate() { shell::KeepFirst(*this, instance_); }

void SoundManager_Jump::OnDestroy() {
  if (instance_.get() == this) instance_ = {};
}

void SoundManager_Jump::OnStart() {
  // Writes back the stored switches to mute the sources to match; a stored 0 or 1 is unchanged, so
  // no event is raised.
  SetMusicOn(!IsMusicOff());
  SetSoundOn(!IsSoundOff());
}

void SoundManager_Jump::SetMusicOn(bool isOn) {
  // Read before the write below, or no change would ever be seen.
  const bool was = settings::GetInt(MUSIC_PREF_KEY, 1) == 1;
  settings::SetInt(MUSIC_PREF_KEY, isOn ? 1 : 0);
  if (bgmSource) bgmSource->SetMuted(!isOn);
  if (isOn != was) MusicStatusChanged.Raise();
}

void SoundManager_Jump::SetSoundOn(bool isOn) {
  const bool was = settings::GetInt(SOUND_PREF_KEY, 1) == 1;
  settings::SetInt(SOUND_PREF_KEY, isOn ? 1 : 0);
  if (sfxSource) sfxSource->SetMuted(!isOn);
  if (isOn != was) SoundStatusChanged.Raise();
}

void SoundManager_Jump::ToggleMusic() {
  if (IsMusicOff()) {
    SetMusicOn(true);
    // Does nothing unless paused: music begun while switched off is already playing, and only
    // needs the unmuting above.
    ResumeMusic();
  } else {
    SetMusicOn(false);
    PauseMusic();
  }
}

void SoundManager_Jump::PlayMusic(const Sound& music, bool loop) {
  if (!bgmSource) return;
  bgmSource->clip = music.clip;
  bgmSource->loop = loop;
  bgmSource->Play();
  musicState = PlayingState::Playing;
}

void SoundManager_Jump::PauseMusic() {
  if (musicState != PlayingState::Playing || !bgmSource) return;
  bgmSource->Pause();
  musicState = PlayingState::Paused;
}

void SoundManager_Jump::ResumeMusic() {
  if (musicState != PlayingState::Paused || !bgmSource) return;
  bgmSource->Play();
  musicState = PlayingState::Playing;
}

void SoundManager_Jump::StopMusic() {
  if (bgmSource) bgmSource->Stop();
  // From here only `PlayMusic()` starts music again.
  musicState = PlayingState::Stopped;
}

}  // namespace jump
