/*
 * Seats a pipe on a socket and then readies whatever nextTool names, so that the pipes come one
 * after another. When the rest of the repair is over, a press sends the seated pipe upwards and
 * counts it as removed.
 */
#include "heart/popups/repair/her_wall_pipe.h"

#include "heart/common/sounds.h"

namespace heart {

void HER_WallPipe::NextPipe() {
  RepairTool::NextPipe();
  _tweenPos->SetEnabled(true);
  ShowTheWay();
}

void HER_WallPipe::ObjectPointerDown() {
  if (canMove) _tweenPos->SetEnabled(false);
  RepairTool::ObjectPointerDown();
  // The exchange is reached only once isGameplayDone is set, so earlier presses do not use up the
  // one tap that counts.
  if (!manager->isGameplayDone || std::exchange(isDone, true)) return;
  hintForRemovePipe->SetActive(false);
  MoveTo(node(), {node().LocalPosition().x, 1400}, Steadily(0.7f));
  manager->GamePlayEnd();
}

void HER_WallPipe::OnTriggerBegin(Node& other) {
  if (other.tag != HER_PipeWall::kTag) return;
  Place();
  other.Require<HER_PipeWall>().DisableHint();
  node().SetParent(other);
  node().At(kLanding);
  hintForRemovePipe->SetPosition(node().Position());
  finishParticle->SetActive(false);
  finishParticle->SetActive(true);
  hintParent->SetActive(false);
  StartRoutine(&HER_WallPipe::Connect);
  Sounds().PlayCollisionSound();
}

Routine HER_WallPipe::Connect() {
  co_await PopE();
  MoveBack();
}

Routine HER_WallPipe::MoveBackE() {
  co_await Seconds(0.5f);
  nextTool->Send(&PipeFollower::NextPipe);
}

}  // namespace heart
