#include "heart/selection_angina/tools/hold_tools.h"

#include "heart/common/sounds.h"
#include "heart/selection_angina/tools/sp_ecg.h"

namespace heart {

void HoldTool::OnStart() {
  CheckUpTool::OnStart();
  _bar = Find<SP_Bar>();
}

void HoldTool::OnTriggerStay(Node& other) {
  if (!IsTarget(other)) return;
  if (!std::exchange(hasCollided, true)) {
    _bar->BringBar();
    OnHoldBegun();
  }
  StartRoutine(&HoldTool::CheckBar, Ref(other));
}

// Every physics step of contact adds a hundredth, once the bar has had time to slide in.
Routine HoldTool::CheckBar(Ref<Node> target) {
  co_await Seconds(0.31f);
  _bar->StartRoutine(&SP_Bar::LoadBar, 0.01f);
  if (BarLoaded || _bar->GetFillAmount() < goal_) co_return;
  BarLoaded = true;
  co_await Place(target);
}

void HoldTool::OnTriggerEnd(Node& other) {
  // Landing ends the contact too.
  if (!IsTarget(other) || BarLoaded || _bar->GetFillAmount() == 1) return;
  StopAllRoutines();
  _bar->BarBack();
  _bar->ClearBar();
  hasCollided = false;
  OnHoldBroken();
}

void HissingTool::OnHoldBegun() {
  Sounds().PlayOxygenMaskSound();
  if (Hint_Drag) Hint_Drag->SetActive(false);
}

void HissingTool::OnHoldBroken() { Sounds().StopOxygenMaskSound(); }

void HissingTool::OnDestroy() {
  // The sound controller outlives the level, though not the game.
  if (shell::SoundController::_sc) Sounds().StopOxygenMaskSound();
}

Routine SP_Oxygen::Place(Ref<Node> target) {
  particles->Play();
  Sounds().BreathWhenOxygen->Play();
  Settle(*target, kLanding, {.time = 0.2f});
  Pop(node());
  StartRoutine(&SP_Oxygen::OxygenBack);
  co_await Seconds(0.5f);
  _bar->BarBack();
}

Routine SP_Oxygen::OxygenBack() {
  co_await Seconds(3.5f);
  particles->Stop();
  Sounds().StopOxygenMaskSound();
  Sounds().BreathWhenOxygen->Stop();
  // The held look has the bottle far below the mask, under the screen's edge once the mask is
  // down in the tray: the tray's picture, bottle and all, goes back in its place at once. The
  // next tool still comes when the mask has had time to settle.
  co_await GoBack(target_, 0);
  co_await Seconds(0.3f);
  _manager->EnableTool(1);
}

Routine SP_Steth::Place(Ref<Node> target) {
  Sounds().PlayStethoscopeFix();
  Sounds().GruntOnHeartCheck->Play();
  Settle(*target, kLanding, {.time = 0.2f});
  Pop(node());
  co_await Seconds(0.5f);
  _bar->BarBack();
  co_await Seconds(0.5f);
  _ecg->BringECG();
}

Routine SP_Steth::StethBack() {
  co_await Seconds(0.6f);
  co_await GoBack(target_);
  _manager->EnableTool(2);
}

Routine New_ECG::Place(Ref<Node> target) {
  particles->Play();
  Settle(*target, kLanding, {.time = 0.2f});
  _bar->BarBack();
  if (_iAmTheLast) {
    _machine->Require<PositionTweener>().SetEnabled(true);
  } else {
    _manager->EnableTool(Nexttool);
  }
  co_return;
}

}  // namespace heart
