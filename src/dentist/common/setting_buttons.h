#pragma once

#include "shell/settings_fold_out.h"

namespace dentist {

// What the two settings bars share: a gear that folds its buttons out, and a music switch.
class SettingsBar : public Component {
 public:
  void settingBtnClick() { foldOut->settingBtnClick(); }

  Ref<shell::SlidingFoldOut> foldOut;
  Ref<shell::MusicSwitch> musicSwitch;
};

// A level's bar. Its music button stores the switch and leaves alone the music that is playing.
class SettingButtonsScript final : public SettingsBar {
 public:
  void HomeButtonClick(const std::string& scene);
  void MusicBtnClick() { musicSwitch->MusicBtnClick(); }
};

// The selection screen's bar. Its music button silences the whole game.
class SettingButtonsScript2 final : public SettingsBar {
 public:
  void HomeButtonClick(const std::string& scene);
  void MusicBtnClick();
  void RateButtonClick() { onRate.Raise(); }

  Event onRate;
};

}  // namespace dentist
