#pragma once

#include "heart/transplant/heart_animation.h"
#include "heart/transplant/hs_tools.h"
#include "heart/transplant/tools/hs_sew.h"

namespace heart {

// Lays the operation of level 6, 7 or 8 over the operating room, and ends the level when the
// operation asks to be closed.
class HS_PopupManager : public Component {
 public:
  // At any other level it does nothing.
  void OpenPopup();
  Routine CloseHeartBlockPopup();
  Routine CloseHeartAorta();
  Routine CloseHeartRepair();

  Ref<Node> heartblock_popup;
  Ref<Node> heartrepair_1, heartrepair_2, heartrepair_3;
  Ref<Node> heartAorta_popup;

 private:
  void OnStart() override;
  Routine OpenHeartBlock() { return Open({heartblock_popup}, 0.01f); }
  Routine OpenHeartAorta();
  Routine OpenHeartRepair() { return Open(RepairParts(), 0.7f); }
  Nodes RepairParts() const { return {heartrepair_1, heartrepair_2, heartrepair_3}; }

  // Both begin a fade, and switch the parts `delay` seconds into it.
  Routine Open(Nodes parts, float delay);
  Routine Close(Nodes parts, float delay);
  void CureHeart();

  Ref<HS_Tools> _toolManager;
  Ref<HS_Sew> _sew;
  Ref<Heart_Animation> _heart;
};

}  // namespace heart
