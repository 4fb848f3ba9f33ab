/*
 * Counts a level down second by second and handles the end of its time. BringBar leads through a
 * delayed Timer to the repeating TimerStart, which opens the time-up panel once nothing is left.
 * From there a completed video refills the clock and restarts the count, while cancelling closes
 * the panel and brings up the Gameover popup, whose home button fades over to the selection scene.
 */
#include "heart/transplant/gp_timer.h"

#include "heart/common/constans.h"
#include "heart/common/sounds.h"
#include "services/gameplay_ads.h"
#include "shell/fade.h"

namespace heart {

void Gameover::ShowPopup() {
  Sounds().PlayAlarm();
  home->SetActive(true);
  StartRoutine(&Gameover::BG_Blink);
  ScaleTo(node().ChildAt(0), Uniform(1), {.time = 0.3f, .ease = Ease::OutBack});
}

void Gameover::ClosePopup() {
  ScaleTo(node().ChildAt(0), Uniform(0), {.time = 0.3f, .ease = Ease::InBack});
}

Routine Gameover::BG_Blink() {
  node().image().SetEnabled(true);
  // The loop has no end of its own; it blinks until HomeClick stops the routines.
  for (bool lit = true;; lit = !lit) {
    co_await Seconds(0.2f);
    node().image().CrossFadeAlpha(lit ? 1 : 0, 0.15f, Clock::Real);
  }
}

void Gameover::HomeClick() {
  // Has to come before the new routine is started, or that one would be stopped along with the
  // blinking.
  StopAllRoutines();
  StartRoutine(&Gameover::HomeClick_E);
}

Routine Gameover::HomeClick_E() {
  shell::Fade::_Fade->FadeInFadeOut();
  co_await Seconds(0.7f);
  LoadScene(kSelectionScene);
}

void GpTimer::OnStart() {
  bar = node().ChildAt(0).image();
  timerText = node().ChildAt(1).Require<Text>();
  DisplayTime(totalTime);
  if (Constans::GP_NO == 8) timer = totalTime = 220;
}

void GpTimer::DisplayTime(int seconds) {
  // Whole hours are dropped: 220 reads "03 : 40", but 3600 would read "00 : 00".
  timerText->text = fmt::format("{:02} : {:02}", seconds % 3600 / 60, seconds % 60);
}

void GpTimer::BringBar() {
  MoveTo(node(), kShown, {.time = 0.2f, .ease = Ease::OutBack, .local = true});
  CallAfter(2, &GpTimer::Timer);
}

void GpTimer::BarBack() {
  StopCounting();
  MoveTo(node(), kHidden, {.time = 0.2f, .delay = 0.5f, .ease = Ease::InBack, .local = true});
}

void GpTimer::Timer() { CallEvery(0.1f, 1, &GpTimer::TimerStart); }

void GpTimer::TimerStart() {
  if (timer > 0) {
    DisplayTime(--timer);
    // Each tick takes an equal share, 1/60 after a refill of 60, so a full bar empties together
    // with the figures as long as timer and totalTime start equal.
    bar->SetFillAmount(bar->FillAmount() - 1.f / totalTime);
    return;
  }
  StopCounting();
  LogDebug("Level Restart");
  ScaleTo(*GameOverPanel, Uniform(1), {.time = 0.2f, .ease = Ease::OutBack});
}

void GpTimer::StopCounting() {
  // During the wait before the count only Timer is pending, and later only TimerStart, so both are
  // cancelled to stop it at either stage.
  CancelCall(&GpTimer::Timer);
  CancelCall(&GpTimer::TimerStart);
}

void GpTimer::RewardedAd() {
  services::ShowRewardedVideo(Bind(*this, &GpTimer::RewardedVideoComplete));
}

Routine GpTimer::Unlock_E() {
  co_await Seconds(0.5f);
  LogDebug("Shown");
  UpgradeTimer();
  ClosePanel();
}

void GpTimer::UpgradeTimer() {
  StopCounting();
  timer = totalTime = upgradeValue;
  DisplayTime(timer);
  bar->SetFillAmount(1);
  CallAfter(1, &GpTimer::Timer);
}

void GpTimer::ClickCancel() {
  ClosePanel();
  // The delay matches the 0.2 seconds in which the panel shrinks, so the popup follows it instead
  // of overlapping.
  Find<Gameover>()->CallAfter(0.2f, &Gameover::ShowPopup);
}

void GpTimer::ClosePanel() {
  ScaleTo(*GameOverPanel, Uniform(0), {.time = 0.2f, .ease = Ease::InBack});
}

}  // namespace heart
