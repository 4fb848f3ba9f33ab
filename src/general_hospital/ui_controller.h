#pragma once

#include "shell/settings_fold_out.h"

namespace general_hospital {

class SoundController;

// The settings strip of the selection and of every level: the gear slides the home and music
// buttons out and back, the music button pauses the mode's tune, home leaves.
class UIController final : public Component {
 public:
  void SettingsClicked();
  void SoundButton(Ref<Image> icon);
  void HomeOnSelection();
  void HomeOnGameplay();

  Ref<SoundController> _SoundController;
  Ref<shell::SlidingFoldOut> foldOut;
  Ref<Image> musicIcon;
  Picture soundOn = "kit/icon/music_on";
  Picture soundOff = "kit/icon/music_off";

 private:
  void OnStart() override;
  void Leave(int scene);
};

}  // namespace general_hospital
