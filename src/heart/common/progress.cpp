/*
 * Keeps two separate records of how far the player has come: a stored count of opened levels,
 * raised on completion, and the level keys, from which the skill mark is read.
 */
#include "heart/common/progress.h"

#include "heart/common/constans.h"
#include "shell/keys.h"
#include "shell/level_ladder.h"

namespace heart {
namespace {

using namespace shell::MyConstants;
using namespace shell::MyUtils;

// What levels 1 to 7 earn.
constexpr std::array kLevelKeys{LEVEL_2_UNLOCK, LEVEL_3_UNLOCK, LEVEL_4_UNLOCK, LEVEL_5_UNLOCK,
                                LEVEL_6_UNLOCK, LEVEL_7_UNLOCK, LEVEL_8_UNLOCK};
constexpr shell::LevelLadder kLevels{"LevelProgression_Heart", kLevelKeys};

}  // namespace

std::string PatientKey(int patient) { return fmt::format("char_unlock_{}", patient); }

void RecordLevelStarted() { kLevels.LogStarted(Constans::GP_NO); }

void RecordLevelCompleted() {
  const int opened = GetInt(Constans::LastLevelUnlocked);
  LogDebug("{} levels opened, level {} completed", opened, Constans::GP_NO);
  // Only the newest level raises the count: with 2 opened, completing level 3 stores 3, and
  // replaying it then changes nothing.
  if (Constans::GP_NO - 1 >= opened) SetInt(Constans::LastLevelUnlocked, opened + 1);
  kLevels.LogCompleted(Constans::GP_NO);
}

// Level 8 has no key in the ladder, so its mark is given outright.
int AssigneDrSkill() { return Constans::GP_NO == 8 ? 7 : kLevels.HighestPassed(7); }

void UnlockLevel() {
  if (Constans::GP_NO <= 3) kLevels.OpenAfter(Constans::GP_NO);
}

void UnlockLevelAfterOperation() {
  if (Constans::GP_NO >= 2) kLevels.OpenAfter(Constans::GP_NO);
}

}  // namespace heart
