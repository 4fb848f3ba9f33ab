#pragma once

#include "heart/common/sp_slowdown.h"
#include "heart/transplant/tools/tray_tool.h"

namespace heart {

// The anaesthetic. Five calm presses give it; a hasty one starts the count again.
class HS_Injection : public TrayTool {
 public:
  static constexpr const char* kTarget = "InjectionCollider";
  static constexpr Landing kLanding{{98, -107}, 30};
  static constexpr Vec2 kPistonRest{0, -127};

  void InjectionClick();

  Ref<Node> piston;
  Ref<Node> Inject_Hint;

 private:
  void OnDropped() override {}  // the ring stays
  void OnTriggerBegin(Node& other) override;
  void Reset();
  Routine InjectionBack();

  int clicks = 0;
  TapPace pace_;
};

}  // namespace heart
