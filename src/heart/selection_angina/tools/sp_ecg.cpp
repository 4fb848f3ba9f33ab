/*
 * Draws the heartbeat on the monitor, either by itself from the start or when the stethoscope
 * calls it in. In the second case it slides out after its beats and starts StethBack on that tool.
 */
#include "heart/selection_angina/tools/sp_ecg.h"

#include "heart/common/sounds.h"
#include "heart/selection_angina/tools/hold_tools.h"

namespace heart {

void SP_ECG::OnStart() {
  if (_notUseBringBack) StartRoutine(&SP_ECG::StartHeatBeat);
}

void SP_ECG::BringECG() {
  MoveTo(node(), {0, 0}, {.time = 0.5f, .ease = Ease::InOutBack, .local = true});
  StartRoutine(&SP_ECG::StartHeatBeat);
}

Routine SP_ECG::StartHeatBeat() {
  co_await Seconds(0.6f);
  Sounds().PlayHeartBeat();
  for (int beats = _notUseBringBack ? 300 : 3; beats > 0; --beats) {
    // Twenty steps fill the trace and one more holds it, about 1.05 seconds a beat.
    for (int step = 0; step < 21; ++step) {
      heart_beat->SetFillAmount(heart_beat->FillAmount() + 0.05f);
      co_await Seconds(0.05f);
    }
    heart_beat->SetFillAmount(0);
  }
  if (!_notUseBringBack) ECGBack();
}

void SP_ECG::ECGBack() {
  MoveTo(node(), kAway, {.time = 0.5f, .ease = Ease::InOutBack, .local = true});
  Find<SP_Steth>()->StartRoutine(&SP_Steth::StethBack);
}

}  // namespace heart
