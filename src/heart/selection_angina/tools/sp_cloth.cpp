/*
 * Swaps the patient's clothes for the worn gown on contact, without the usual Settle.
 */
#include "heart/selection_angina/tools/sp_cloth.h"

#include "heart/common/sounds.h"

namespace heart {

void SP_Cloth::OnTriggerBegin(Node& other) {
  if (other.name != kTarget) return;
  node().SetActive(false);
  ch_img->SetEnabled(false);
  Node& worn = other.ChildAt(0);
  worn.SetActive(true);
  Pop(worn);
  Sounds().PlayCollisionSound();
  onLanded.Raise();
  _manager->HideHand();
  // The wait runs on the manager, because this node is already switched off.
  _manager->CallAfter(2, &SP_Manager::ShowWellDonePopup);
}

}  // namespace heart
