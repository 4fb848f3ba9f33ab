/*
 * Runs each play as its own routine, which holds a place in the entry's count until 0.7 of the
 * clip has passed; a request made at the cap is dropped, not queued.
 */
#include "minigames/arcade/limited_sounds.h"

namespace arcade {

void LimitedSounds::PlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale) {
  StartRoutine(&LimitedSounds::CRPlaySound, &sound, autoScaleVolume, maxVolumeScale);
}

Routine LimitedSounds::CRPlaySound(Sound* sound, bool autoScaleVolume, float maxVolumeScale) {
  if (sound->simultaneousPlayCount >= maxSimultaneousSounds) co_return;
  ++sound->simultaneousPlayCount;
  // The count already includes this play, so at a scale of 1 the third overlapping play sounds at
  // 1/3. Plays already sounding keep the volume they began with.
  const float volume = autoScaleVolume
                           ? maxVolumeScale / static_cast<float>(sound->simultaneousPlayCount)
                           : maxVolumeScale;
  if (Ref<AudioSource> source = EffectSource(); source && sound->clip) {
    source->SetVolume(volume);
    source->PlayOneShot(sound->clip);
  }
  co_await Seconds(0.7f * sound->clip.Seconds());
  --sound->simultaneousPlayCount;
}

}  // namespace arcade
