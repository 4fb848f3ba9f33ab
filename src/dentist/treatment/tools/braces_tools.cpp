/*
 * Takes a tool through two rows of teeth. A hit counts the row and starts MoveBackE, which awaits
 * the subclass's Treat and then either frees the tool for the other row or ends the turn.
 */
#include "dentist/treatment/tools/braces_tools.h"

namespace dentist {

void TwoRowTool::OnHit(Node& other) {
  if (other.tag != targetTag_) return;
  ++count;
  SettleOnPatient();
  StartRoutine(&TwoRowTool::MoveBackE, other.LocalPosition());
}

Routine TwoRowTool::MoveBackE(Vec3 spot) {
  co_await Treat(spot);
  // OnHit has already counted this row: 1 frees the tool again, 2 keeps it locked and goes on to
  // the finish.
  canMove = count < 2;
  if (canMove) co_return;
  // Both rows done: it is ticked off at once, not only when its sparkle has ended.
  _gameplayMainManager->TickOff(Index());
  co_await ShowFinishParticle(2);
  Sounds().PlayDoneEffectSound();
  PassTurn();
  OnBothTreated();
}

Routine BracesCreamTool::Treat(Vec3 spot) {
  MarkSelected();
  MoveTo(node(), spot + Vec3(kLanding), Steadily(0.2f));
  Sounds().PlayCreamSound();
  co_await Seconds(0.3f);
  Show(spriteOfMovableTool2);
  co_await Seconds(0.3f);
  Show(spriteOfMovableTool);
  co_await Seconds(2);
  ReturnToTray();
  co_await Seconds(0.5f);
}

Routine BracesTool::Treat(Vec3 spot) {
  node().image().SetEnabled(false);
  MoveTo(node(), spot, Swiftly(1));
  Sounds().PlayBrasesSound();
  co_await Seconds(1);
  // The count is 1 during the first treatment, so the tray picture changes before that return and
  // not at the second.
  if (RowsTreated() == 1 && oneRowLeft) spriteOfStationaryTool = oneRowLeft;
  ReturnToTray();
  co_await Seconds(0.5f);
  node().image().SetEnabled(true);
  co_await Seconds(1);
}

}  // namespace dentist
