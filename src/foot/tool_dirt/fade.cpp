#include "foot/tool_dirt/fade.h"

#include "shell/popups/exit.h"

namespace foot::tool_dirt {

void Fade::OnStart() {
  _instance = *this;
  imgOfFade = node().image();
  if (delayFadeInStart) {
    CallAfter(delayAmount, &Fade::ScreenLoad);
  } else {
    ScreenLoad();
  }
}

void Fade::ShutBackKey() {
  if (!shell::Exit::stopAtLoading) backKeyWasOpen_ = true;
  shell::Exit::stopAtLoading = true;
}

void Fade::ReopenBackKey() {
  if (std::exchange(backKeyWasOpen_, false)) shell::Exit::stopAtLoading = false;
}

void Fade::Cover(float seconds) {
  StopAllRoutines();
  ShutBackKey();
  imgOfFade->SetEnabled(true);
  imgOfFade->CrossFadeAlpha(0, 0, Clock::Real);
  imgOfFade->CrossFadeAlpha(1, seconds, Clock::Real);
}

void Fade::Uncover(float seconds) {
  StopAllRoutines();
  imgOfFade->CrossFadeAlpha(1, 0, Clock::Real);
  imgOfFade->CrossFadeAlpha(0, seconds, Clock::Real);
  StartRoutine(&Fade::SwitchOffAfter, seconds);
}

Routine Fade::SwitchOffAfter(float seconds) {
  co_await Seconds(seconds);
  imgOfFade->SetEnabled(false);
  ReopenBackKey();
}

void Fade::ScreenLoad() { Uncover(2); }
void Fade::FadeIn() { Cover(1); }
void Fade::FadeInFast() { Cover(0.5f); }
void Fade::FadeOut() { Uncover(1); }
void Fade::FadeOutFast() { Uncover(0.5f); }

void Fade::FadeInFadeOut() {
  Cover(1);
  StartRoutine(&Fade::InAndOut);
}

Routine Fade::InAndOut() {
  co_await Seconds(1.2f);
  imgOfFade->CrossFadeAlpha(0, 1, Clock::Real);
  co_await Seconds(1);
  imgOfFade->SetEnabled(false);
  ReopenBackKey();
}

}  // namespace foot::tool_dirt
