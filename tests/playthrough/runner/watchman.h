#pragma once

#include <set>

#include "engine/game.h"

namespace playthrough {

// Checks, after every frame of every run, what must always be true. Throws a Failure.
class Watchman {
 public:
  void Check(Game& game);

 private:
  void CheckSave(const platform::StoredValues& save);
  void LearnWhatCanBeBought();
  // No two pieces of music at once, and no mode's sound in another's scene.
  void CheckSounds(Game& game);

  platform::StoredValues lastSave_;
  std::set<std::string, std::less<>> bought_;  // the keys of things that can be bought
  std::vector<Ref<AudioSource>> sources_;
  int loadsSeen_ = 0;
  int framesSinceSearch_ = 0;
};

// Every audio source in the game, silent or not.
std::vector<Ref<AudioSource>> AllAudioSources();

}  // namespace playthrough
