#pragma once

#include "shell/sound/sound_bank.h"

namespace heartline {

// The game's tune. It takes over from the hub's music, and it obeys only the volume that the
// game's own sound switch sets for the whole app.
class HeartLineSound final : public shell::SoundBank {
 public:
  Source music;

 private:
  void OnStart() override {
    TakeOver();
    Play(music);
  }
};

}  // namespace heartline
