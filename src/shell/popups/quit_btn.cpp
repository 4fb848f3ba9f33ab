/*
 * Stops the clock while the quit popup is open; either answer restarts it unless isPauseEnable is
 * set.
 */
#include "shell/popups/quit_btn.h"

#include "shell/popups/panel_motion.h"

namespace shell {

void QuitBtn::SetLoading(bool loading) {
  // Without an instance nothing happens, so a fade can call this in any scene.
  if (QuitBtn* quit = Instance()) quit->isLoading = loading;
}

void QuitBtn::SetPaused(bool paused) {
  if (QuitBtn* quit = Instance()) quit->isPauseEnable = paused;
}

void QuitBtn::QuitClicked() {
  quitPopup->SetActive(true);
  ScalePanel(PanelOf(*quitPopup), 1, 0.15f);
  SetTimeScale(0);
}

void QuitBtn::QuitYes() {
  if (!isPauseEnable) SetTimeScale(1);
  Quit();
}

void QuitBtn::No() {
  LogDebug("In");
  quitPopup->SetActive(false);
  if (!isPauseEnable) SetTimeScale(1);
}

}  // namespace shell
