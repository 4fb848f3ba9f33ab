/*
 * Works the gear's fold-out, the music button, the ways out to other scenes and the pause. The
 * gear flips one flag, which decides whether home and music travel out or back. The pause is also
 * told to the quit popup's class, and HomeButtonClick lifts it there before it loads a scene.
 */
#include "heart/common/settings_button.h"

#include "heart/common/sounds.h"
#include "services/gameplay_ads.h"
#include "services/links.h"
#include "shell/popups/quit_btn.h"
#include "shell/scene_names.h"

namespace heart {

void SettingsButton::SettingButtonClick() {
  Sounds().PlaySettingButtonClickedSound();
  setting->Require<Button>().interactable = false;
  CallAfter(0.5f, &SettingsButton::EnableSettingsButton);
  // Both sizes build on the one kept at the start, so repeated taps cannot make the gear grow. The
  // return waits 0.21 seconds for the 0.2 second swell to end.
  ScaleTo(*setting, setting_size + Vec3{0.1f, 0.1f}, {.time = 0.2f, .ease = Ease::OutBack});
  ScaleTo(*setting, setting_size, {.time = 0.1f, .delay = 0.21f, .ease = Ease::Linear});

  settingClick = !settingClick;
  if (settingClick) {
    const TweenOptions out{.time = 1, .ease = Ease::OutElastic, .local = true};
    MoveTo(*home, {home_offset, 0}, out);
    MoveTo(*music, {0, music_offset}, out);
  } else {
    const TweenOptions back{.time = 0.5f, .ease = Ease::InBack, .local = true};
    MoveTo(*home, {0, 0}, back);
    MoveTo(*music, {0, 0}, back);
  }
}

void SettingsButton::MusicBtnClick() {
  Sounds().PlayButtonTapSound();
  musicSwitch->MusicBtnClick();
  // Asked after the switch has had the click, so that the tune follows the new setting.
  shell::MusicIsOn() ? Sounds().PlayBgMusic() : Sounds().StopBgMusic();
}

void SettingsButton::HomeButtonClick(const std::string& scene) {
  Sounds().PlayButtonTapSound();
  shell::QuitBtn::SetPaused(false);
  services::HideTopBanner();
  LoadScene(scene);
}

void SettingsButton::Mainmenu() { LoadScene(shell::kMainMenuScene); }

void SettingsButton::RateButtonClick() {
  Sounds().PlayButtonTapSound();
  services::OpenLink(services::Link::StorePage);
}

// Mended: paused as the level ended, the popup lay under the level-complete panel's shade, which
// cannot open while time stands still, and nothing could be pressed. The pause comes in front.
void SettingsButton::SetPaused(bool paused) {
  SetTimeScale(paused ? 0 : 1);
  shell::QuitBtn::SetPaused(paused);
  if (paused) resumeGO->BringToFront();
  resumeGO->SetActive(paused);
}

}  // namespace heart
