/*
 * Joins cut wires by a press, a drag and a release. The press stores its end in the shared manager
 * and starts the trail, and entering an end stores that one as the second half. The release
 * compares it with the pressed end's partner, and a match shows the whole wire and counts towards
 * the finish.
 */
#include "eye/charts/wires.h"

#include "eye/common/pop.h"
#include "eye/common/sound_controller_eye.h"

namespace eye {

Routine WireManager::ShowHints() {
  for (int showing = 0; showing < 3; ++showing) {
    co_await Seconds(showing == 0 ? 3 : 6);
    hintWireJoin->SetActive(true);
  }
}

void WireManager::EnableWire() {
  // atoi stops at the first character that is not a digit, so "3-1" gives 3 and shows wires[2]. A
  // name with no leading number gives 0 and shows none.
  const int number = std::atoi(SelectedFirstHalf->name.c_str());
  if (number >= 1 && number <= kWireCount) {
    wires[number - 1]->SetActive(true);
    Sounds().PLAY_WireSnapSound();
  }
  ++countDoneWireJoin;
  onJoined.Raise();
  CheckCounter();
}

void WireManager::CheckCounter() {
  if (countDoneWireJoin != kWireCount) return;
  LogDebug("Game Play Completed");
  _gamePlay3Manager->FinishGamePlay3();
  Sounds().PLAY_GoodJobWithChimeAndApplaudSound();
}

void Wire::ObjectPointerDown() {
  LogDebug("PointerDown on object {}", node().name);
  _wireManager->SelectedFirstHalf = node();
  // The trail is moved to the pointer before it plays, so that no stars start at its old place.
  Drag();
  _wireManager->StartTrail();
}

void Wire::Drag() { _wireManager->starTrail->node().SetPosition(PointerWorld()); }

void Wire::ObjectPointerEnter() {
  LogDebug("PointerEnter on object {}", node().name);
  _wireManager->SelectedSecondHalf = node();
}

void Wire::ObjectPointerExit() {
  LogDebug("PointerExit on object {}", node().name);
  _wireManager->SelectedSecondHalf = nullptr;
}

void Wire::ObjectPointerUp() {
  LogDebug("PointerUp on object {}", node().name);
  if (_wireManager->SelectedSecondHalf != mySecondHalf) return;
  LogDebug("Enable Desired wire");
  mySecondHalf->SetActive(false);
  _wireManager->EnableWire();
  node().SetActive(false);
  _wireManager->StopTrail();
}

Routine WireEnable::PopUp() { return Pop(node(), 0.2f); }

}  // namespace eye
