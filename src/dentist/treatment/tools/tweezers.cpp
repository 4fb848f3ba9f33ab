#include "dentist/treatment/tools/tweezers.h"

namespace dentist {

void Tweezers::Grip(Node& piece) {
  PlayGripSound();
  leafName = piece.name;
  if (leafCount == 0) tray->TweenEnable();
  pieceHints.at(std::stoi(leafName) - 1)->SetActive(false);
}

void Tweezers::Drop() {
  ++leafCount;
  PlayDropSound();
  if (leafName == "1") tray->Leaf1();
  if (leafName == "2") tray->Leaf2();
  if (leafName == "3") tray->Leaf3();
  onDropped.Raise();
  StartRoutine(&Tweezers::LeafDropE);
}

Routine Tweezers::LeafDropE() {
  canMove = false;
  // With the last piece in, their work is over: they fade where they stand rather than lie across
  // the dish and the tray, and show again once they are home.
  if (leafCount >= std::ssize(pieceHints)) node().image().CrossFadeAlpha(0, 0.4f);
  co_await Seconds(1);
  if (leafCount < std::ssize(pieceHints)) {
    canMove = true;
    ObjectPointerUp();
  } else {
    ShowHint(false);
    co_await MoveBackE();
  }
}

void TweezerLeafTool::EnableTween() {
  canMove = true;
  SetPulse(true);
}

// The manager pulses a level's first tool from the start, which would draw a child off the scanner.
void TweezerLeafTool::OnLateUpdate() {
  if (!canMove) SetPulse(false);
}

void TweezerLeafTool::PlayGripSound() {
  Sounds().PlayTweezerBug();
  if (leafCount == 0) Sounds().PlayTweezerPlateInOut();
}

Routine TweezerLeafTool::MoveBackE() {
  co_await ShowFinishParticle(2);
  Sounds().PlayDoneEffectSound();
  ReturnToTray();
  co_await Seconds(returnGlide_.time);
  node().image().CrossFadeAlpha(1, 0.3f);
  Sounds().PlayTweezerPlateInOut();
  tray->SendAway();
  PassTurn();
}

Routine TweezerWoodTool::MoveBackE() {
  co_await ShowFinishParticle(3);
  ReturnToTray();
  co_await Seconds(returnGlide_.time);
  node().image().CrossFadeAlpha(1, 0.3f);
  tray->SendAway();
  co_await Seconds(returnGlide_.time);
  Sounds().PlayDoneEffectSound();
  PassTurn();
}

}  // namespace dentist
