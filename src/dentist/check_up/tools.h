#pragma once

#include "dentist/check_up/check_up_tool.h"

namespace dentist {

class OxygenMaskTool final : public CheckUpTool {
 public:
  static constexpr Job kJob{1, "OxygenMaskCollider"};
  OxygenMaskTool() : CheckUpTool(kJob) {}

  Ref<Node> oxygenParticle;
  Ref<Node> preHint2;  // shown until the first drag

 private:
  void OnPickedUp() override;
  void OnLanded() override { StartRoutine(&OxygenMaskTool::MoveBackE); }
  Routine MoveBackE();
};

class TemperatureTool final : public CheckUpTool {
 public:
  static constexpr Job kJob{2, "TemperatureToolCollider", {41, -72}};
  TemperatureTool() : CheckUpTool(kJob) {}

  Ref<Node> temperatureValue;    // on the thermometer itself
  Ref<Node> temperatureMachine;  // counts from the moment it is shown

 private:
  void OnLanded() override { StartRoutine(&TemperatureTool::MoveBackE); }
  Routine MoveBackE();
};

class HeartTool final : public CheckUpTool {
 public:
  static constexpr Job kJob{3, "HeartToolCollider"};
  HeartTool() : CheckUpTool(kJob) { returnGlide_.ease = Ease::OutExpo; }

  Ref<Node> heartMachine;
  Ref<Node> cable;  // from the machine to the pad, while the pad is on him

 private:
  void OnLanded() override { StartRoutine(&HeartTool::MoveBackE); }
  Routine MoveBackE();
};

// The blood-pressure pump. Once it is on the arm, it is squeezed until the needle is up.
class StethoTool final : public CheckUpTool {
 public:
  static constexpr Job kJob{4, "StethoToolCollider", {-121, 0}};
  static constexpr int kPresses = 11;
  static constexpr int kNeedleAtRest = -180;
  StethoTool() : CheckUpTool(kJob) { returnGlide_.ease = Ease::OutExpo; }

  void ObjectPointerDown() override;
  void ObjectPointerUp() override;

  Ref<Node> stethoMachine, niddleOfStethoMachine;
  Ref<Node> hint4_2;  // shown while it waits to be squeezed

 private:
  void OnLanded() override;
  Routine PopE() { co_await Pop(node()); }
  Routine MoveBackE();

  bool isCollided = false;
  bool squeezed_ = false;
  int pressCount = 0;
};

}  // namespace dentist
