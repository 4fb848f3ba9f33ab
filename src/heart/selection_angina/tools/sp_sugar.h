#pragma once

#include "heart/selection_angina/tools/check_up_tool.h"

namespace heart {

// The blood-sugar meter. Picking it up brings a close-up of the finger that it takes a drop from.
class SP_Sugar : public CheckUpTool {
 public:
  static constexpr const char* kTarget = "sugarCollider";
  static constexpr Landing kLanding{{-100, -87}, 318};
  static constexpr Vec2 kPopupAway{0, 980};

  SP_Sugar() { hintsWhenLocked_ = true; }

  // One step of the count.
  void SugarReading();

  Ref<Node> sugarPopup;
  Ref<Text> sugar_reading;
  Event onReadingDone;          // as the figures stop
  Ref<Node> blood;              // its scale tweener grows the drop
  int initial_sugarlevel = 90;  // on the display; it only counts up

 private:
  int HintIndex() const override { return 4; }
  void OnPickedUp() override;
  void OnDropped() override;
  void OnTriggerBegin(Node& other) override;
  void HandPopup_comein() { SlidePopup({0, 0}, 0.2f); }
  void HandPopup_goback() { SlidePopup(kPopupAway, 0.2f); }
  void SlidePopup(Vec2 place, float delay);
  Routine ShowBlood();
  void SugarReadingStart();
  Routine BlinkReading();
  Routine moveback_movingsugar();

  int random_reading = 0;  // the reading to reach
};

}  // namespace heart
