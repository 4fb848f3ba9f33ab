/*
 * Sounds an alarm while the glow flashes four times and the sign pops up, then shrinks the sign
 * away after about 1.8 seconds.
 */
#include "heart/common/sp_slowdown.h"

#include "heart/common/sounds.h"

namespace heart {

void SP_Slowdown::OnStart() {
  bg_img = node().image();
  bg_img->CrossFadeAlpha(0, 0);
  text = node().ChildAt(0);
}

void SP_Slowdown::ShowPopup() {
  Sounds().PlayAlarm();
  StartRoutine(&SP_Slowdown::BG_Blink);
  ScaleTo(*text, Uniform(1), {.time = 0.3f, .ease = Ease::OutBack});
}

Routine SP_Slowdown::BG_Blink() {
  bg_img->SetEnabled(true);
  for (int blink = 0; blink < 4; ++blink) {
    co_await Seconds(0.2f);
    bg_img->CrossFadeAlpha(1, 0.15f, Clock::Real);
    co_await Seconds(0.2f);
    bg_img->CrossFadeAlpha(0, 0.15f, Clock::Real);
  }
  // Lets the last fade, of 0.15 seconds, finish before the image is switched off.
  co_await Seconds(0.16f);
  bg_img->SetEnabled(false);
  ClosePopup();
}

void SP_Slowdown::ClosePopup() { ScaleTo(*text, Uniform(0), {.time = 0.3f, .ease = Ease::InBack}); }

}  // namespace heart
