/*
 * Runs one slot of the trial frame, from drawing the lens that it wants to judging each one that
 * touches it. A wrong lens turns and the slot stays open; the right one closes the slot, settles,
 * clears the test picture and is counted by the manager.
 */
#include "eye/glasses/lense.h"

#include "eye/common/pop.h"
#include "eye/common/sound_controller_eye.h"

namespace eye {

void Lense::OnStart() {
  randomLense = RandomInt(1, kLensCount + 1);
  LogDebug("{} wants lens {}", node().tag, randomLense);
  imgOfTestImage->picture = "eye/lenses/blurred_" + Wanted();
}

void Lense::OnTriggerBegin(Node& other) {
  if (other.tag != kLensTag) return;
  LogDebug("CollidedwithLense");
  // Set before the check, so that a wrong lens is seen in the slot too.
  node().image().picture = "eye/lenses/fitted_" + other.name;
  if (other.name != Wanted()) {
    StartRoutine(&Lense::TurnLens);
    return _gamePlay4Manager->LensPainExpression();
  }
  LogDebug("correct lense assigned");
  // Off at once, so that no other lens is judged while this one settles. IsOpen() reads the same
  // flag.
  node().Require<Collider>().SetEnabled(false);
  StartRoutine(&Lense::SettleRightLens);
  _gamePlay4Manager->LensHappyExpression();
  Sounds().PLAY_DoneEffectSound();
  onRightLens.Raise();
}

Routine Lense::TurnLens() {
  co_await Seconds(0.3f);
  RotateTo(node(), {0, 0, 90}, {.time = 0.6f, .local = true});
  co_await Seconds(0.6f);
  RotateTo(node(), {0, 0, -90}, {.time = 0.6f, .local = true});
  co_await Seconds(0.6f);
}

Routine Lense::SettleRightLens() {
  co_await TurnLens();
  co_await Pop(node(), 0.3f);
  // Pop ends as the node starts to shrink back, so this gives it the 0.3 seconds to finish.
  co_await Seconds(0.3f);
  imgOfTestImage->picture = "eye/lenses/board";
  imgOfrightWrong->picture = "eye/sight/tick";
  onBoardClear.Raise();
  // Counted last, 1.5 + 0.3 + 0.3 = 2.1 seconds after the lens went in, so that the cleared
  // picture comes before the level's end.
  _gamePlay4Manager->SwitchToGlassesGamePlay();
}

}  // namespace eye
