#pragma once

#include "dentist/face/expressions.h"

namespace dentist {

// Counts up to a temperature from 98 to 103 when it is first shown. The patient winces at a fever.
class MachineOfThermometer final : public Component {
 public:
  static constexpr int kFever = 100;  // and above

  Ref<SetExpression> _setExpression;
  Ref<Text> txtValue, txtValueThermometer;
  int value = 50;
  bool read = false;  // the count has reached the temperature

 private:
  void OnStart() override { StartRoutine(&MachineOfThermometer::CountTo, RandomInt(98, 104)); }
  Routine CountTo(int temperature);
};

// The trace on the heart machine's screen.
class HeartbeatAnimation final : public Component {
 public:
  Picture spriteOfHeartbeat1, spriteOfHeartbeat2;

 private:
  void OnStart() override { StartRoutine(&HeartbeatAnimation::Flicker); }
  Routine Flicker();
};

}  // namespace dentist
