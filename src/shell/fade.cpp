#include "shell/fade.h"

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
  _Fade->FadeIn();
  _Fade->StartRoutine(&Fade::LoadWhenDark, std::move(scene));
  return true;
}

void Fade::CoverBy(float seconds) {
  if (!_Fade) return;
  _Fade->StopRoutine(&Fade::DarkenLate);
  _Fade->StartRoutine(&Fade::DarkenLate, std::max(0.f, seconds - 1));
}

Routine Fade::DarkenLate(float wait) {
  if (wait > 0) co_await RealSeconds(wait);
  FadeIn();
}

Routine Fade::LoadWhenDark(std::string scene) {
  co_await RealSeconds(1);
  LoadScene(scene);
}

void Fade::RevealNewScene() {
  if (leftDark_) ScreenLoad();
}

}  // namespace shell
