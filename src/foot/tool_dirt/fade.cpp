/*
 * Shuts the back key while a fade holds the screen dark, and shows either the curtain or the
 * room's shade, as dims_ says.
 */
#include "foot/tool_dirt/fade.h"

#include "shell/popups/exit.h"

namespace foot::tool_dirt {

void Fade::OnStart() {
  _instance = *this;
  Fader::OnStart();
}

void Fade::OnFadeBegun(Kind kind) {
  if (kind != Kind::In && kind != Kind::InAndOut) return;
  // Only a key found open is noted for reopening, so a block set elsewhere outlasts the fade.
  if (!shell::Exit::stopAtLoading) backKeyWasOpen_ = true;
  shell::Exit::stopAtLoading = true;
}

void Fade::OnFadeEnded(Kind kind) {
  if (std::exchange(backKeyWasOpen_, false)) shell::Exit::stopAtLoading = false;
  // Kept until the clearing fade ends, or the curtain would show halfway through it.
  if (kind == Kind::Out) dims_ = false;
}

void Fade::OnLateUpdate() {
  auto* group = node().Get<CanvasGroup>();
  CanvasGroup& curtain = group ? *group : node().Add<CanvasGroup>();
  curtain.alpha = dims_ ? 0 : 1;
  if (!dim) return;
  const bool shows = dims_ && imgOfFade->IsEnabled();
  dim->SetEnabled(shows);
  dim->color.a = kDimAlpha * imgOfFade->FadeAlpha();
}

}  // namespace foot::tool_dirt
