#pragma once

#include "heart/common/sp_slowdown.h"
#include "heart/selection_angina/tools/check_up_tool.h"

namespace heart {

// The blood-pressure cuff. On the arm, it calls in the pump.
class SP_BP : public CheckUpTool {
 public:
  static constexpr const char* kTarget = "BPCollider";
  static Landing LandingFor(int patient);

  Routine BPBack();

  Ref<Node> bp_collider;  // where the sparkles go
  Ref<Node> Hint;         // shows how to pump

 private:
  int HintIndex() const override;
  void OnTriggerBegin(Node& other) override;
  Routine EnablePopup();
};

// The gauge and its bulb. Six calm squeezes take the pressure; a hasty one starts it again.
class SP_BPMachine : public Component {
 public:
  static constexpr Vec2 kAway{300, 0};
  static constexpr float kEmptyDegrees = 180;

  // Also arms the bulb.
  void BringMachine();
  // Also sends the cuff back.
  void MachineBack();
  void Press();
  void Unpress() { Squeeze(false); }

  Ref<Node> bp_arrow;
  Ref<Image> moving_bp;  // the bulb at rest; taps count while it has a tag
  Ref<Image> comp_bp;    // the bulb squeezed
  Event onArrived;       // beside the bed, ready for the cuff's hose

 private:
  static constexpr float kArrivalSeconds = 0.5f;

  void Squeeze(bool squeezed);
  Routine Arrive();
  Routine MoveBpArrow();
  Routine Reset();

  int clicks = 0;
  TapPace pace_;
};

}  // namespace heart
