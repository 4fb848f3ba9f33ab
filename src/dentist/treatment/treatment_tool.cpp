/*
 * Closes a tool's turn: GoHome waits out the glide before its sound, and PassTurn calls NextTool.
 */
#include "dentist/treatment/treatment_tool.h"

namespace dentist {

Routine TreatmentTool::GoHome() {
  ReturnToTray();
  co_await Seconds(returnGlide_.time);
  Sounds().PlayDoneEffectSound();
  SetPulse(false);
}

void TreatmentTool::PassTurn() {
  SetPulse(false);
  _gameplayMainManager->NextTool();
}

}  // namespace dentist
