/*
 * Handles the buttons in which the two settings bars differ.
 */
#include "dentist/common/setting_buttons.h"

#include "dentist/common/sound_controller_dentist.h"
#include "shell/popups/exit.h"

namespace dentist {

void SettingButtonsScript::HomeButtonClick(const std::string& scene) {
  Sounds().PlayButtonTapSound();
  LoadScene(scene);
}

void SettingButtonsScript2::HomeButtonClick(const std::string& scene) {
  shell::Exit::CloseGate();
  LoadScene(scene);
}

void SettingButtonsScript2::MusicBtnClick() {
  musicSwitch->MusicBtnClick();
  // Read after the switch has been flipped, so this is the new state.
  const bool on = shell::MusicIsOn();
  on ? Sounds().PlayBgMusic() : Sounds().StopBgMusic();
  // The listener's volume covers effects too, including those that ignore the effects switch.
  SetListenerVolume(on ? 1 : 0);
}

}  // namespace dentist
