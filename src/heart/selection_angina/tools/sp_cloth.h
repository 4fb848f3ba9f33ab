#pragma once

#include "heart/selection_angina/tools/check_up_tool.h"

namespace heart {

// The gown, which takes the place of the patient's own clothes.
class SP_Cloth : public CheckUpTool {
 public:
  static constexpr const char* kTarget = "ClothCollider";  // its child 0 is the gown, worn

  Ref<Image> ch_img;  // the clothes

 private:
  // It has no ring: the hand keeps pointing until the gown is on.
  int HintIndex() const override { return -1; }
  void OnPickedUp() override {}
  void OnTriggerBegin(Node& other) override;
};

}  // namespace heart
