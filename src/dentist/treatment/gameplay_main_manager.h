#pragma once

#include "shell/popups/level_complete_popup.h"

namespace dentist {

// Runs a treatment: opens the level's tray, switches on its run of tools with their troubles, and
// hands the turn from one to the next. A scene need only bind what its level uses.
class GameplayMainManager final : public Component {
 public:
  static constexpr int kToolCount = 14;
  // 0 to 6, for levels 2 to 8. It indexes the per-level lists.
  static inline int currentLevelIndex = 0;

  // Does nothing once the last tool has had its turn.
  void NextTool();
  // Pops in the tick of a tool whose work is done; NextTool does it for the tool in turn.
  void TickOff(int tool);
  // Next frame, ends the level or makes the tool in turn pulse.
  void NextToolCoroutineMethod() { StartRoutine(&GameplayMainManager::NextTool_Coroutine); }
  void TeethFilligComplete() { NextTool(); }

  void EnableGreenOxygen();
  void DisableGreenOxygen();
  // Lets the water come back after a while, and then raises `onMouthWaterBack`.
  void ResetMouthWater() { StartRoutine(&GameplayMainManager::ResetMouthE); }
  // The water drained again before an earlier refill came: that refill would grow the pool back
  // while the suction drains it, so it is dropped and the new drain's refill follows instead.
  void StopMouthWaterRefill() { StopRoutine(&GameplayMainManager::ResetMouthE); }
  void EnableGumInjuryPopup();
  void DisableGumInjuryPopup();

  void ActivateBar2() { ShowOnlyBar(bar2); }
  void ActivateBar3() { ShowOnlyBar(bar3); }
  void ActivateBarNew() { ShowOnlyBar(barNew); }
  void BarNewCompleted() { ActivateBar2(); }

  void GameFinished();
  // However often it is asked for, a level completes once.
  void ShowLevelCompletePopup() { _completePopUp->ShowLevelCompletePopup(); }
  // Ways out with no loading panel.
  void DoneButtonMethod();
  void LoadMainmenu();

  int currentSelectedTool = 1;
  bool toolSelected = false;  // a tool is at work, so the any-time tools must wait

  std::vector<int> levelsStartIndexes;
  std::vector<int> levelsEndIndexes;  // one past the last tool
  std::vector<std::string> _descriptions;
  Ref<Text> _startingDescription;
  std::array<Ref<Node>, kToolCount> bottomTools;
  std::array<Ref<Tweener>, kToolCount> doneTicks;  // pop in as each tool's turn passes
  std::array<Ref<Node>, kToolCount> _gandagi;      // the troubles that each tool treats
  std::vector<Ref<Node>> _gandagiForNewBar;
  Ref<Node> bar1, bar2, bar3, barNew;
  Ref<Image> BigTooth;  // the sound tooth whose place the black one takes
  Ref<Node> greenOxygen;
  Ref<Node> mouthWaterGO;
  Event onMouthWaterBack;
  Event onCured;  // the last tool has done its work; the popup follows in a moment
  Ref<Node> gumInjuryPopup, bottomToolInjury;
  Ref<Tweener> _tweenInjuryPopup;
  Ref<shell::LevelCompletePopup> _completePopUp;

 private:
  void OnStart() override;
  void OpenTray();
  void ShowOnlyBar(Ref<Node> bar);
  void PulseToolInTurn(bool on);
  bool AllToolsDone() const;
  Routine NextTool_Coroutine();
  Routine DisableGumInjuryPopupE();
  Routine ResetMouthE();
};

}  // namespace dentist
