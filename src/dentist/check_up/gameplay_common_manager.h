#pragma once

#include "shell/popups/level_complete_popup.h"

namespace dentist {

// Runs the check-up: hands the turn from tool to tool, and ends the level after the fourth.
class GameplayCommonManager final : public Component {
 public:
  static constexpr int kToolCount = 4;

  void NextTool();
  void GamePlayEnd() { StartRoutine(&GameplayCommonManager::GamePlayEndE); }
  void ShowLevelCompletePopup() { _completePopUp->ShowLevelCompletePopup(); }
  void DisableAll() { character1->SetActive(false); }
  // Ways out with no loading panel.
  void Done();
  void LoadMainmenu();

  int processedTool = 1;  // the number of the tool in turn
  // By number, from 1. The one after the last tool has nothing to show, but is pulsed all the same.
  std::array<Ref<Node>, kToolCount + 2> bottomBarTools;
  std::array<Ref<Tweener>, kToolCount + 1> doneTicks;  // by number; each pops up once it is used
  Event onAllDone;                                     // as the good-job sound plays
  Ref<Node> character1;
  Ref<shell::LevelCompletePopup> _completePopUp;

 private:
  void OnStart() override;
  void PulseToolInTurn(bool on);
  Routine GamePlayEndE();
};

}  // namespace dentist
