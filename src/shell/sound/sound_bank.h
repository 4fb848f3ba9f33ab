#pragma once

#include "engine/engine.h"

namespace shell {

// The two stored switches, read afresh at every call.
bool MusicIsOn();
bool EffectsAreOn();

// The base of the hub's sound controller and of each clinic's. Its audio sources sit on its node.
class SoundBank : public Component {
 public:
  using Source = Ref<AudioSource>;

  // Switches this bank's node on, and that of every other bank off.
  void TakeOver();
  // Done at every scene load too, so that no tool hums on after its level is left.
  void StopLoopingEffects();

  void DisableSFXsound();
  void EnableSFXsound();

  // For the builder: a new source on the bank's node, which loops if the clip was made to.
  Source AddSource(const Clip& clip);

 protected:
  SoundBank();

  // All of these skip a source that was left empty.
  static void Play(const Source& source);
  static void Stop(const Source& source);
  static void PlayOrStop(const Source& source, bool play) { play ? Play(source) : Stop(source); }
  static void PlayIfMusicOn(const Source& source);
  static void PlayIfEffectsOn(const Source& source);

 private:
  std::vector<Source> sources_;
};

}  // namespace shell
