/*
 * Hangs up one random chart for the level, then asks random letters from it, moving the stick as
 * the manager deals the answers.
 */
#include "eye/charts/board_abc_parent.h"

#include "eye/common/sound_controller_eye.h"

namespace eye {

void BoardAbcParent::OnStart() {
  randomImageSelector = RandomInt(0, std::ssize(charts));
  charts[randomImageSelector].sheet->SetActive(true);
  CallAfter(0.76f, &BoardAbcParent::AbcTargetSet);
}

void BoardAbcParent::OnUpdate() {
  if (DebugKeyPressed('q')) AbcTargetSet();
}

void BoardAbcParent::AbcTargetSet() {
  if (_gamePlay3Manager->IsLevelComplete()) return;
  // Ten calls each ask a letter; the eleventh ends the level.
  if (abcCount >= kLettersToRead) {
    _gamePlay3Manager->FinishGamePlay3();
    return Sounds().PLAY_GoodJobWithChimeAndApplaudSound();
  }
  Sounds().PLAY_PopupSound();
  ++abcCount;
  const Chart& chart = charts[randomImageSelector];
  const int index = RandomInt(0, std::ssize(chart.letters));
  // Set first, since the deal copies it as the right answer.
  _gamePlay3Manager->strTargetAbc = chart.letters[index];
  _gamePlay3Manager->NewAbcTargetAssign();
  MoveTo(*stickGO, chart.stickPositions[index], {.local = true});
}

}  // namespace eye
