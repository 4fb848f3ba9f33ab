#pragma once

#include "eye/charts/board_abc_parent.h"

namespace eye {

// A button whose answer is the sign on its own picture.
class AnswerButton : public Component {
 public:
  virtual void ButtonClicked() = 0;

  Ref<GamePlay3Manager> _gamePlay3Manager;
  Event onRight, onWrong;

 protected:
  bool Judge(const std::string& answer, const std::string& target);
};

// Judged once it has popped, against the number that is on the board by then.
class NumberButton final : public AnswerButton {
 public:
  void ButtonClicked() override { StartRoutine(&NumberButton::Answer, SignOn(node())); }

 private:
  Routine Answer(std::string number);
};

// Judged at once.
class AbcButton final : public AnswerButton {
 public:
  void ButtonClicked() override;
  // Still popping from a tap.
  bool IsCheered() const { return IsRoutineRunning(&AbcButton::PopUp); }
  // Leaves its size to whoever turns it over.
  void StopCheer() { StopRoutine(&AbcButton::PopUp); }

  Ref<BoardAbcParent> _boardAbcParent;

 private:
  Routine PopUp();
};

}  // namespace eye
