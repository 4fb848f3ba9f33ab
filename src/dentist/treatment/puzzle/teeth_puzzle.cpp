/*
 * Runs the tooth puzzle from the tap that opens its panel to the hand-over to the next tool. A
 * piece that hits its slot locks there and, after its snap and pop, reports to PuzzleManager,
 * which counts to kPieceCount and then plays the closing sequence.
 */
#include "dentist/treatment/puzzle/teeth_puzzle.h"

namespace dentist {

void TeethPuzzleTool::ObjectPointerDown() {
  if (!AwaitsTap()) return;
  isClicked = true;
  MarkSelected();
  StartRoutine(&TeethPuzzleTool::MoveBackE);
}

Routine TeethPuzzleTool::MoveBackE() {
  Sounds().PlayPuttingTeethBackSound();
  teethPuzzlePanel->SetActive(true);
  ReturnToTray();
  co_await Seconds(returnGlide_.time);
  SetPulse(false);
}

void PuzzleManager::PuzzleComplete() {
  // Comparing for equality after the raise lets the ending start once, at the eighth piece.
  if (++count != kPieceCount) return;
  onAllPlaced.Raise();
  StartRoutine(&PuzzleManager::PuzzleFinishedE);
}

Routine PuzzleManager::PuzzleFinishedE() {
  co_await Seconds(1);
  // The hundred waits of 0.01 s add up to about a second at least; step 25 fills a quarter.
  for (int percent = 1; percent <= 100; ++percent) {
    imgOfFilled->SetFillAmount(percent / 100.f);
    co_await Seconds(0.01f);
  }
  onFilled.Raise();
  co_await Seconds(1.5f);
  ScaleTo(*popUp, Uniform(1.2f), Steadily(0.2f));
  co_await Seconds(0.15f);
  ScaleTo(*popUp, Uniform(0), Steadily(0.4f));
  co_await Seconds(0.5f);
  Sounds().PlayGoodJobSound();
  _gameplayMainManager->ActivateBar3();
  _gameplayMainManager->NextTool();
  co_await Seconds(0.2f);
  node().SetActive(false);
}

void PuzzleSmall::OnPickedUp() {
  Sounds().PlayButtonTapSound();
  node().BringToFront();
}

void PuzzleSmall::OnHit(Node& slot) {
  if (slot.tag != kTarget || slot.name != node().name) return;
  SettleOnPatient();
  // A filled slot takes no further hits.
  slot.Require<Collider>().SetEnabled(false);
  MoveTo(node(), slot.LocalPosition(), Swiftly(0.2f));
  Sounds().PlayPuttingTeethBackSound();
  StartRoutine(&PuzzleSmall::PuzzleAttachE);
}

Routine PuzzleSmall::PuzzleAttachE() {
  // Lets the 0.2 s glide end before the piece pops.
  co_await Seconds(0.4f);
  onWorkDone.Raise();
  co_await Pop(node());
  _puzzleManager->PuzzleComplete();
}

}  // namespace dentist
