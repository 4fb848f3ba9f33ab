#include "shell/fade.h"

#include <utility>

#include "shell/popups/quit_btn.h"

namespace shell {

void Fade::OnCreate() {
  Fader::OnCreate();
  if (KeepFirst(*this, _Fade)) SceneLoaded().Add(*this, &Fade::RevealNewScene);
}

void Fade::OnStart() {
  if (!KeepFaded) Fader::OnStart();
}

void Fade::OnFadeBegun(Kind kind) {
  leftDark_ = kind == Kind::In;
  if (kind == Kind::In || kind == Kind::InAndOut) QuitBtn::SetLoading(true);
}

void Fade::OnFadeEnded(Kind kind) {
  if (kind == Kind::ScreenLoad) QuitBtn::SetLoading(false);
}

bool Fade::LeaveFor(std::string scene) {
  if (!_Fade) return false;
  // A second press while it darkens changes nothing.
  if (_Fade->IsRoutineRunning(&Fade::LoadWhenDark)) return true;
  _Fade->quickReveal_ = false;
  _Fade->FadeIn();
  _Fade->StartRoutine(&Fade::LoadWhenDark, std::move(scene));
  return true;
}

void Fade::CoverBy(float seconds) {
  if (!_Fade) return;
  _Fade->StopRoutine(&Fade::DarkenLate);
  _Fade->StartRoutine(&Fade::DarkenLate, std::max(0.f, seconds - kQuickCover));
}

// The loading screen already wears the curtain, so only its words go, late and quickly, and the
// mode opens from it in a second: the loading heart is never left alone on the screen for long.
Routine Fade::DarkenLate(float wait) {
  if (wait > 0) co_await RealSeconds(wait);
  Darken(Kind::In, kQuickCover);
  quickReveal_ = true;
}

Routine Fade::LoadWhenDark(std::string scene) {
  co_await RealSeconds(1);
  LoadScene(scene);
}

void Fade::RevealNewScene() {
  if (!leftDark_) return;
  if (std::exchange(quickReveal_, false)) return Clear(Kind::ScreenLoad, 1);
  ScreenLoad();
}

}  // namespace shell
