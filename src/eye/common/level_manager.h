#pragma once

#include "eye/common/fade_eye.h"
#include "eye/common/keys.h"
#include "shell/popups/exit.h"
#include "shell/popups/level_complete_popup.h"

namespace eye {

// What the five level managers share: the end of a level. AddOverlays connects it.
class LevelManager : public Component {
 public:
  // Opens the level after the one being played, if that is one of this manager's.
  void UnlockLevel();
  // Opens the popup, pays and sends the event. Only the first call of a level does anything.
  void ShowLevelCompletePopup() { popup->ShowLevelCompletePopup(); }
  bool IsLevelComplete() const { return popup->IsOpen(); }
  // How far the skill bar fills.
  static int AssigneDrSkill();

  virtual void DonePressed() { Load__SelectionScreen(); }
  void GoHome() { Load_GoHome(); }
  // Not for a player's buttons: the first skips the ads, and the second pays without a video.
  void LoadMainmenu() { LoadScene(kNurseMenuScene); }
  void RewardedVideoComplete() { popup->Give_VedioReward(); }

  Ref<shell::LevelCompletePopup> popup;
  Ref<shell::Exit> exit;
  Ref<Fade_Eye> _fade;

 protected:
  LevelManager(int firstLevel, int lastLevel) : firstLevel_(firstLevel), lastLevel_(lastLevel) {}

  // The usual end: shuts the back key, unlocks the next level and opens the popup.
  void FinishLevel();
  void Load__SelectionScreen();
  void Load_GoHome();

 private:
  int firstLevel_;
  int lastLevel_;
};

}  // namespace eye
