/*
 * Runs the suction straw and the oxygen mask, which work outside the order of turns. The manager's
 * toolSelected flag keeps them apart: BeginWork sets it, EndWork clears it, and InTurn refuses a
 * tool while it is set. Between uses the Move loop pulses a waiting tool; picking the tool up
 * stops that loop.
 */
#include "dentist/treatment/tools/free_tools.h"

#include "dentist/common/sound_controller_dentist.h"

namespace dentist {

void FreeTool::ObjectPointerUp() {
  if (!canMove) return;
  ReturnToTray();
  OnReleased();
}

void FreeTool::BeginWork() {
  SettleOnPatient();
  _gameplayMainManager->toolSelected = true;
}

void FreeTool::EndWork() {
  canMove = true;
  _gameplayMainManager->toolSelected = false;
}

void FreeTool::StartReminding() {
  // Stopping first leaves a single loop; two would switch the pulse against each other.
  StopRoutine(&FreeTool::Move);
  StartRoutine(&FreeTool::Move);
}

Routine FreeTool::Move() {
  while (true) {
    SetPulse(false);
    // With a rest of 3, the tool is still for three seconds and then pulses for two, provided it
    // is waiting at that moment.
    co_await Seconds(rest_);
    SetPulse(IsWaiting());
    co_await Seconds(2);
  }
}

void WaterMouthTool::WaterIsBack() {
  used = false;
  StartReminding();
}

void WaterMouthTool::OnReleased() {
  // Once the straw has drained the mouth, reminders stay off until WaterIsBack clears the flag.
  if (!used) StartReminding();
}

void WaterMouthTool::OnHit(Node& other) {
  if (other.tag != kTarget) return;
  BeginWork();
  used = true;
  // Called before the water is scaled down, and answered by ResetMouthWater at the end of
  // MoveBackE.
  _gameplayMainManager->StopMouthWaterRefill();
  MoveTo(node(), {240, -180}, Swiftly(1));
  RotateTo(node(), {0, 0, 24}, Swiftly(1));
  StartRoutine(&WaterMouthTool::MoveBackE);
}

Routine WaterMouthTool::MoveBackE() {
  Sounds().PlayWaterSuckingSound();
  co_await Seconds(1);
  // Runs on beside the pictures: eight gulps of 0.4 seconds and the two-second wait make 5.2, just
  // past its five.
  ScaleTo(*mouthWaterGO, Uniform(0), Steadily(5));
  for (int gulp = 0; gulp < 8; ++gulp) {
    Show(spriteAnim1);
    co_await Seconds(0.2f);
    Show(spriteAnim2);
    co_await Seconds(0.2f);
  }
  Sounds().StopWaterSuckingSound();
  Show(spriteOfMovableTool);
  co_await Seconds(2);
  co_await ShowFinishParticle(3);
  ReturnToTray();
  co_await Seconds(2);
  _gameplayMainManager->ResetMouthWater();
  EndWork();
}

void CylinderOxygenTool::OnPickedUp() {
  FreeTool::OnPickedUp();
  Sounds().PlayButtonTapSound();
}

void CylinderOxygenTool::OnHit(Node& other) {
  if (other.tag != kTarget) return;
  BeginWork();
  MoveTo(node(), other.LocalPosition(), Swiftly(0.5f));
  StartRoutine(&CylinderOxygenTool::MoveBackE);
}

Routine CylinderOxygenTool::MoveBackE() {
  co_await Pop(node());
  Sounds().PlayOxygenMaskSound();
  oxygenParticles->SetActive(true);
  co_await Seconds(7);
  oxygenParticles->SetActive(false);
  co_await ShowFinishParticle(3);
  Sounds().StopOxygenMaskSound();
  ReturnToTray();
  co_await Seconds(1);
  Sounds().PlayDoneEffectSound();
  EndWork();
  // Unlike the straw, the mask has nothing to wait for, so its reminders resume at once.
  StartReminding();
}

}  // namespace dentist
