/*
 * Runs two machines' displays as routines: one counts up to a reading and ends, the other swaps
 * two pictures for as long as it runs.
 */
#include "dentist/check_up/displays.h"

#include "dentist/common/sound_controller_dentist.h"

namespace dentist {

Routine MachineOfThermometer::CountTo(int temperature) {
  Sounds().TemperatureSound(true);
  // From 50 to 101 takes 51 steps, about 5.1 s.
  while (value < temperature) {
    ++value;
    co_await Seconds(0.1f);
    txtValue->text = txtValueThermometer->text = std::to_string(value);
  }
  Sounds().TemperatureSound(false);
  read = true;
  ScaleTo(node(), Uniform(1.2f), {.time = 0.15f});
  co_await Seconds(0.15f);
  ScaleTo(node(), Uniform(1), {.time = 0.15f});
  // 99 still pleases him; 100 hurts.
  value < kFever ? _setExpression->Happy() : _setExpression->Pain();
}

Routine HeartbeatAnimation::Flicker() {
  co_await Seconds(0.1f);
  for (bool first = true;; first = !first) {
    node().image().picture = first ? spriteOfHeartbeat1 : spriteOfHeartbeat2;
    co_await Seconds(0.2f);
  }
}

}  // namespace dentist
