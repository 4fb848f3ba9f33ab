#include "heart/common/progress.h"

#include "heart/common/constans.h"
#include "services/analytics.h"
#include "shell/keys.h"

namespace heart {
namespace {

using namespace shell::MyConstants;
using namespace shell::MyUtils;

// What levels 1 to 7 earn.
constexpr std::array kLevelKeys{LEVEL_2_UNLOCK, LEVEL_3_UNLOCK, LEVEL_4_UNLOCK, LEVEL_5_UNLOCK,
                                LEVEL_6_UNLOCK, LEVEL_7_UNLOCK, LEVEL_8_UNLOCK};

void LogProgress(const char* status) {
  services::LogLevelProgress("LevelProgression_Heart", status,
                             fmt::format("Level{}", Constans::GP_NO));
}

}  // namespace

std::string PatientKey(int patient) { return fmt::format("char_unlock_{}", patient); }

void RecordLevelStarted() { LogProgress("Started"); }

void RecordLevelCompleted() {
  const int opened = GetInt(Constans::LastLevelUnlocked);
  LogDebug("{} levels opened, level {} completed", opened, Constans::GP_NO);
  if (Constans::GP_NO - 1 >= opened) SetInt(Constans::LastLevelUnlocked, opened + 1);
  LogProgress("Completed");
}

int AssigneDrSkill() {
  int skill = kLevelKeys.size();
  if (Constans::GP_NO == 8) return skill;
  while (skill > 0 && !GetBool(kLevelKeys[skill - 1])) --skill;
  return skill;
}

void UnlockLevel() {
  if (Constans::GP_NO >= 1 && Constans::GP_NO <= 3) SetBool(kLevelKeys[Constans::GP_NO - 1], true);
}

void UnlockLevelAfterOperation() {
  if (Constans::GP_NO >= 2 && Constans::GP_NO <= 7) SetBool(kLevelKeys[Constans::GP_NO - 1], true);
}

}  // namespace heart
