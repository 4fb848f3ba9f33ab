#include "eye/charts/answer_buttons.h"

#include "eye/common/pop.h"
#include "eye/common/sound_controller_eye.h"

namespace eye {

bool AnswerButton::Judge(const std::string& answer, const std::string& target) {
  const bool right = answer == target;
  LogDebug("{}", right ? "Correct Button Pressed" : "Wrong Tap");
  (right ? onRight : onWrong).Raise();
  return right;
}

Routine NumberButton::Answer(std::string number) {
  co_await Pop(node(), 0.3f);
  co_await Seconds(0.3f);
  // A second tap on the last answer comes too late to count, and to be cheered again.
  if (_gamePlay3Manager->IsLevelComplete()) co_return;
  if (Judge(number, _gamePlay3Manager->strOfCorrectNumberBtn)) {
    _gamePlay3Manager->NextNumberTarget();
    Sounds().PLAY_DoneEffectSound();
  } else {
    Sounds().PLAY_PopoutSound();
  }
}

void AbcButton::ButtonClicked() {
  StartRoutine(&AbcButton::PopUp);
  if (Judge(SignOn(node()), _gamePlay3Manager->strOfCorrectAbcBtn)) _boardAbcParent->AbcTargetSet();
}

Routine AbcButton::PopUp() { return Pop(node(), 0.3f); }

}  // namespace eye
