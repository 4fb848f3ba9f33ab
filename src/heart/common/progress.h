#pragma once

#include <string>

// What is stored about the player's way through the clinic. "The level" is Constans::GP_NO.
namespace heart {

// The stored switch that opens a patient.
std::string PatientKey(int patient);

void RecordLevelStarted();
// The first time, this opens the next level's button.
void RecordLevelCompleted();

// The mark of the skill bar, 0 to 7. It goes by the level keys, which the buttons do not.
int AssigneDrSkill();
// Stores the level key that a check-up level earns.
void UnlockLevel();
// An operation earns its key only as the player leaves. The last two have none.
void UnlockLevelAfterOperation();

}  // namespace heart
