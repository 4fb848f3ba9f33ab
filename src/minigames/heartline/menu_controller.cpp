#include "minigames/heartline/menu_controller.h"

#include "minigames/heartline/fader.h"
#include "minigames/heartline/keys.h"
#include "shell/fade.h"
#include "shell/keys.h"

namespace heartline {

void MenuController::OnCreate() {
  if (!instance_) instance_ = *this;
}

void MenuController::SetSoundButton() {
  if (!soundOn || !soundOff || !soundButtonStart || !soundButtonEnd) {
    LogError("Please Assign all the variables");
  }
  // A fresh install plays with the sound on.
  const bool on = settings::GetInt(kSoundKey, 1) == 1;
  SetListenerVolume(on ? 1 : 0);
  for (const auto& button : {soundButtonStart, soundButtonEnd}) {
    if (button) button->picture = on ? soundOn : soundOff;
  }
}

void MenuController::ChangeSound() {
  const int sound = settings::GetInt(kSoundKey, 1);
  if (sound == 1) settings::SetInt(kSoundKey, 0);
  if (sound == 0) settings::SetInt(kSoundKey, 1);
  SetSoundButton();
}

void MenuController::Replay() {
  Initiate::Fade(CurrentSceneName(), fadeColor, 2, Fader::Clears::OverAll, endCard.get(),
                 endShade.get());
}

// Home darkens into the hub's own curtain, which the hub then opens with, as every clinic leaves
// for it: the vein never cuts to the hub, and no flat screen lies between them. The hub's fader
// draws it when the game came from the hub; else a curtain of the game's own does.
void MenuController::GoHome(std::string name) {
  if (!shell::Fade::LeaveFor(name)) Initiate::FadeToTheCurtain(name, 2);
}

void MenuController::Leaderboard() { LogDebug("Leaderboard is not available"); }

void MenuController::ShowRevvivvePanal() { RevivePanal->SetActive(true); }
void MenuController::HideRevvivvePanal() { RevivePanal->SetActive(false); }

// In red, and lightly: the logo and then the vein show through it as a pink blush, so that no
// picture is blank and the game is not hidden in red as it opens.
Color Blush() { return Color::Hex(0xff5d6c, 0.3f); }
Color ReplayPink() { return Color::Hex(0xf2c4da); }

void LogoScene::StartGame() { Initiate::Fade(kGameScene, Blush(), 2); }

}  // namespace heartline
