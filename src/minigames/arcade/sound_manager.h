#pragma once

#include "minigames/arcade/limited_sounds.h"

namespace arcade {

// The arcade games' shared effects: the ticks and the fanfare of the daily gift. It lasts the whole
// run, and it is silent while "MutePreference" holds 1, whatever the jumping game's own switches
// say.
class SoundManager final : public LimitedSounds {
 public:
  static constexpr std::string_view MUTE_PREF_KEY = "MutePreference";
  static SoundManager* Instance() { return instance_.get(); }

  Sound tick;
  Sound rewarded;
  Ref<AudioSource> source;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  Ref<AudioSource> EffectSource() override;

  static inline Ref<SoundManager> instance_;
};

}  // namespace arcade
