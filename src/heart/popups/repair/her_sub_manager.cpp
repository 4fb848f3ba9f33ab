/*
 * Leads the repair from one tool to the next: a finished tool slides away as its successor is
 * switched on. The machine displays and the heartbeat are endless routines that run beside this
 * chain. Both paddles must report before the shock plays; after it isGameplayDone lets the pipes
 * be tapped away, and the fourth one closes the operation.
 */
#include "heart/popups/repair/her_sub_manager.h"

#include "heart/common/sounds.h"
#include "heart/popups/hs_popup_manager.h"
#include "heart/popups/repair/her_electric_shock.h"

namespace heart {

namespace {

constexpr int kPipes = 4;

Routine Alternate(Ref<Image> image, Picture first, Picture second) {
  // The loop has no end, so a routine that awaits it never gets past that line.
  for (;; std::swap(first, second)) {
    image->picture = first;
    co_await Seconds(0.2f);
  }
}

Routine ThereAndBack(Ref<Image> image, std::array<Picture, 3> frames, float frameSeconds) {
  // Stopping at 1 rather than 0 lets a repeated cycle start with 0 without showing it twice. At
  // the default pumpDelay of 0.2 a cycle lasts 0.8 seconds.
  for (const int frame : {0, 1, 2, 1}) {
    image->picture = frames[frame];
    co_await Seconds(frameSeconds);
  }
}

}  // namespace

void HER_SubManager::OnCreate() {
  StartRoutine(&HER_SubManager::PipeMachineE);
  _popupManager = Find<HS_PopupManager>();
}

Routine HER_SubManager::PipeMachineE() {
  co_await Seconds(1.5f);
  pipe1->SetActive(true);
  co_await Alternate(imgOfPipeMachine, spritePipeMachine1, spritePipeMachine2);
}

void HER_SubManager::NextPipe() {
  LogDebug("PipeDone");
  StartRoutine(&HER_SubManager::WeightMachineE);
}

Routine HER_SubManager::WeightMachineE() {
  imgOfWeightMachine->SetEnabled(true);
  laserTool->SetActive(true);
  co_await Alternate(imgOfWeightMachine, spriteWeightMachine1, spriteWeightMachine2);
}

void HER_SubManager::Replace(Node& finished, Node& next, const char* logLine) {
  LogDebug("{}", logLine);
  MoveTo(finished, {869, 0}, Steadily(0.5f));
  next.SetActive(true);
}

void HER_SubManager::ElectricShockDone() {
  if (++electricShockCount == 2) StartRoutine(&HER_SubManager::ShockAnimE);
}

Routine HER_SubManager::ShockAnimE() {
  LogDebug("ElectricShockDone");
  co_await Seconds(0.1f);
  imgOfElectricShock->SetEnabled(true);
  Sounds().PlayLaserSound();
  for (int cycle = 0; cycle < 3; ++cycle) {
    co_await ThereAndBack(imgOfElectricShock, shockSprites, pumpDelay);
  }
  Sounds().StopLaserSound();
  imgOfElectricShock->SetEnabled(false);
  // Started and not awaited, because the beat loops for ever and the paddles still have to go
  // back.
  StartRoutine(&HER_SubManager::HeartAnimE);
  for (const Ref<HER_ElectricShock>& paddle : electricTool) paddle->MoveBack();
  // Gives the paddles time for their glide of 0.3 seconds before RemovedPipe moves the node that
  // carries them.
  co_await Seconds(1);
  RemovedPipe();
}

Routine HER_SubManager::HeartAnimE() {
  co_await Seconds(0.1f);
  Sounds().PlayHeartBeat();
  onHeartStarted.Raise();
  for (;;) co_await ThereAndBack(imgHeart, hearts, pumpDelay);
}

void HER_SubManager::RemovedPipe() {
  MoveTo(*electricShock, {0, -486}, Steadily(0.5f));
  LogDebug("now remove Pipe");
  isGameplayDone = true;
  pipeRemoveHintParent->SetActive(true);
}

void HER_SubManager::GamePlayEnd() {
  // Tested for equality, so a call after the fourth would not close the repair again.
  if (++pipeRemoveCount != kPipes) return;
  LogDebug("GameplayEnd");
  _popupManager->StartRoutine(&HS_PopupManager::CloseHeartRepair);
}

}  // namespace heart
