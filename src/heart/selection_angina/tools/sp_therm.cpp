#include "heart/selection_angina/tools/sp_therm.h"

#include "heart/common/constans.h"
#include "heart/common/sounds.h"

namespace heart {
namespace {

bool HasFever() { return Constans::GP_NO == 1; }

}  // namespace

int SP_Therm::HintIndex() const { return HasFever() ? 2 : 3; }

void SP_Therm::OnTriggerBegin(Node& other) {
  if (other.name != kTarget) return;
  Settle(other, kLanding, {.time = 0.2f, .ease = Ease::Linear}, 0.2f);
  Sounds().PlayTempSound();
  StartRoutine(&SP_Therm::TakeReading);
}

Routine SP_Therm::TakeReading() {
  co_await Seconds(0.2f);
  Sounds().PlayTempIncrease(true);
  const int temperature = HasFever() ? 104 : 99;
  while (upper_reading < temperature) {
    co_await Seconds(0.1f);
    ThermText->text = std::to_string(++upper_reading);
  }
  Sounds()._tempIncrease->Stop();
  co_await BlinkReading();
  co_await ThermBack();
}

Routine SP_Therm::BlinkReading() {
  co_await Seconds(0.1f);
  Sounds().PlayTempAlert();
  for (int change = 0; change < 8; ++change) {
    co_await Seconds(0.2f);
    ThermText->SetEnabled(!ThermText->IsEnabled());
  }
}

Routine SP_Therm::ThermBack() {
  co_await Seconds(0.2f);
  co_await GoBack(target_);
  MoveTo(node(), SendOutPosition, {.time = 0.3f, .local = true});
  if (HasFever()) {
    PopUp->SetActive(true);
  } else {
    _manager->EnableTool(3);
  }
}

void SP_Therm::CallNextTool() {
  PopUp->SetActive(false);
  _manager->EnableTool(4);
}

}  // namespace heart
