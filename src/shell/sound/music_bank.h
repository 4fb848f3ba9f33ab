#pragma once

#include "shell/sound/sound_bank.h"

namespace shell {

// A scene's one looping tune, which takes over from whatever bank played before while the scene
// is on. Its switches are the bank's: none, unless the mode sets them.
class MusicBank final : public SoundBank {
 public:
  Source music;

 private:
  void OnStart() override {
    TakeOver();
    Play(music);
  }
};

}  // namespace shell
