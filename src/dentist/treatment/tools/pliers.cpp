#include "dentist/treatment/tools/pliers.h"

#include "shell/keys.h"

namespace dentist {

namespace {

constexpr Vec2 kDishAway{-615, 0};

}  // namespace

void PlasBlackDirtTool::OnHit(Node& other) {
  if (other.tag == "BlackDirtCollider" && !haveAlreadyLeaf) {
    Grip(other);
  } else if (other.tag == "BlackDirtTrayCollider" && haveAlreadyLeaf) {
    haveAlreadyLeaf = false;
    Show(spriteOfMovableTool);
    Sounds().PlayPuttingTeethBackSound();
    _blackDirtTray->Dirt();
    StartRoutine(&PlasBlackDirtTool::MoveBackE);
  }
}

void PlasBlackDirtTool::Grip(Node& tooth) {
  node().SetParent(*moveableParent);
  MarkSelected();
  haveAlreadyLeaf = true;
  tooth.Destroy();
  Show(spriteOfMovableTool2);
  _blackDirtTray->TweenEnable();
  Sounds().PlayTeethDetachedAttached();
  onWorkBegun.Raise();
}

Routine PlasBlackDirtTool::MoveBackE() {
  canMove = false;
  co_await ShowFinishParticle(2);
  Sounds().PlayDoneEffectSound();
  ReturnToTray();
  co_await Seconds(returnGlide_.time);
  MoveTo(_blackDirtTray->node(), kDishAway, Swiftly(0.5f));
  SetPulse(false);
  co_await Seconds(1);
  teethTray->SetActive(true);
}

void TeethAttachBack::ObjectDrag() {
  if (!canMove) return;
  StopTweens(node(), TweenKind::Move);
  node().SetPosition(PointerWorld());
}

void TeethAttachBack::ObjectPointerUp() {
  if (canMove) MoveTo(node(), stationartyPos, Steadily(shell::MyConstants::moveBackSpeedMain));
}

void TeethAttachBack::OnTriggerBegin(Node& other) {
  if (other.tag != "TeethAttach") return;
  canMove = false;
  node().Require<Collider>().SetEnabled(false);
  node().image().SetEnabled(false);
  Sounds().PlayTeethDetachedAttached();
}

void TeethAttach::OnTriggerBegin(Node& other) {
  if (other.name == "5Teeth") StartRoutine(&TeethAttach::Fit);
}

Routine TeethAttach::Fit() {
  node().Require<Collider>().SetEnabled(false);
  node().image().SetEnabled(true);
  onFitted.Raise();
  co_await Pop(node());
  co_await Seconds(1);
  MoveTo(*tray, kDishAway, Steadily(0.5f));
  _gameplayMainManager->NextTool();
}

}  // namespace dentist
