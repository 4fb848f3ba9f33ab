/*
 * Ties fades to the exit popup: an in-and-out fade calls its StopIEnum on beginning and runs
 * EnableExitClick after ending, if Exit::exit is set.
 */
#include "eye/common/fade_eye.h"

#include "shell/popups/exit.h"

namespace eye {

using shell::Exit;

void Fade_Eye::OnCreate() {
  Fader::OnCreate();
  instance = *this;
}

void Fade_Eye::OnFadeBegun(Kind kind) {
  if (kind == Kind::InAndOut && Exit::exit) Exit::exit->StopIEnum();
}

void Fade_Eye::OnFadeEnded(Kind kind) {
  if (kind == Kind::Out) imgOfFade->SetEnabled(true);
  if (kind == Kind::InAndOut && Exit::exit) StartRoutine(&Fade_Eye::ReopenGate);
}

Routine Fade_Eye::ReopenGate() { co_await Exit::exit->EnableExitClick(); }

}  // namespace eye
