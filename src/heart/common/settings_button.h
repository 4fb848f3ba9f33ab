#pragma once

#include "shell/settings_fold_out.h"
#include "shell/singleton.h"

namespace heart {

// The settings corner of the heart clinic's screens, and their pause.
class SettingsButton : public shell::Singleton<SettingsButton> {
 public:
  // Folds home and music out from behind the gear, or back.
  void SettingButtonClick();
  void EnableSettingsButton() { setting->Require<Button>().interactable = true; }
  void MusicBtnClick();
  void HomeButtonClick(const std::string& scene);
  void Mainmenu();
  void RateButtonClick();
  void PauseClicked() { SetPaused(true); }
  void ResumeClicked() { SetPaused(false); }

  Ref<Node> setting;
  Ref<Node> home;
  Ref<Node> music;
  Ref<shell::MusicSwitch> musicSwitch;
  Ref<Node> resumeGO;
  float home_offset = 0;   // sideways
  float music_offset = 0;  // upwards

 private:
  void OnStart() override { setting_size = setting->LocalScale(); }
  void SetPaused(bool paused);

  Vec3 setting_size;
  bool settingClick = false;  // folded out
};

}  // namespace heart
