#pragma once

#include "eye/alignment/game_play1_manager.h"

namespace eye {

// Four buttons that walk one marker, until it stands on its goal.
class ButtonPad final : public Component {
 public:
  static constexpr int changeAmount = 5;
  static constexpr float waitAmount = 0.1f;

  void BtnPointerDown() { canMove = true; }
  void BtnPointerUp() { canMove = false; }
  // After BtnPointerDown. The step that is due when the button is let go is still made.
  void LeftButton() { StartRoutine(&ButtonPad::LeftButtonE); }
  void RightButton() { StartRoutine(&ButtonPad::RightButtonE); }
  void TopButton() { StartRoutine(&ButtonPad::TopButtonE); }
  void BottomButton() { StartRoutine(&ButtonPad::BottomButtonE); }

  // After each step: counts the marker if it has arrived.
  void CheckRequiredPositon();
  bool HasArrived() const;

  Ref<GamePlay1Manager> _gamePlay1Manager;
  // Siblings, a whole number of steps apart.
  Ref<Node> plusGO;
  Ref<Node> requiredPosition;
  Event onArrived;

 private:
  Routine LeftButtonE() { return Walk({-1, 0}, "PressedLeft"); }
  Routine RightButtonE() { return Walk({1, 0}, "PressedRight"); }
  Routine TopButtonE() { return Walk({0, 1}, "PressedTop"); }
  Routine BottomButtonE() { return Walk({0, -1}, "PressedBottom"); }
  Routine Walk(Vec2 direction, const char* logLine);
  Routine PulseMarker();

  bool canMove = false;
};

}  // namespace eye
