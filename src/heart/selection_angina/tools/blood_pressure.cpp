/*
 * Lands the cuff on the arm, calls in the gauge, judges the squeezes of its bulb and sends both
 * away. The two components find each other and pass control to and fro: the cuff's landing calls
 * BringMachine, and MachineBack starts BPBack on the cuff, which ends by enabling the next tool.
 * The bulb's tag is the gate for taps: BringMachine sets it, and Reset and MachineBack take it
 * away.
 */
#include "heart/selection_angina/tools/blood_pressure.h"

#include "heart/common/constans.h"
#include "heart/common/sounds.h"

namespace heart {

Landing SP_BP::LandingFor(int patient) {
  if (patient == 1) return {{151, 80}};
  if (patient == 2) return {{142, 162}};
  return {{147, 54}};
}

int SP_BP::HintIndex() const { return Constans::GP_NO == 1 ? 3 : 2; }

void SP_BP::OnTriggerBegin(Node& other) {
  if (other.name != kTarget) return;
  Settle(other, LandingFor(Constans::CHAR_NO), {.time = 0.2f});
  Find<SP_BPMachine>()->BringMachine();
  if (Hint) Hint->SetActive(true);
  Pop(node());
}

Routine SP_BP::BPBack() {
  co_await Seconds(0.5f);
  // Its hose would hang out of the tray: the tray's picture goes back in its place at once.
  co_await GoBack(bp_collider, 0);
  co_await Seconds(0.3f);
  co_await EnablePopup();
}

Routine SP_BP::EnablePopup() {
  co_await Seconds(0.5f);
  // The sequencer clears the tray only for the first few holders.
  SlideOut({.time = 0.3f, .ease = Ease::InBack});
  // Indexed by the level less one, so level 2 goes on with holder 6.
  constexpr std::array kSuccessors{4, 6, 5};
  const int level = Constans::GP_NO;
  if (level >= 1 && level <= std::ssize(kSuccessors)) _manager->EnableTool(kSuccessors[level - 1]);
}

void SP_BPMachine::BringMachine() {
  moving_bp->node().tag = kClickToolTag;
  MoveTo(node(), {0, 0}, {.time = kArrivalSeconds, .ease = Ease::InOutBack, .local = true});
  StartRoutine(&SP_BPMachine::Arrive);
}

Routine SP_BPMachine::Arrive() {
  co_await Seconds(kArrivalSeconds);
  onArrived.Raise();
}

void SP_BPMachine::Press() {
  if (IsLocked(moving_bp->node())) return;
  const bool calm = pace_.Tap() > 0.3f;
  // The count includes this squeeze. A hasty one among the first five starts the gauge again, and
  // a calm sixth finishes. A hasty sixth is taken as an ordinary squeeze, after which a calm
  // seventh still finishes.
  const bool full = ++clicks >= 6;
  if (!calm && !full) {
    Find<SP_Slowdown>()->ShowPopup();
    Sounds().onBpCheckWrong->Play();
    StartRoutine(&SP_BPMachine::Reset);
  } else if (calm && full) {
    Sounds().PlayBPMax();
    MachineBack();
  } else {
    Sounds().Bp_Check_Emotions->Play();
    Sounds().ClickBP();
    Squeeze(true);
    StartRoutine(&SP_BPMachine::MoveBpArrow);
  }
}

void SP_BPMachine::Squeeze(bool squeezed) {
  comp_bp->SetEnabled(squeezed);
  moving_bp->SetEnabled(!squeezed);
}

Routine SP_BPMachine::MoveBpArrow() {
  co_await Seconds(0.1f);
  // Five squeezes take the needle from 180 degrees to 0. Each turn starts from the present angle,
  // and calm taps are far enough apart for the last turn to have ended.
  RotateTo(*bp_arrow, {0, 0, bp_arrow->LocalRotation().z - 36},
           {.time = 0.2f, .ease = Ease::Linear, .local = true});
}

Routine SP_BPMachine::Reset() {
  moving_bp->node().tag = kUntagged;
  clicks = 0;
  // Or the squeeze before this one could still move the needle.
  StopRoutine(&SP_BPMachine::MoveBpArrow);
  RotateTo(*bp_arrow, {0, 0, kEmptyDegrees}, {.time = 0.2f, .ease = Ease::Linear, .local = true});
  // Slightly longer than the needle's way back, so that no squeeze counts while it is still
  // turning.
  co_await Seconds(0.25f);
  moving_bp->node().tag = kClickToolTag;
}

void SP_BPMachine::MachineBack() {
  moving_bp->node().tag = kUntagged;
  MoveTo(node(), kAway, {.time = 0.5f, .ease = Ease::InOutBack, .local = true});
  Find<SP_BP>()->StartRoutine(&SP_BP::BPBack);
}

}  // namespace heart
