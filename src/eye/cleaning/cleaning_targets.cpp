/*
 * Takes bugs, dirt and water off the eye when the tool with the matching tag touches them. A bug
 * goes at once, while the others keep their own fading and go when a touch finds them faded
 * enough. All of them end in the shared Remove, which is given the manager's counter for their
 * kind.
 */
#include "eye/cleaning/cleaning_targets.h"

#include "eye/cleaning/tags.h"
#include "eye/common/sound_controller_eye.h"

namespace eye {

void CleaningTarget::Remove(void (GamePlay2Manager::*counter)()) {
  // The node stays for now, so its trigger goes off to keep a later touch from counting it twice.
  node().Require<Collider>().SetEnabled(false);
  finishParticle->SetActive(true);
  hint->SetActive(false);
  onRemoved.Raise();
  std::invoke(counter, *_gamePlay2Manager);
}

void TweezerBug::OnTriggerBegin(Node& other) {
  if (other.tag != tag::kTweezer) return;
  node().image().SetEnabled(false);
  Remove(&GamePlay2Manager::BugRemoveCounter);
  node().Destroy(2);
  other.Require<Tweezer>().ObjectPointerUp();
}

void SlowDirt::OnTriggerBegin(Node& other) {
  if (other.tag != toolTag_) return;
  isCollided = true;
  onTouched.Raise();
}

void SlowDirt::OnTriggerStay(Node& other) {
  if (other.tag != toolTag_) return;
  // Each step starts a further routine, and each repeats every 2 s while contact lasts, so fading
  // speeds up the longer the tool stays. One that is already waiting still fades once after the
  // tool has left.
  StartRoutine(&SlowDirt::KeepFading);
  RemoveIfFaded();
}

void SlowDirt::OnTriggerEnd(Node& other) {
  if (other.tag == toolTag_) isCollided = false;
}

Routine SlowDirt::KeepFading() {
  while (isCollided) {
    co_await Seconds(2);
    Fade();
  }
}

LaserDirt::LaserDirt() : SlowDirt(tag::kLaser) {}

void LaserDirt::RemoveIfFaded() {
  // From an alpha of 1 this takes twenty fades of 0.05.
  if (node().image().color.a > 0) return;
  _laser->TargetRemoved();
  Remove(&GamePlay2Manager::DirtRemoveCounter);
  Sounds().PLAY_DoneEffectSound();
}

ShowerDirt::ShowerDirt() : SlowDirt(tag::kShower) {}

void ShowerDirt::Fade() {
  fadeAmount -= 0.1f;
  node().image().CrossFadeAlpha(fadeAmount, 0);
}

void ShowerDirt::RemoveIfFaded() {
  // Nine fades of 0.1 bring it from 1 to just under 0.1f.
  if (fadeAmount >= 0.1f) return;
  Remove(&GamePlay2Manager::ShowerDirtRemoveCounter);
  Sounds().PLAY_DoneEffectSound();
}

void EyeWaterCollider::OnTriggerBegin(Node& other) {
  if (other.tag != tag::kTissue) return;
  LogDebug("TissueEnter");
  Sounds().PLAY_TissueWipingSound();
  onWiped.Raise();
  if (fadeAmount <= 0) return;
  fadeAmount -= 0.05f;
  node().image().CrossFadeAlpha(fadeAmount, 0);
}

void EyeWaterCollider::OnTriggerEnd(Node& other) {
  if (other.tag != tag::kTissue) return;
  LogDebug("TissueExit");
  // Seven wipes leave about 0.65. The eighth gives 0.6 less a small rounding error, which is
  // enough to pass.
  if (fadeAmount >= 0.6f) return;
  node().image().CrossFadeAlpha(0, 0.2f, Clock::Real);
  Sounds().PLAY_DoneEffectSound();
  Remove(&GamePlay2Manager::EyeWaterRemoveCounter);
  LogDebug("Done");
}

}  // namespace eye
