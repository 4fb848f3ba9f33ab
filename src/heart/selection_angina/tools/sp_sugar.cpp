#include "heart/selection_angina/tools/sp_sugar.h"

#include "heart/common/sounds.h"

namespace heart {

void SP_Sugar::OnPickedUp() {
  CheckUpTool::OnPickedUp();
  SlidePopup({0, 0}, 0.2f);
}

void SP_Sugar::OnDropped() {
  CheckUpTool::OnDropped();
  SlidePopup(kPopupAway, 0.2f);
}

void SP_Sugar::SlidePopup(Vec2 place, float delay) {
  StopTweens(*sugarPopup);
  MoveTo(*sugarPopup, place, {.time = 0.25f, .delay = delay, .local = true});
}

void SP_Sugar::OnTriggerBegin(Node& other) {
  if (other.name != kTarget) return;
  // It may have landed on its glide home, with the close-up about to leave.
  SlidePopup({0, 0}, 0);
  Sounds().PlaySugerCheck();
  Settle(other, kLanding, {.time = 0.1f}, 0.3f);
  other.SetSiblingIndex(0);
  sugar_reading->SetEnabled(true);
  StartRoutine(&SP_Sugar::ShowBlood);
}

Routine SP_Sugar::ShowBlood() {
  co_await Seconds(0.5f);
  blood->Require<ScaleTweener>().SetEnabled(true);
  co_await Seconds(2);
  blood->image().CrossFadeAlpha(0, 0.4f, Clock::Real);
  co_await Seconds(0.3f);
  co_await SugarReading();
  co_await BlinkReading();
  co_await moveback_movingsugar();
}

Routine SP_Sugar::SugarReading() {
  const int random_reading = RandomInt(160, 200);
  Sounds().PlaySugerReding(true);
  while (initial_sugarlevel < random_reading) {
    co_await Seconds(0.1f);
    sugar_reading->text = std::to_string(++initial_sugarlevel);
  }
  Sounds()._sugerRead->Stop();
}

Routine SP_Sugar::BlinkReading() {
  co_await Seconds(0.5f);
  for (int change = 0; change < 4; ++change) {
    co_await Seconds(0.5f);
    sugar_reading->SetEnabled(!sugar_reading->IsEnabled());
  }
}

Routine SP_Sugar::moveback_movingsugar() {
  co_await Seconds(1.5f);
  _manager->PlayFinishParticles(*target_);
  co_await Seconds(0.5f);
  ReturnToTray();
  co_await Seconds(0.3f);
  MoveTo(*sugarPopup, kPopupAway, {.time = 0.4f, .ease = Ease::InBack, .local = true});
  Sounds().PlayPopupWooshSound();
  ChangeImages();
  _manager->ChangeScene();
}

}  // namespace heart
