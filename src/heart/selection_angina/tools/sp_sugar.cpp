#include "heart/selection_angina/tools/sp_sugar.h"

#include "heart/common/sounds.h"

namespace heart {

void SP_Sugar::OnPickedUp() {
  CheckUpTool::OnPickedUp();
  HandPopup_comein();
}

void SP_Sugar::OnDropped() {
  CheckUpTool::OnDropped();
  HandPopup_goback();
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
  CallAfter(0.3f, &SP_Sugar::SugarReadingStart);
}

void SP_Sugar::SugarReadingStart() {
  random_reading = RandomInt(160, 200);
  CallEvery(0.1f, 0.1f, &SP_Sugar::SugarReading);
  Sounds().PlaySugerReding(true);
}

void SP_Sugar::SugarReading() {
  sugar_reading->text = std::to_string(++initial_sugarlevel);
  if (initial_sugarlevel < random_reading) return;
  Sounds()._sugerRead->Stop();  // even if the music has been switched off meanwhile
  CancelCall(&SP_Sugar::SugarReading);
  onReadingDone.Raise();
  StartRoutine(&SP_Sugar::BlinkReading);
}

Routine SP_Sugar::BlinkReading() {
  co_await Seconds(0.5f);
  for (int change = 0; change < 4; ++change) {
    co_await Seconds(0.5f);
    sugar_reading->SetEnabled(!sugar_reading->IsEnabled());
  }
  co_await moveback_movingsugar();
}

Routine SP_Sugar::moveback_movingsugar() {
  co_await Seconds(1.5f);
  _manager->PlayFinishParticles(*target_);
  co_await Seconds(0.5f);
  ReturnToTray();
  co_await Seconds(0.3f);
  // It fades as the close-up leaves, not before, which would leave the finger pointing at nothing.
  FadeAway();
  MoveTo(*sugarPopup, kPopupAway, {.time = 0.4f, .ease = Ease::InBack, .local = true});
  Sounds().PlayPopupWooshSound();
  ChangeImages();
  _manager->ChangeScene();
}

}  // namespace heart
