#include "dentist/common/progress.h"

#include "dentist/common/keys.h"
#include "services/analytics.h"
#include "shell/keys.h"

namespace dentist {
namespace {

using namespace MyConstants_Dentist;

std::string_view KeyOf(int level) {
  constexpr std::array kKeys{LEVEL_2_UNLOCK, LEVEL_3_UNLOCK, LEVEL_4_UNLOCK, LEVEL_5_UNLOCK,
                             LEVEL_6_UNLOCK, LEVEL_7_UNLOCK, LEVEL_8_UNLOCK};
  return kKeys.at(level - 2);
}

void LogProgress(const char* status) {
  services::LogLevelProgress("LevelProgression_Dentist", status,
                             fmt::format("Level{}", Constants_Dentist::GP_NO));
}

}  // namespace

bool IsLevelOpen(int level) { return level == 1 || shell::MyUtils::GetBool(KeyOf(level)); }

void RecordLevelStarted() { LogProgress("Started"); }
void RecordLevelCompleted() { LogProgress("Completed"); }

void UnlockGameplay() {
  const int next = Constants_Dentist::GP_NO + 1;
  if (next <= kLevelCount && !IsLevelOpen(next)) shell::MyUtils::SetBool(KeyOf(next), true);
}

int AssigneDrSkill() {
  int level = 6;
  if (Constants_Dentist::GP_NO == level) return level;
  while (!IsLevelOpen(level)) --level;
  return level - 1;
}

}  // namespace dentist
