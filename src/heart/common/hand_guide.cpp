/*
 * Loops a pointing hand from its start to a chosen place, after a second's wait in which hiding it
 * cancels the trip.
 */
#include "heart/common/hand_guide.h"

namespace heart {

Routine HandGuide::Drager_hint(int index) {
  RecallHand();
  co_await Seconds(1);
  if (index >= std::ssize(Drag_hintPointer) || !Drag_hintPointer[index]) co_return;
  SendHandTo(Drag_hintPointer[index]->Position());
}

void HandGuide::RecallHand() {
  // The looping tween does not end by itself, and would pull the hand away again.
  StopTweens(*Drag_Hint);
  Drag_Hint->SetPosition(Drag_Hint_IntialPostion->Position());
}

void HandGuide::SendHandTo(Vec3 worldPoint) {
  Drag_Hint->SetActive(true);
  MoveTo(*Drag_Hint, worldPoint,
         {.speed = handSpeed_, .ease = Ease::Linear, .loop = Loop::Restart});
}

void HandGuide::HideHand() {
  // A quick player has the tool before the hand appears.
  StopRoutine(&HandGuide::Drager_hint);
  Drag_Hint->SetActive(false);
}

}  // namespace heart
