#pragma once

#include "heart/popups/repair/her_tool.h"

namespace heart {

class HER_InjectionInjury : public RepairTarget {
 public:
  static constexpr std::string_view kTag = "_InjectionInjury";
};

// The syringe. Seated on a swelling, it is emptied by upward strokes: every drag event in which
// the finger gets higher is one step.
class HER_InjectionToolDrag : public RepairTool {
 public:
  static constexpr Landing kLanding{{-87, 98}, 221};
  static constexpr float kHeldScale = 0.8f;

  HER_InjectionToolDrag() { canMove = true; }

  void ObjectPointerDown() override;
  void ObjectBeginDrag();
  void ObjectDrag() override;
  void ObjectPointerUp() override;
  void CanMove() { NextPipe(); }
  void EnableTween() { SetPulse(true); }

  Ref<Node> Injection_Hint;  // asks for the strokes
  Ref<Node> injectionHandle;
  Ref<Image> imgOfSyrum;

 private:
  void OnCreate() override;
  void OnTriggerBegin(Node& other) override;
  Routine Seat();
  void Stroke();
  Routine MoveBackE();

  int count = 0;  // swellings reached
  float fillAmountSyrum = 0;
  bool canInject = false;
  Ref<Image> imgOfother;
  Vec3 handlePos;
  float previousY = 0;  // of the last step
};

}  // namespace heart
