/*
 * On reaching its target the microscope glides there, removes the target, opens the tongue screen
 * and returns to the tray two seconds later.
 */
#include "dentist/treatment/tongue/microscope_tool.h"

namespace dentist {

void MicroscopeTool::OnHit(Node& other) {
  if (other.tag != kTarget) return;
  MarkSelected();
  SettleOnPatient();
  Sounds().PlayPuttingTeethBackSound();
  MoveTo(node(), other.LocalPosition(), Swiftly(1));
  other.Destroy();
  StartRoutine(&MicroscopeTool::MoveBackE);
}

Routine MicroscopeTool::MoveBackE() {
  panelTongueScreen->SetActive(true);
  co_await Seconds(2);
  ReturnToTray();
}

}  // namespace dentist
