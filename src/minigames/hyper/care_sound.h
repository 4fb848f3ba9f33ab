#pragma once

#include "shell/sound/sound_bank.h"

namespace hyper {

// The care game's tune, which takes over from the hub's; the tools carry their own effects.
class CareSound final : public shell::SoundBank {
 public:
  Source music;

 private:
  void OnStart() override {
    TakeOver();
    PlayIfMusicOn(music);
  }
};

}  // namespace hyper
