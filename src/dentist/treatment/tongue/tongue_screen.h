#pragma once

#include "dentist/treatment/gameplay_main_manager.h"

namespace dentist {

// The view through the microscope. It sits above both the things that it hides.
class TongueScreenManager final : public Component {
 public:
  static constexpr int kGermCount = 4;

  void KilledBacteria();

  Ref<GameplayMainManager> _gameplayMainManager;
  Ref<Node> bgTongue;
  Ref<Node> tongueScreenPanel;
  int count = 0;
  Event onCleared;

 private:
  void OnCreate() override;
  Routine TongueScreenEndE();
};

// A germ to squash. Its own image shows from the tap on, and child 0 until then.
class TongueBacteria final : public Component {
 public:
  void ObjectPointerDown();
  bool IsAlive() const { return !IsRoutineRunning(&TongueBacteria::PuchukAnimE); }

  Ref<TongueScreenManager> _tongueScreenManager;
  Picture spriteOfPuchukBacteria;
  Ref<Component> anim;
  Event onSquashed;

 private:
  Routine PuchukAnimE();
};

// Wriggles a germ between two pictures until it is tapped.
class BacteriaAnimation final : public Component {
 public:
  void ObjectPointerDown() { canAnim = false; }

  Picture sprite1, sprite2;

 private:
  void OnCreate() override { StartRoutine(&BacteriaAnimation::BacteriaAnimE); }
  Routine BacteriaAnimE();

  bool canAnim = true;
};

}  // namespace dentist
