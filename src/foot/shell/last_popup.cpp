/*
 * Ends a level: LastPopUpScaleUp opens the next one at once, then starts the routine that shows
 * the panel, whose two buttons change the scene. Sounds are played only if a sound controller
 * exists.
 */
#include "foot/shell/last_popup.h"

#include "foot/shell/keys.h"
#include "foot/shell/scene_change.h"
#include "foot/shell/sound_controller_foot.h"
#include "services/analytics.h"
#include "services/gameplay_ads.h"
#include "shell/scene_names.h"

namespace foot {

void LastPopup::OnStart() {
  // The events name this copy, so `level` has to be set before the component starts.
  currentLevel = level;
  Log("Started");
}

void LastPopup::LastPopUpScaleUp() {
  coming_ = true;
  CheckLevelLock();
  StartRoutine(&LastPopup::PopUpScaleUp);
  Log("Completed");
}

void LastPopup::CheckLevelLock() {
  // Level 11 opens level 12; 12 has none after it, and a number outside 1 to 11 is ignored.
  if (level >= 1 && level < kLevelCount) kLevels.OpenAfter(level);
}

Routine LastPopup::PopUpScaleUp() {
  co_await Seconds(1.2f);
  FinishPop->SetActive(true);
  if (SoundController_Foot::_soundController_FootTeskar) Sounds().GoodJobSound();
  co_await Seconds(0.02f);
}

void LastPopup::OkClicked() {
  services::ShowTopBanner();
  if (SoundController_Foot::_soundController_FootTeskar) Sounds().TapOnWoundSound();
  ChangeScene(kSelectionScene);
  Log("Next");
}

void LastPopup::HomeClicked() {
  services::ShowTopBanner();
  if (SoundController_Foot::_soundController_FootTeskar) Sounds().TapOnWoundSound();
  ChangeScene(shell::kHubScene);
}

void LastPopup::Log(const char* stage) const {
  services::LogLevelProgress(kLevels.event, stage, fmt::format("Level{}", currentLevel));
}

}  // namespace foot
