#include "shell/fader.h"

#include "kit/loading_panel.h"

namespace shell {

namespace {

constexpr Color kVeilColor = Color::Hex(0x1c2945);

// Half drawn, the sky-blue curtain turns the scene under it grey, so it spends little time half
// drawn: it comes down fast and lifts late. The dimming veil is meant to be seen half drawn.
Ease Covering(Fader::Veil veil) {
  return veil == Fader::Veil::Curtain ? Ease::OutQuart : Ease::Linear;
}
Ease Clearing(Fader::Veil veil) {
  return veil == Fader::Veil::Curtain ? Ease::InQuart : Ease::Linear;
}

}  // namespace

void Fader::OnCreate() {
  imgOfFade = node().image();
  curtain_ = imgOfFade->picture;
  curtainColor_ = imgOfFade->color;
}

void Fader::OnStart() {
  if (delayFadeInStart) return CallAfter(delayAmount, &Fader::ScreenLoad);
  ScreenLoad();
}

void Fader::ScreenLoad() { Clear(Kind::ScreenLoad, 2); }
void Fader::FadeIn() { Darken(Kind::In, 1); }
void Fader::FadeOut() { Clear(Kind::Out, 1); }

void Fader::FadeInFadeOut(Veil veil) {
  Darken(Kind::InAndOut, eachWay_, veil);
  StartRoutine(&Fader::FadeInThenFadeOutAnimE);
}

// A fade that starts while another runs takes over from it: the other neither clears the screen
// later nor switches the image off under it.
void Fader::StopFading() {
  StopRoutine(&Fader::FadeInThenFadeOutAnimE);
  StopRoutine(&Fader::DisableFadeImage);
}

// The veil is a flat shade at most `kDimmest` dark: the curtain's badge, which shows only while the
// curtain all but hides the screen, stays away under it.
void Fader::Dress(Veil veil) {
  veil_ = veil;
  const bool dims = veil == Veil::Dim;
  imgOfFade->picture = dims ? Picture::Flat() : curtain_;
  imgOfFade->color = dims ? kVeilColor.WithAlpha(kDimmest) : curtainColor_;
}

void Fader::Darken(Kind kind, float seconds, Veil veil) {
  StopFading();
  Dress(veil);
  OnFadeBegun(kind);
  covering_ = true;
  imgOfFade->SetEnabled(true);
  imgOfFade->CrossFadeAlpha(0, 0);
  // Over a loading panel, which already wears the curtain, only the panel's words go; the curtain
  // then covers it at once. Drawn down over it, the curtain would tint the panel's heart purple.
  coversAtOnce_ = veil == Veil::Curtain && kit::LeaveLoadingPanelToCurtain(seconds);
  if (!coversAtOnce_) imgOfFade->EaseAlpha(1, seconds, Covering(veil), Clock::Real);
  StopRoutine(&Fader::TellWhenCovered);
  StartRoutine(&Fader::TellWhenCovered, seconds);
}

Routine Fader::TellWhenCovered(float seconds) {
  co_await RealSeconds(seconds);
  if (!covering_) co_return;
  if (coversAtOnce_) imgOfFade->CrossFadeAlpha(1, 0);
  onCovered.Raise();
}

void Fader::Clear(Kind kind, float seconds) {
  StopFading();
  // A scene comes in from behind the curtain, whatever veil the last fade wore.
  if (kind == Kind::ScreenLoad) Dress(Veil::Curtain);
  OnFadeBegun(kind);
  imgOfFade->CrossFadeAlpha(1, 0);
  StartRoutine(&Fader::DisableFadeImage, kind, seconds);
}

Routine Fader::FadeInThenFadeOutAnimE() {
  co_await RealSeconds(clearsAfter_);
  co_await DisableFadeImage(Kind::InAndOut, eachWay_);
}

Routine Fader::DisableFadeImage(Kind kind, float seconds) {
  covering_ = false;
  StopRoutine(&Fader::TellWhenCovered);
  imgOfFade->EaseAlpha(0, seconds, Clearing(veil_), Clock::Real);
  co_await RealSeconds(seconds);
  imgOfFade->SetEnabled(false);
  OnFadeEnded(kind);
}

}  // namespace shell
