#pragma once

#include "engine/engine.h"

namespace heart {

// The monitor that draws the heartbeat. The stethoscope calls it in for three beats.
class SP_ECG : public Component {
 public:
  static constexpr Vec2 kAway{400, 0};

  void BringECG();
  void ECGBack();

  Ref<Image> heart_beat;          // the trace, drawn by filling it
  bool _notUseBringBack = false;  // traces by itself from the start, with no stethoscope

 private:
  void OnStart() override;
  Routine StartHeatBeat();
};

}  // namespace heart
