#pragma once

#include "foot/shell/surgery_tool.h"
#include "foot/surgeries/common/removable_cap.h"

namespace foot {

// The ointment tube: set on a small wound, it squeezes a dab of cream on it. Four wounds, one at
// a time; the cap comes off while it is used.
class TubeScript final : public SurgeryTool {
 public:
  TubeScript();

  std::array<Picture, 2> tubes;  // open, closed
  Ref<Node> tempWound;
  int count = 0;
  bool woundEnable = false;
  Ref<Node> ointment;  // the next tool
  Ref<RemovableCap> cap;
  Ref<Node> tray;
  std::array<Vec3, 4> tubePos;

 private:
  void OnBeginDrag() override;
  void OnEndDrag() override;
  void OnContact(Node& other) override;
  Routine TubeBackForthAnimation(Ref<Node> collidedObj);
  Routine boolEnable(Ref<Node> obj);
  Routine TagChange();
};

}  // namespace foot
