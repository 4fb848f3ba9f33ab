#include "dentist/check_up/gameplay_common_manager.h"

#include "dentist/common/keys.h"
#include "dentist/common/sound_controller_dentist.h"
#include "services/gameplay_ads.h"
#include "shell/popups/exit.h"
#include "shell/scene_names.h"

namespace dentist {

void GameplayCommonManager::OnStart() { services::ShowTopBanner(); }

void GameplayCommonManager::NextTool() {
  if (processedTool > kToolCount) return;
  PulseToolInTurn(false);
  if (const Ref<Tweener>& tick = doneTicks.at(processedTool)) {
    tick->node().BringToFront();  // over its tool, which came to the front for its turn
    tick->SetEnabled(true);
  }
  ++processedTool;
  PulseToolInTurn(true);
  if (processedTool > kToolCount) GamePlayEnd();
}

void GameplayCommonManager::PulseToolInTurn(bool on) {
  Node& tool = *bottomBarTools.at(processedTool);
  tool.Require<ScaleTweener>().SetEnabled(on);
  // So that it passes over its neighbours when it is dragged.
  if (on) tool.BringToFront();
}

Routine GameplayCommonManager::GamePlayEndE() {
  shell::Exit::CloseGate();
  Sounds().PlayGoodJobSound();
  onAllDone.Raise();
  co_await Seconds(1);
  ShowLevelCompletePopup();
}

void GameplayCommonManager::Done() { LoadSceneInBackground(kSelectionScene); }

void GameplayCommonManager::LoadMainmenu() { LoadScene(shell::kMainMenuScene); }

}  // namespace dentist
