/*
 * Carries the gum treatment through the scanner, the gel and the needle. Each tool answers only a
 * hit on its own tag, plays its work as a timed routine and then passes control on. The scanner
 * has the manager open the injury popup, the gel wakes its nextTool through Interactive, and the
 * needle has the popup closed after its last stitch.
 */
#include "dentist/treatment/gum/gum_tools.h"

#include "dentist/common/sound_controller_dentist.h"

namespace dentist {

void FirstTool::OnCreate() {
  HandTool::OnCreate();
  // Only level index 0 uses the scanner. On the others it has the manager run the popup's closing,
  // which wakes tool slot 2, and hides itself.
  if (GameplayMainManager::currentLevelIndex == 0) return CanIntract();
  nextTool->DisableGumInjuryPopup();
  node().SetActive(false);
}

void FirstTool::CanIntract() {
  canMove = true;
  SetPulse(true);
}

void FirstTool::OnHit(Node& other) {
  if (other.tag != kTarget) return;
  LetGo();
  StartRoutine(&FirstTool::MoveBackE);
}

// The popup opens 6 seconds after the hit: 1 at rest, 4 of scanning and 1 of fading, with the
// scanner sound covering the last two.
Routine FirstTool::MoveBackE() {
  co_await Seconds(1);
  GoHome();
  firstToolImage->SetActive(true);
  Sounds().Scanner(true);
  co_await Seconds(4);
  firstToolImage->image().CrossFadeAlpha(0, 1, Clock::Real);
  co_await Seconds(1);
  Sounds().Scanner(false);
  firstToolImage->SetActive(false);
  nextTool->EnableGumInjuryPopup();
}

void GumFillingTool::OnCreate() {
  HandTool::OnCreate();
  CanIntract();
}

void GumFillingTool::OnHit(Node& other) {
  if (other.tag != kTarget) return;
  SitOn(other, {0, 0});
  node().SetLocalRotation({0, 0, 0});
  other.ChildAt(0).SetActive(true);
  StartRoutine(&GumFillingTool::MoveBackE);
}

Routine GumFillingTool::MoveBackE() {
  Sounds().PlayTeethFillingSound();
  co_await Seconds(6);
  Sounds().StopTeethFillingSound();
  RestartFinishParticle();
  Sounds().PlayDoneEffectSound();
  GoHome();
  // Lets the glide home finish first, since the slide out moves the same node.
  co_await Seconds(kGlideSeconds);
  SlideOutLeft();
  imgGel->CrossFadeAlpha(0, 1, Clock::Real);
  nextTool->Send(&Interactive::CanIntract);
}

void SewTool::CanIntract() {
  WakeAt(kArrival);
  cutColliders[0]->SetActive(true);
}

void SewTool::OnHit(Node& other) {
  if (other.tag != kTarget) return;
  Sounds().PlayStitchSound();
  canMove = false;
  other.SetActive(false);
  // The first hit shows picture 0 and leaves stitchCount at 1, the index of the next collider. The
  // sixth makes it 6, which ends the work before a seventh collider is looked up.
  imgCut->picture = cutSprite.at(stitchCount++);
  onWorkBegun.Raise();
  if (stitchCount == kStitches) {
    StartRoutine(&SewTool::MoveBackE);
    Sounds().PlayDoneEffectSound();
  } else {
    cutColliders[stitchCount]->SetActive(true);
    StartRoutine(&SewTool::CanMoveE);
  }
}

Routine SewTool::CanMoveE() {
  co_await Seconds(0.5f);
  canMove = true;
}

Routine SewTool::MoveBackE() {
  RestartFinishParticle();
  co_await Seconds(1);
  GoHome();
  co_await Seconds(kGlideSeconds);
  SlideOutLeft();
  nextTool->DisableGumInjuryPopup();
}

}  // namespace dentist
