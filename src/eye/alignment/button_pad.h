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
  void LeftButton() { StartRoutine(&ButtonPad::Walk, Vec2{-1, 0}, "PressedLeft"); }
  void RightButton() { StartRoutine(&ButtonPad::Walk, Vec2{1, 0}, "PressedRight"); }
  void TopButton() { StartRoutine(&ButtonPad::Walk, Vec2{0, 1}, "PressedTop"); }
  void BottomButton() { StartRoutine(&ButtonPad::Walk, Vec2{0, -1}, "PressedBottom"); }

  bool HasArrived() const;

  Ref<GamePlay1Manager> _gamePlay1Manager;
  // Siblings, a whole number of steps apart.
  Ref<Node> plusGO;
  Ref<Node> requiredPosition;
  Event onArrived;

 private:
  Routine Walk(Vec2 direction, const char* logLine);
  void CheckRequiredPositon();
  Routine PulseMarker();

  bool canMove = false;
};

}  // namespace eye
