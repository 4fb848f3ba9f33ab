#pragma once

#include "eye/charts/game_play3_manager.h"

namespace eye {

// Level 6: counts the wires that have been joined.
class WireManager final : public Component {
 public:
  static constexpr int kWireCount = 6;

  // Shows the whole wire of SelectedFirstHalf, whose name is "3" or "3-1" for the third.
  void EnableWire();
  void CheckCounter();
  void StartTrail() { starTrail->Play(); }
  void StopTrail() { starTrail->Stop(); }

  Ref<GamePlay3Manager> _gamePlay3Manager;
  std::array<Ref<Node>, kWireCount> wires;  // hidden
  Ref<Node> hintWireJoin;
  Ref<Particles> starTrail;
  Event onJoined;

  Ref<Node> SelectedFirstHalf;   // pressed last
  Ref<Node> SelectedSecondHalf;  // under the pointer

 private:
  void OnStart() override { StartRoutine(&WireManager::ShowHints); }
  Routine ShowHints();

  int countDoneWireJoin = 0;
};

// One cut end. Press it and let go over its partner.
class Wire final : public Component {
 public:
  void ObjectPointerDown();
  void Drag();
  void ObjectPointerEnter();
  void ObjectPointerExit();
  void ObjectPointerUp();

  Ref<WireManager> _wireManager;
  Ref<Node> mySecondHalf;
};

// Pops a whole wire when it first appears.
class WireEnable final : public Component {
 private:
  void OnStart() override { StartRoutine(&WireEnable::PopUp); }
  Routine PopUp();
};

}  // namespace eye
