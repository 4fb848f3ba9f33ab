/*
 * Handles what the cleaning tools do when tapped, dragged, dropped or brought into contact with a
 * target. CleaningTool asks the manager whether its turn has come, reports when it is picked up or
 * let go, and shrinks away once spent; the subclasses add their contact effects, particles and
 * sounds. The turn counter lives in the manager, so a tool finds out that it is spent by comparing
 * its own number with it.
 */
#include "eye/cleaning/cleaning_tools.h"

#include "eye/cleaning/tags.h"
#include "eye/common/sound_controller_eye.h"

namespace eye {

using Manager = GamePlay2Manager;

void Catcher::ObjectPointerDown() {
  if (_gamePlay2Manager->canSelectToolCount != Manager::kCatcher || !canPress) return;
  // Cleared before the routine starts, so a second tap during its one-second wait cannot advance
  // the manager's counter twice.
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
  // A tool let go before its job is done just goes home. Since this can run again later, gone_
  // keeps onGone to a single raise.
  if (!IsSpent() || !LeavesWhenSpent() || gone_) return;
  gone_ = true;
  ScaleTo(node(), Uniform(0),
          {.time = 0.25f, .ease = Ease::OutQuad});  // at once, on leaving the eye
  onGone.Raise();
}

Tweezer::Tweezer()
    : CleaningTool(Manager::kTweezer, "eye/cleaning/tweezer", "eye/cleaning/tweezer_on_tray") {}

void Tweezer::ObjectPointerUp() {
  if (canMove) CleaningTool::ObjectPointerUp();
}

void Tweezer::OnTriggerBegin(Node& other) {
  const bool isFirstBug = other.tag == tag::kBug1;
  if (!isFirstBug && other.tag != tag::kBug2) return;
  Show(isFirstBug ? spriteOfMoveableTweezer1 : spriteOfMoveableTweezer2);
  // With the trigger off, the shut tips cannot catch the other bug on the same contact.
  trigger().SetEnabled(false);
  if (isFirstBug) other.Destroy();
  Sounds().PLAY_TweezerSound();
  if (++count == Manager::kBugs) CallAfter(1, &Tweezer::GoBack);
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
  // Stopped before the sprite is restored, or a Blink still in its wait could carry on changing
  // the picture.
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
  // Read before the base call, which sends the tissue home and so changes IsOut. The base never
  // shrinks the tissue itself: the counter stops at 5, its own number, so IsSpent stays false.
  const bool used = _gamePlay2Manager->EyeIsDry() && IsOut() && !gone_;
  CleaningTool::ObjectPointerUp();
  if (!used) return;
  gone_ = true;
  ScaleTo(node(), Uniform(0), {.time = 0.2f, .ease = Ease::OutQuad});
  onGone.Raise();
}

}  // namespace eye
