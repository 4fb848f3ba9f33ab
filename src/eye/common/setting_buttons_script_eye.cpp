/*
 * Handles the home and music buttons of the settings drop-down.
 */
#include "eye/common/setting_buttons_script_eye.h"

#include "eye/common/sound_controller_eye.h"
#include "shell/popups/exit.h"

namespace eye {

void SettingButtonsScript_Eye::HomeButtonClick(const std::string& scene) {
  shell::Exit::CloseGate();
  LoadScene(scene);
}

void SettingButtonsScript_Eye::MusicBtnClick() {
  // The switch goes first, since the tune below follows the state that it leaves. Without a sound
  // controller nothing more happens.
  musicSwitch->MusicBtnClick();
  if (!SoundController_Eye::instance) return;
  shell::MusicIsOn() ? Sounds().EnableBgMusic() : Sounds().DisableBgMusic();
}

}  // namespace eye
