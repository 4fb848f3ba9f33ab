/*
 * Runs the germ hunt: a tap starts a germ's squashing, which reports to the screen manager 0.9
 * seconds later, and the fourth report closes the screen and passes the turn on.
 */
#include "dentist/treatment/tongue/tongue_screen.h"

#include "dentist/common/drag_tool.h"
#include "dentist/common/sound_controller_dentist.h"

namespace dentist {

void TongueScreenManager::OnCreate() { Sounds().PlayPopupWooshSound(); }

void TongueScreenManager::KilledBacteria() {
  Sounds().PlayGermsKillingPuchukSound();
  if (++count == kGermCount) StartRoutine(&TongueScreenManager::TongueScreenEndE);
}

Routine TongueScreenManager::TongueScreenEndE() {
  ScaleTo(*tongueScreenPanel, Uniform(1.3f), Steadily(0.15f));
  co_await Seconds(0.13f);
  bgTongue->SetActive(false);
  ScaleTo(*tongueScreenPanel, Uniform(0), Steadily(0.7f));
  _gameplayMainManager->NextTool();
  onCleared.Raise();
  // This outlasts the 0.7 seconds of shrinking, so the panel is switched off only once it has
  // shrunk to nothing.
  co_await Seconds(0.8f);
  tongueScreenPanel->SetActive(false);
}

// IsAlive is false while the routine runs, so a second tap cannot count the same germ twice.
void TongueBacteria::ObjectPointerDown() {
  if (IsAlive()) StartRoutine(&TongueBacteria::PuchukAnimE);
}

Routine TongueBacteria::PuchukAnimE() {
  Image& imgOfObject = node().image();
  anim->SetEnabled(false);
  node().SetLocalScale(Uniform(1));
  imgOfObject.SetEnabled(true);
  node().ChildAt(0).SetActive(false);
  co_await Seconds(0.3f);
  imgOfObject.picture = spriteOfPuchukBacteria;
  ScaleTo(node(), Uniform(3), Swiftly(0.5f));
  onSquashed.Raise();
  co_await Seconds(0.6f);
  imgOfObject.CrossFadeAlpha(0, 1, Clock::Real);
  _tongueScreenManager->KilledBacteria();
  co_await Seconds(1);
  node().DestroyAtOnce();
}

Routine BacteriaAnimation::BacteriaAnimE() {
  // The flag is read once a round, so sprite2 may still be set up to 0.2 seconds after it is
  // cleared.
  while (canAnim) {
    node().image().picture = sprite1;
    co_await Seconds(0.2f);
    node().image().picture = sprite2;
    co_await Seconds(0.2f);
  }
}

}  // namespace dentist
