/*
 * Opens and closes two pause popups and the game's clock with them. Pause lets its panel grow
 * before it stops the clock, while PauseBtn stops it at once. Closing starts the clock first,
 * because the routines that hide the popups wait on it. Opening again calls off a pending hide.
 */
#include "shell/popups/pause.h"

#include "shell/popups/exit.h"
#include "shell/popups/panel_motion.h"
#include "shell/scene_names.h"

namespace shell {

void Pause::PauseClicked() {
  StopRoutine(&Pause::PausePopUpCloseDelay);
  node().BringToFront();
  Exit::stopExitPopUp = true;
  pausePopupParent->SetActive(true);
  StartRoutine(&Pause::PausePopupEnableDelay);
}

Routine Pause::PausePopupEnableDelay() {
  ScalePanel(*popup, 1, 0.2f);
  co_await Seconds(0.2f);
  SetTimeScale(0);
}

void Pause::ResumeClick() {
  // Resuming within the 0.2 s of opening would otherwise let the clock stop after the popup had
  // closed.
  StopRoutine(&Pause::PausePopupEnableDelay);
  Exit::stopExitPopUp = false;
  SetTimeScale(1);
  ScalePanel(*popup, 0, 0.2f);
  StartRoutine(&Pause::PausePopUpCloseDelay);
}

Routine Pause::PausePopUpCloseDelay() {
  co_await Seconds(0.5f);
  pausePopupParent->SetActive(false);
}

void Pause::Home() {
  StopRoutine(&Pause::PausePopupEnableDelay);
  Exit::stopExitPopUp = false;
  Exit::stopAtLoading = true;
  SetTimeScale(1);
  LoadScene(kHubScene);
}

void PauseBtn::PauseBtnMethod() {
  StopRoutine(&PauseBtn::ResumeE);
  SetTimeScale(0);
  pausePopup->SetActive(true);
  ScalePanel(PanelOf(*pausePopup), 1, 0.15f);
}

void PauseBtn::Resume() {
  SetTimeScale(1);
  StartRoutine(&PauseBtn::ResumeE);
}

Routine PauseBtn::ResumeE() {
  ScalePanel(PanelOf(*pausePopup), 0, 0.2f);
  co_await Seconds(0.3f);
  pausePopup->SetActive(false);
}

void PauseBtn::Home(const std::string& scene) {
  SetTimeScale(1);
  LoadScene(scene);
}

}  // namespace shell
