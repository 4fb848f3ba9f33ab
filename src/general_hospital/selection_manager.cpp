/*
 * Opens level cards from stored keys at start, and loads a tapped card's scene once the loading
 * ads have run.
 */
#include "general_hospital/selection_manager.h"

#include "general_hospital/keys.h"
#include "kit/level_card.h"
#include "services/gameplay_ads.h"
#include "shell/loading_ads.h"
#include "shell/popups/exit.h"

namespace general_hospital {

void SelectionManager::OnStart() {
  services::ShowTopBanner();
  CheckLevelLock();
}

void SelectionManager::CheckLevelLock() {
  // Keys lag cards by one: key index 0 opens surgery[1], which is level 2.
  for (int k = 1; k < kLevelCount; ++k) {
    if (MyUtils::GetBool(MyConstants_Genral::kLevelKeys[k - 1])) kit::SetLocked(*surgery[k], false);
  }
}

void SelectionManager::PlayClick(std::string scene) {
  StartRoutine(&SelectionManager::LoadNewScene, std::move(scene));
}

// Taken by value, so the coroutine keeps its own name across the wait.
Routine SelectionManager::LoadNewScene(std::string surgeryNum) {
  shell::Exit::CloseGate();
  services::ShowTopBanner();
  co_await shell::ShowLoadingAds(loading, {.untilInterstitial = 1, .untilEnd = 3});
  services::ShowTopBanner();
  LoadScene(surgeryNum);
}

}  // namespace general_hospital
