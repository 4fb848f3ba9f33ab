/*
 * Runs the level choice: it pages a strip of buttons sideways and turns one press into a scene
 * launch. Two flags guard the input: canSwipe blocks another turn while the strip glides, and
 * characterSelected, once set, blocks paging and further choices. SetGp has to come before the
 * select call, because it writes nothing once a choice is made.
 */
#include "dentist/selection/new_selection_manager.h"

#include "dentist/common/fade_dentist.h"
#include "dentist/common/keys.h"
#include "dentist/common/progress.h"
#include "dentist/common/sound_controller_dentist.h"
#include "dentist/treatment/gameplay_main_manager.h"
#include "services/gameplay_ads.h"
#include "shell/loading_ads.h"
#include "shell/popups/exit.h"

namespace dentist {

void NewSelectionManager::OnStart() {
  Sounds().TakeOver();
  SetTimeScale(1);
  services::ShowTopBanner();
  CheckLevelLock();
}

void NewSelectionManager::CheckLevelLock() { kLevels.LockClosed(levels); }

void NewSelectionManager::TurnPage(int pages) {
  const int page = page_ + pages;
  if (characterSelected || !canSwipe || page < 0 || page >= kPageCount) return;
  canSwipe = false;
  page_ = page;
  // The strip moves against the page number: page 2 puts it at x = -1600.
  MoveTo(*playerParent, {page * -kPageWidth, playerParent->LocalPosition().y},
         {.time = swipeTime, .local = true});
  CallAfter(swipeTime, &NewSelectionManager::AllowSwipe);
  onPageTurned.Raise();
}

void NewSelectionManager::SetGp(int gp) {
  if (!characterSelected) Constants_Dentist::GP_NO = gp;
}

void NewSelectionManager::SelectCharacterOfCommon(int charIndex) {
  if (std::exchange(characterSelected, true)) return;
  LogDebug("{}", charIndex);
  StartRoutine(&NewSelectionManager::Launch, kCheckUpScene);
}

void NewSelectionManager::SelectCharacterOfMain(int charIndex) {
  if (std::exchange(characterSelected, true)) return;
  LogDebug("{}", charIndex);
  // Set before the launch, because the treatment's manager reads this static when it starts.
  GameplayMainManager::currentLevelIndex = charIndex;
  StartRoutine(&NewSelectionManager::Launch, kTreatmentScene);
}

Routine NewSelectionManager::Launch(std::string scene) {
  shell::Exit::CloseGate();
  Fade_Dentist::_instance->FadeIn();
  services::ShowTopBanner();
  co_await shell::ShowLoadingAds(loadingGO, {.untilInterstitial = 1, .untilEnd = 3});
  services::HideTopBanner();
  if (scene == kTreatmentScene) RecordLevelStarted();
  LoadSceneInBackground(scene);
}

}  // namespace dentist
