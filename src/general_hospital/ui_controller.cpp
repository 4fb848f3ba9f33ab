#include "general_hospital/ui_controller.h"

#include "general_hospital/head_surgery_game_manager.h"
#include "general_hospital/keys.h"
#include "general_hospital/music.h"
#include "general_hospital/sound_controller.h"
#include "shell/popups/exit.h"

namespace general_hospital {

using namespace MyConstants_Genral;

void UIController::OnStart() {
  if (!_SoundController) _SoundController = Find<SoundController>();
  if (MyUtils::GetInt(MUSIC) == 1) musicIcon->picture = soundOff;
}

// The stored key, not the strip's look, says which way it goes.
void UIController::SettingsClicked() {
  _SoundController->SettingsButtonTap();
  const bool open = MyUtils::GetInt(SETTING) == 0;
  MyUtils::SetInt(SETTING, open ? 1 : 0);
  if (foldOut->IsOpen() != open) foldOut->settingBtnClick();
}

void UIController::SoundButton(Ref<Image> icon) {
  const bool on = MyUtils::GetInt(MUSIC) != 0;
  MyUtils::SetInt(MUSIC, on ? 0 : 1);
  icon->picture = on ? soundOn : soundOff;
  if (DontDestroy::instance) DontDestroy::instance->Follow();
}

// The hub and the selection stand first in the game's list of scenes, after the splash.
void UIController::HomeOnSelection() { Leave(1); }

void UIController::HomeOnGameplay() { Leave(2); }

void UIController::Leave(int scene) {
  _SoundController->ButtonTap();
  shell::Exit::CloseGate();
  LoadScene(scene);
  HeadSurgeryGameManager::Reset();
}

}  // namespace general_hospital
