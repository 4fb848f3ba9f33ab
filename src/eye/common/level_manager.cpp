/*
 * Ends a level: unlocks the one after it, opens the popup, and leaves through that popup for the
 * selection screen or the hub.
 */
#include "eye/common/level_manager.h"

#include "eye/common/keys.h"
#include "shell/scene_names.h"

namespace eye {

void LevelManager::UnlockLevel() {
  const int level = Constants_Eye::GP_NO;
  // A level outside this manager's range, both ends included, unlocks nothing.
  if (level >= firstLevel_ && level <= lastLevel_) kLevels.OpenAfter(level);
}

int LevelManager::AssigneDrSkill() {
  return Constants_Eye::GP_NO == 6 ? 6 : kLevels.HighestPassed(5);
}

void LevelManager::FinishLevel() {
  exit->StopIEnum();
  UnlockLevel();
  ShowLevelCompletePopup();
}

void LevelManager::Load__SelectionScreen() { popup->LeaveFor(kSelectionScene); }

void LevelManager::Load_GoHome() { popup->LeaveFor(shell::kHubScene); }

}  // namespace eye
