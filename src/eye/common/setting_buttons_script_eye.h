#pragma once

#include "shell/settings_fold_out.h"

namespace eye {

// The settings drop-down of every screen of the clinic.
class SettingButtonsScript_Eye final : public Component {
 public:
  void settingBtnClick() { foldOut->settingBtnClick(); }
  // At once, with no fade and no ads.
  void HomeButtonClick(const std::string& scene);
  // Switching on starts the levels' tune, whichever screen this is.
  void MusicBtnClick();

  Ref<shell::SlidingFoldOut> foldOut;
  Ref<shell::MusicSwitch> musicSwitch;
};

}  // namespace eye
