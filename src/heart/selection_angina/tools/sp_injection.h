#pragma once

#include "heart/common/sp_slowdown.h"
#include "heart/selection_angina/tools/check_up_tool.h"

namespace heart {

// The syringe. In the arm, five calm presses of the plunger in its close-up give the injection; a
// hasty one fills it again.
class SP_Injection : public CheckUpTool {
 public:
  static constexpr const char* kTarget = "InjectionCollider";  // its child 0 is the needle's mark
  static constexpr Landing kLanding{{-87, 184}, 204};
  static constexpr Vec2 kPopupAway{0, 800};
  static constexpr Vec2 kPistonFull{0, -157};
  static constexpr float kMedicineFull = 0.8f;

  void InjectionClick();

  Ref<Node> injection_popup;
  Ref<Node> piston;
  Ref<Node> medicine;

 private:
  int HintIndex() const override { return 4; }
  void OnPickedUp() override;
  void OnTriggerBegin(Node& other) override;
  void Push();
  void Reset();
  Routine InjectionBack();

  bool hasPopup = false;
  int clicks = 0;
  TapPace pace_;
};

}  // namespace heart
