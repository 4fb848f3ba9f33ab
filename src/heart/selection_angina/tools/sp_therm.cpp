/*
 * Runs the temperature check from the drop to the hand-over. Touching the target settles the tool;
 * then a repeating call counts the display up to a level-dependent figure, the text blinks, the
 * tool goes back and is sent out, and either the popup or tool 3 follows. randomNo and
 * upper_reading carry the state between these steps, so randomNo has to be set before the count
 * begins.
 */
#include "heart/selection_angina/tools/sp_therm.h"

#include "heart/common/constans.h"
#include "heart/common/sounds.h"

namespace heart {
namespace {

bool HasFever() { return Constans::GP_NO == 1; }

}  // namespace

int SP_Therm::HintIndex() const { return HasFever() ? 2 : 3; }

void SP_Therm::BeginDrag() {
  LogDebug("Begin");
  if (!IsLocked(node())) LogDebug("Begin=Truw");
  CheckUpTool::BeginDrag();
}

void SP_Therm::ChangeImages() {
  CheckUpTool::ChangeImages();
  MoveTo(node(), returnPosition, {.time = 0.3f, .local = true});
}

void SP_Therm::SendOut() {
  CheckUpTool::ChangeImages();
  MoveTo(node(), SendOutPosition, {.time = 0.3f, .local = true});
}

void SP_Therm::OnTriggerBegin(Node& other) {
  if (other.name != kTarget) return;
  Settle(other, kLanding, {.time = 0.2f, .ease = Ease::Linear}, 0.2f);
  Sounds().PlayTempSound();
  CallAfter(0.2f, &SP_Therm::ThermTextAnimationStart);
}

void SP_Therm::ThermTextAnimationStart() {
  randomNo = HasFever() ? 104 : 99;
  CallEvery(0.1f, 0.1f, &SP_Therm::ThermTextAnimation);
  Sounds().PlayTempIncrease(true);
}

void SP_Therm::ThermTextAnimation() {
  // Adds one before the comparison: from 90 the first figure shown is 91, and a fever stops at 104
  // after 14 ticks, about 1.4 seconds.
  ThermText->text = std::to_string(++upper_reading);
  if (upper_reading < randomNo) return;
  Sounds()._tempIncrease->Stop();  // even if the music has been switched off meanwhile
  CancelCall(&SP_Therm::ThermTextAnimation);
  LogDebug("{}", upper_reading);
  StartRoutine(&SP_Therm::BlinkReading);
}

Routine SP_Therm::BlinkReading() {
  co_await Seconds(0.1f);
  Sounds().PlayTempAlert();
  // An even number of toggles leaves the text as visible as it was.
  for (int change = 0; change < 8; ++change) {
    co_await Seconds(0.2f);
    ThermText->SetEnabled(!ThermText->IsEnabled());
  }
  co_await ThermBack();
}

Routine SP_Therm::ThermBack() {
  co_await Seconds(0.2f);
  co_await GoBack(target_);
  SendOut();
  if (HasFever()) {
    PopUp->SetActive(true);
  } else {
    _manager->EnableTool(3);
  }
}

void SP_Therm::StepDone() {
  // randomNo is 0 until the count begins; without the first test, 90 >= 0 would pass for a
  // finished reading.
  const bool read = randomNo > 0 && upper_reading >= randomNo;
  if (HasFever() && read && !std::exchange(feverTold_, true)) onFever.Raise();
}

void SP_Therm::CallNextTool() {
  PopUp->SetActive(false);
  _manager->EnableTool(4);
}

}  // namespace heart
