#pragma once

// What is stored about the player's way through the clinic. "The level" is
// Constants_Dentist::GP_NO.
namespace dentist {

void RecordLevelStarted();
void RecordLevelCompleted();
// Opens the level after this one.
void UnlockGameplay();
// The mark of the skill bar, 0 to 6.
int AssigneDrSkill();

}  // namespace dentist
