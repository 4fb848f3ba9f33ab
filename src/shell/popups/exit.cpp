#include "shell/popups/exit.h"

#include "shell/fader.h"
#include "shell/popups/panel_motion.h"

namespace shell {
namespace {

constexpr float kScaleSeconds = 0.2f;

// The popup would open unseen behind the fader, and stop the clock that the fade is waiting on.
bool ScreenIsCovered() { return std::ranges::any_of(FindAll<Fader>(), &Fader::IsCovering); }

}  // namespace

void Exit::CloseGate() {
  stopAtLoading = true;
  if (exit) exit->StopIEnum();
}

void Exit::OnStart() {
  if (exitButtonGO) exitButtonGO->SetActive(isMainMenu);
  StartRoutine(&Exit::EnableExitClick);
}

void Exit::OnUpdate() {
  // A fade begun while the popup is open would hide it, and with the clock stopped a fade that
  // waits on the clock would never clear: the fade goes on, and the popup closes as for "No".
  if (open_ && ScreenIsCovered()) NoClick();
  if (KeyPressed(Key::Back) && !stopAtLoading && !ScreenIsCovered()) ExitClicked();
  if (DebugKeyPressed('s')) StopPendingSteps();
}

// A scene can be left in the very frame in which the popup stops the clock.
void Exit::OnDestroy() {
  if (open_ && !wasPaused_) SetTimeScale(1);
}

Routine Exit::EnableExitClick() {
  LogDebug("{}", stopAtLoading ? "True" : "False");
  co_await Seconds(exitDelay);
  stopAtLoading = false;
  LogDebug("After False");
}

void Exit::StopIEnum() {
  StopPendingSteps();
  stopAtLoading = true;
}

void Exit::StopPendingSteps() {
  StopRoutine(&Exit::AnimStopE);
  StopRoutine(&Exit::EnableExitClick);
}

void Exit::ExitClicked() {
  if (!std::exchange(open_, true)) wasPaused_ = TimeScale() == 0;
  StopRoutine(&Exit::HideAfter);
  node().BringToFront();
  exitPopupParent->SetActive(true);
  ScalePanel(*popup, 1, kScaleSeconds);
  if (!stopAtLoading) StartRoutine(&Exit::AnimStopE);
}

Routine Exit::AnimStopE() {
  co_await NextFrame();
  SetTimeScale(0);
  LogDebug("Stop Coroutine");
}

void Exit::NoClick() {
  if (!std::exchange(open_, false)) return;
  StopRoutine(&Exit::AnimStopE);
  ScalePanel(*popup, 0, kScaleSeconds);
  const bool staysPaused = stopExitPopUp || wasPaused_;
  if (!staysPaused) SetTimeScale(1);
  StartRoutine(&Exit::HideAfter, staysPaused ? 0.5f : 0.21f);
}

Routine Exit::HideAfter(float realSeconds) {
  co_await RealSeconds(realSeconds);
  ExitPopupCloseDelay();
}

}  // namespace shell
