#pragma once

#include "engine/engine.h"
#include "shell/keys.h"

namespace shell {

// The hub's two stored switches, read afresh at every call.
bool MusicIsOn();
bool EffectsAreOn();

// A stored switch of a mode's sound, read afresh at every call. Modes store it under their own key,
// and not all of them store 1 for on. Without a key it is always on.
struct SoundSwitch {
  std::string_view key;
  bool oneMeansOn = true;
  // What a missing key means.
  bool onWhenMissing = false;

  bool IsOn() const;
  void Set(bool on) const;
};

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

  // Which stored switches PlayIfMusicOn and PlayIfEffectsOn obey: the hub's, unless a bank says.
  SoundSwitch music{MyConstants::KEY_SOUND};
  SoundSwitch effects{MyConstants::SFX_KEY_SOUND};

 protected:
  SoundBank();

  // All of these skip a source that was left empty.
  static void Play(const Source& source);
  static void Stop(const Source& source);
  static void PlayOrStop(const Source& source, bool play) { play ? Play(source) : Stop(source); }
  void PlayIfMusicOn(const Source& source) const;
  void PlayIfEffectsOn(const Source& source) const;
  // A clip over whatever the source is playing: the source keeps a continuous sound, its one-shots
  // overlap it. Pausing or stopping the source cuts them too.
  static void PlayShot(const Source& source, const Clip& shot);
  // Puts `clip` on the continuous source and plays it from the start.
  static void PlayOn(const Source& source, const Clip& clip);

 private:
  std::vector<Source> sources_;
};

}  // namespace shell
