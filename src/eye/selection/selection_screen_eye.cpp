/*
 * Runs the level menu: it locks cards and sets up sound and banner at the start, then launches the
 * tapped level. The choice travels in the global Constants_Eye::GP_NO, which Launch reads after
 * its waits.
 */
#include "eye/selection/selection_screen_eye.h"

#include "eye/common/keys.h"
#include "eye/common/level_manager.h"
#include "eye/common/sound_controller_eye.h"
#include "services/gameplay_ads.h"
#include "shell/loading_ads.h"

namespace eye {

void SelectionScreen_Eye::OnStart() {
  CheckLevelLock();
  Sounds().TakeOver();
  Sounds().ResumeMenuMusic();
  services::ShowTopBanner();
}

void SelectionScreen_Eye::CheckLevelLock() { kLevels.LockClosed(levels); }

void SelectionScreen_Eye::SelectCharacter(int levelno) {
  // Replaces a patient picked in the carousel: levels started here use character 1.
  MyUtils_Eye::SetInt(MyConstants_Eye::SELECTED_CHARACTER, 1);
  Constants_Eye::GP_NO = levelno;
  StartRoutine(&SelectionScreen_Eye::Launch);
}

Routine SelectionScreen_Eye::Launch() {
  constexpr shell::LoadingTimes kTimes{
      .untilRectangle = 1, .untilInterstitial = 1, .untilEnd = 3.5f};
  Fade_Eye::instance->FadeInFadeOut();
  co_await shell::ShowLoadingAds(loading, kTimes);
  kLevels.LogStarted(Constants_Eye::GP_NO);
  // Levels count from 1 but the list from 0, so level 7 loads level_Name[6].
  LoadScene(level_Name[Constants_Eye::GP_NO - 1]);
}

}  // namespace eye
