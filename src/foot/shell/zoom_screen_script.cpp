/*
 * Opens the close-up on the first armed tap, then brings the tray.
 */
#include "foot/shell/zoom_screen_script.h"

#include "foot/shell/sound_controller_foot.h"

namespace foot {

void ZoomScreenScript::OnClick() {
  // clickEnable is never cleared here, so later taps do nothing.
  if (!armed_ || clickEnable) return;
  clickEnable = true;
  if (badge) badge->SetActive(false);
  Sounds().TapOnWoundSound();
  blackImage->SetActive(true);
  MoveTo(*zoomScreen, {0, 0, 0}, {.time = 0.8f, .ease = Ease::Spring, .local = true});
  if (growsFrom < 1) {
    zoomScreen->SetLocalScale({growsFrom, growsFrom, 1});
    ScaleTo(*zoomScreen, {1, 1, 1}, {.time = 0.5f, .ease = Ease::OutCubic, .local = true});
  }
  StartRoutine(&ZoomScreenScript::BringTray);
}

Routine ZoomScreenScript::BringTray() {
  // Outlasts the 0.8 second slide, so the tray follows a close-up already in place.
  co_await Seconds(1.5f);
  toolController->TrayAnimation();
  HintController::HintDisable(hint);
}

}  // namespace foot
