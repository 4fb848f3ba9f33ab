/*
 * Seats a paddle on the one pad whose name equals its colliderName and reports to the manager,
 * which later sends it home through MoveBack.
 */
#include "heart/popups/repair/her_electric_shock.h"

#include "heart/common/sounds.h"

namespace heart {

void HER_ElectricShock::ObjectPointerDown() {
  // Asked before the base call, so a seated paddle makes no sound.
  if (canMove) Sounds().PlayToolBeginSound();
  RepairTool::ObjectPointerDown();
}

void HER_ElectricShock::OnTriggerBegin(Node& other) {
  if (other.name != colliderName) return;
  Place();
  other.Require<HER_ShockCollider>().DisableHint();
  node().At(collidedPos);
  Sounds().PlayCollisionSound();
  hintParent->SetActive(false);
  StartRoutine(&HER_ElectricShock::Report);
}

Routine HER_ElectricShock::Report() {
  co_await PopE();
  manager->ElectricShockDone();
}

void HER_ElectricShock::MoveBack() {
  ScaleTo(node(), Uniform(1), Steadily(0.3f));
  GlideHome();
}

}  // namespace heart
