#pragma once

#include "foot/shell/last_popup.h"
#include "foot/shell/surgery_tool.h"

namespace foot {

// The bandage that ends level 1: laid on the foot, it wraps round it, and the level is done.
class BandageScript final : public SurgeryTool {
 public:
  BandageScript();

  std::array<Picture, 2> bandages;  // in the hand, in the tray
  Ref<Node> footBandage;            // grown onto the foot by its scale tweener
  Ref<Node> roll;                   // rolls along the wrap as it grows, and is used up
  Ref<LastPopup> levelCompletePopup;

 private:
  void OnBeginDrag() override { image().picture = bandages[0]; }
  void OnEndDrag() override { image().picture = bandages[1]; }
  void OnContact(Node& other) override;
  Routine FinishGameplay();
  Routine Unroll();
};

}  // namespace foot
