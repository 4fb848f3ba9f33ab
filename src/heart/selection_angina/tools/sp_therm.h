#pragma once

#include "heart/selection_angina/tools/check_up_tool.h"

namespace heart {

// The thermometer. In level 1 it finds a fever, which a popup announces.
class SP_Therm : public CheckUpTool {
 public:
  static constexpr const char* kTarget = "ThermCollider";
  static constexpr Landing kLanding{{-70, -50}, 350};

  void BeginDrag() override;
  void ChangeImages() override;
  // Out of the tray, for good.
  void SendOut();
  // The popup's button.
  void CallNextTool();
  // Told of every step's end: the one that ends the reading of a fever raises onFever.
  void StepDone();

  Vec3 SendOutPosition;
  int upper_reading = 90;  // on the display; it only counts up
  Ref<Text> ThermText;
  Ref<Node> PopUp;
  Event onFever;  // with the sparkle that ends the reading, before the popup opens

 private:
  int HintIndex() const override;
  void OnTriggerBegin(Node& other) override;
  void ThermTextAnimationStart();
  void ThermTextAnimation();
  Routine BlinkReading();
  Routine ThermBack();

  int randomNo = 0;  // the reading to reach
  bool feverTold_ = false;
};

}  // namespace heart
