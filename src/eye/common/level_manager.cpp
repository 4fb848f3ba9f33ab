#include "eye/common/level_manager.h"

#include "eye/common/keys.h"
#include "services/analytics.h"
#include "shell/scene_names.h"

namespace eye {

void LogProgress(const std::string& status) {
  services::LogLevelProgress("LevelProgression_Eye", status,
                             fmt::format("Level{}", Constants_Eye::GP_NO));
}

void LevelManager::UnlockLevel() {
  const int level = Constants_Eye::GP_NO;
  if (level < firstLevel_ || level > lastLevel_ || level == kLevelCount) return;
  if (!IsLevelOpen(level + 1)) MyUtils_Eye::SetBool(UnlockKeyOf(level + 1), true);
}

int LevelManager::AssigneDrSkill() {
  if (Constants_Eye::GP_NO == 6) return 6;
  int highestOpen = 6;
  while (!IsLevelOpen(highestOpen)) --highestOpen;
  return highestOpen - 1;
}

void LevelManager::FinishLevel() {
  exit->StopIEnum();
  UnlockLevel();
  ShowLevelCompletePopup();
}

void LevelManager::Load__SelectionScreen() { popup->LeaveFor(kSelectionScene); }

void LevelManager::Load_GoHome() { popup->LeaveFor(shell::kHubScene); }

}  // namespace eye
