#pragma once

#include "foot/shell/surgery_tool.h"

namespace foot {

// The blood sucker: set on the cut, it drains it, and hands over with the tray left out, since the
// next tool waits behind the zoom step.
class BloodSuckerScript final : public SurgeryTool {
 public:
  BloodSuckerScript();

  std::array<Picture, 2> sucker;  // in the hand, in the tray
  Ref<Node> laser;                // the next tool
  Ref<Node> tray;
  Ref<Node> _suckingparticals;  // optional
  Event onHandedOver;           // the zoom step may begin

 private:
  void OnBeginDrag() override;
  void OnEndDrag() override;
  void OnContact(Node& other) override;
  Routine BloodSuckingAnim(Ref<Node> obj);
};

}  // namespace foot
