#pragma once

#include "shell/sound/sound_bank.h"

namespace tunnel {

// The runner's looping tune, which takes over from the hub's music while the scene is on.
class TunnelSound final : public shell::SoundBank {
 public:
  Source music;

 private:
  void OnStart() override {
    TakeOver();
    Play(music);
  }
};

}  // namespace tunnel
