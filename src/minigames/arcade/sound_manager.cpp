/*
 * Registers one shared instance and reads the stored mute setting again at each play that is not
 * dropped.
 */
#include "minigames/arcade/sound_manager.h"

#include "shell/singleton.h"

namespace arcade {

void SoundManager::OnCreate() { shell::KeepFirst(*this, instance_); }

void SoundManager::OnDestroy() {
  // A duplicate that goes leaves the registered instance in place.
  if (instance_.get() == this) instance_ = {};
}

Ref<AudioSource> SoundManager::EffectSource() {
  if (source) source->SetMuted(settings::GetInt(MUTE_PREF_KEY) == 1);
  return source;
}

}  // namespace arcade
