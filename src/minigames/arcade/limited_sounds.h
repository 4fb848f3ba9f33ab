#pragma once

#include "engine/engine.h"

namespace arcade {

// One effect of the arcade games' sound managers, with the count of its plays still sounding.
struct Sound {
  Clip clip;
  int simultaneousPlayCount = 0;
};

// Plays effects so that one of them never piles up: at most `maxSimultaneousSounds` plays of an
// entry sound at once, each held for 0.7 of its clip's length, and overlapping plays share the
// volume. A muted source still counts its plays.
class LimitedSounds : public Component {
 public:
  void PlaySound(Sound& sound, bool autoScaleVolume = true, float maxVolumeScale = 1);

  int maxSimultaneousSounds = 7;

 protected:
  // Where an effect plays.
  virtual Ref<AudioSource> EffectSource() = 0;

 private:
  Routine CRPlaySound(Sound* sound, bool autoScaleVolume, float maxVolumeScale);
};

}  // namespace arcade
