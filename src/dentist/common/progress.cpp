/*
 * Passes the level in GP_NO to the shared ladder, so GP_NO must be set first.
 */
#include "dentist/common/progress.h"

#include "dentist/common/keys.h"

namespace dentist {

void RecordLevelStarted() { kLevels.LogStarted(Constants_Dentist::GP_NO); }
void RecordLevelCompleted() { kLevels.LogCompleted(Constants_Dentist::GP_NO); }
void UnlockGameplay() { kLevels.OpenAfter(Constants_Dentist::GP_NO); }
// Level 6 gives 6 outright, without asking the ladder.
int AssigneDrSkill() { return Constants_Dentist::GP_NO == 6 ? 6 : kLevels.HighestPassed(5); }

}  // namespace dentist
