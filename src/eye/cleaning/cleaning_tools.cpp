#include "eye/cleaning/cleaning_tools.h"

#include "eye/cleaning/tags.h"
#include "eye/common/sound_controller_eye.h"

namespace eye {

using Manager = GamePlay2Manager;

void Catcher::ObjectPointerDown() {
  if (_gamePlay2Manager->canSelectToolCount != Manager::kCatcher || !canPress) return;
  canPress = false;
  StartRoutine(&Catcher::OpenTheEye);
  _tweenScaleOfCatcher->SetEnabled(false);
}

Routine Catcher::OpenTheEye() {
  catcherParent->SetActive(true);
  onPlaced.Raise();
  co_await Seconds(1);
  _gamePlay2Manager->CatcherToolMethod();
}

void CleaningTool::ObjectBeginDrag() {
  if (!IsDue()) return;
  _gamePlay2Manager->ToolSelected();
  PickUp();
  hints->SetActive(true);
  OnTaken();
}

void CleaningTool::ObjectDrag() {
  // The finger may still be down after a bug has sent the tweezer home.
  if (IsDue() && IsOut()) FollowPointer();
}

void CleaningTool::ObjectPointerUp() {
  hints->SetActive(false);
  ReturnToTray();
  _gamePlay2Manager->ToolNotSelected();
  OnPutBack();
  if (IsSpent() && LeavesWhenSpent())
    ScaleTo(node(), Uniform(0), {.time = 0.3f, .ease = Ease::InQuad});
}

Tweezer::Tweezer()
    : CleaningTool(Manager::kTweezer, "eye/cleaning/tweezer", "eye/cleaning/tweezer_on_tray") {}

void Tweezer::ObjectBeginDrag() {
  if (!carrying_) CleaningTool::ObjectBeginDrag();
}

void Tweezer::ObjectDrag() {
  if (!carrying_) CleaningTool::ObjectDrag();
}

void Tweezer::ObjectPointerUp() {
  if (canMove && !carrying_) CleaningTool::ObjectPointerUp();
}

void Tweezer::OnTriggerBegin(Node& other) {
  const bool isFirstBug = other.tag == tag::kBug1;
  if (!isFirstBug && other.tag != tag::kBug2) return;
  Show(isFirstBug ? spriteOfMoveableTweezer1 : spriteOfMoveableTweezer2);
  trigger().SetEnabled(false);
  Sounds().PLAY_TweezerSound();
  ++count;
  StartRoutine(&Tweezer::PutInJar, isFirstBug ? 0 : 1);
}

// Up over the jar, tips down, and the bug drops in.
Routine Tweezer::PutInJar(int bug) {
  carrying_ = true;
  hints->SetActive(false);
  constexpr float kCarry = 0.5f;
  // Turned over, the tips are below the finger: just inside the jar's neck.
  MoveTo(node(), jar->LocalPosition() + Vec3{-56, 182, 0},
         {.time = kCarry, .ease = Ease::InOutQuad, .local = true});
  RotateTo(node(), {0, 0, 180}, {.time = kCarry, .ease = Ease::InOutQuad});
  co_await Seconds(kCarry + 0.1f);
  ShowMovableSprite();
  bugsInJar[bug]->SetActive(true);
  PunchScale(*jar, Uniform(0.15f), {.time = 0.3f});
  co_await Seconds(0.3f);
  RotateTo(node(), {}, {.time = 0.25f});
  carrying_ = false;
  CleaningTool::ObjectPointerUp();
  if (count == Manager::kBugs) CallAfter(0.5f, &Tweezer::GoBack);
}

void Tweezer::GoBack() {
  canMove = false;
  ReturnToTray();
  _gamePlay2Manager->NextToolSet();
}

Laser::Laser()
    : CleaningTool(Manager::kLaser, "eye/cleaning/laser", "eye/cleaning/laser_on_tray") {}

void Laser::ObjectEndDrag() {
  Rest();
  _gamePlay2Manager->ToolNotSelected();
}

void Laser::OnTriggerBegin(Node& other) {
  if (other.tag != tag::kLaserDirt) return;
  isCollided = true;
  Sounds().PLAY_LaserSound();
  sparks->Play();
  StartRoutine(&Laser::Blink);
}

// Putting the laser back and removing a spot both end the contact, and so come here too.
void Laser::OnTriggerEnd(Node& other) {
  if (other.tag != tag::kLaserDirt) return;
  isCollided = false;
  Sounds().STOP_LaserSound();
  sparks->Stop();
  StopRoutine(&Laser::Blink);
  ShowMovableSprite();
}

Routine Laser::Blink() {
  while (isCollided) {
    Show(firingSprite_);
    co_await Seconds(0.1f);
    ShowMovableSprite();
    co_await Seconds(0.1f);
  }
}

void Laser::TargetRemoved() {
  isCollided = false;
  Show(firingSprite_);
}

Shower::Shower()
    : CleaningTool(Manager::kShower, "eye/cleaning/shower", "eye/cleaning/shower_on_tray") {}

void Shower::OnTaken() {
  showerParticle->Play();
  Sounds().PLAY_ShowerSound();
}

void Shower::OnPutBack() {
  showerParticle->Stop();
  Sounds().STOP_ShowerSound();
}

Tissue::Tissue()
    : CleaningTool(Manager::kTissue, "eye/cleaning/tissue", "eye/cleaning/tissue_on_tray") {}

void Tissue::ObjectPointerUp() {
  if (!_gamePlay2Manager->EyeIsDry() || !IsOut()) return CleaningTool::ObjectPointerUp();
  hints->SetActive(false);
  SwitchTrigger(false);
  LetGo();
  ScaleTo(node(), Uniform(0), {.time = 0.3f, .ease = Ease::InBack});
}

}  // namespace eye
