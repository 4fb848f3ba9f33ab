#pragma once

#include "minigames/arcade/limited_sounds.h"

namespace jump {

using arcade::Sound;

enum class PlayingState { Playing = 0, Paused = 1, Stopped = 2 };

// The jumping game's music and effects, with their two stored switches (1 on, on when missing).
// It lasts the whole run of the app.
class SoundManager_Jump final : public arcade::LimitedSounds {
 public:
  static constexpr std::string_view MUSIC_PREF_KEY = "MusicPreference";
  static constexpr std::string_view SOUND_PREF_KEY = "SoundPreference";
  static SoundManager_Jump* Instance() { return instance_.get(); }
  // Raised with the new switch in `IsMusicOff()` and `IsSoundOff()`.
  static inline Event MusicStatusChanged;
  static inline Event SoundStatusChanged;

  static bool IsMusicOff() { return settings::GetInt(MUSIC_PREF_KEY, 1) == 0; }
  static bool IsSoundOff() { return settings::GetInt(SOUND_PREF_KEY, 1) == 0; }
  void SetMusicOn(bool isOn);
  void SetSoundOn(bool isOn);
  void ToggleMusic();
  void ToggleSound() { SetSoundOn(IsSoundOff()); }

  void PlayMusic(const Sound& music, bool loop);
  void PauseMusic();
  void ResumeMusic();
  void StopMusic();
  PlayingState MusicState() const { return musicState; }

  Sound background, button, hitItem, jump, gameOver, tick, rewarded, unlock;
  Ref<AudioSource> bgmSource;
  Ref<AudioSource> sfxSource;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  Ref<AudioSource> EffectSource() override { return sfxSource; }

  static inline Ref<SoundManager_Jump> instance_;
  PlayingState musicState = PlayingState::Stopped;
};

}  // namespace jump
