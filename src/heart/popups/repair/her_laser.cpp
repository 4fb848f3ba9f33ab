/*
 * Blinks the beam while the laser touches fat, and fades the fat under it. The fat keeps its own
 * remainder and tells the laser when it is used up; the third such call sends the laser home and
 * on to the manager. Clearing isEnter ends the blinking loop at its next test.
 */
#include "heart/popups/repair/her_laser.h"

#include "heart/common/sounds.h"

namespace heart {

void HER_Laser::OnTriggerBegin(Node& other) {
  if (other.tag != HER_Fat::kTag) return;
  isEnter = true;
  StartRoutine(&HER_Laser::LaserAnimE);
  Sounds().PlayLaserSound();
}

void HER_Laser::OnTriggerEnd(Node& other) {
  if (other.tag != HER_Fat::kTag) return;
  isEnter = false;
  imgLaserOn->SetEnabled(true);
  Sounds().StopLaserSound();
}

Routine HER_Laser::LaserAnimE() {
  while (isEnter) {
    imgLaserOn->SetEnabled(true);
    co_await Seconds(0.1f);
    imgLaserOn->SetEnabled(false);
    co_await Seconds(0.1f);
  }
}

void HER_Laser::FatRemoved() {
  LogDebug("FatRemoved");
  isEnter = false;
  if (++removeFatCount < 3) return;
  canMove = false;
  StartRoutine(&HER_Laser::MoveBackE);
}

Routine HER_Laser::MoveBackE() {
  GlideHome();
  co_await Seconds(0.5f);
  manager->FatRemoved();
}

void HER_Fat::OnTriggerStay(Node& other) {
  auto* laser = other.Get<HER_Laser>();
  if (!laser || isDone) return;
  node().image().CrossFadeAlpha(a, 0.2f, Clock::Real);
  a -= 0.01f;
  // From 1 down in steps of 0.01, this takes about 90 physics steps. isDone then keeps the patch
  // from being counted twice.
  if (a >= 0.1f) return;
  isDone = true;
  laser->FatRemoved();
  hint->SetActive(false);
  EnableParticle();
  // It bursts: nothing of it stays behind on the heart.
  node().image().CrossFadeAlpha(0, 0.2f, Clock::Real);
}

}  // namespace heart
