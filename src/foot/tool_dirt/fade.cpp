#include "foot/tool_dirt/fade.h"

#include "shell/popups/exit.h"

namespace foot::tool_dirt {

void Fade::OnStart() {
  _instance = *this;
  Fader::OnStart();
}

void Fade::OnFadeBegun(Kind kind) {
  if (kind != Kind::In && kind != Kind::InAndOut) return;
  if (!shell::Exit::stopAtLoading) backKeyWasOpen_ = true;
  shell::Exit::stopAtLoading = true;
}

void Fade::OnFadeEnded(Kind /*kind*/) {
  if (std::exchange(backKeyWasOpen_, false)) shell::Exit::stopAtLoading = false;
}

}  // namespace foot::tool_dirt
