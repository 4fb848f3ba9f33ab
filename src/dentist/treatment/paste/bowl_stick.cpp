/*
 * Plays the mixing as one timed sequence: EnableStick turns the stick upright and starts its scale
 * tween, and a press starts BowlStickE, which stirs, lays the stick down and slides the panel off.
 * The waits are set against the tween lengths, so change them together.
 */
#include "dentist/treatment/paste/bowl_stick.h"

#include "dentist/common/sound_controller_dentist.h"

namespace dentist {

void BowlStick::EnableStick() {
  RotateTo(node(), {0, 0, 0}, Steadily(0.3f));
  MoveTo(node(), node().LocalPosition() + Vec3(-30, 0), Steadily(0.3f));
  _tweenScale->SetEnabled(true);
  onReady.Raise();
}

void BowlStick::ObjectPointerDown() {
  if (!canMove) return;
  _tweenScale->SetEnabled(false);
  node().SetLocalScale(Uniform(1));
  StartRoutine(&BowlStick::BowlStickE);
}

Routine BowlStick::BowlStickE() {
  // Set before the first wait, so a second press cannot start the routine again.
  canMove = false;
  imgOfPaste->CrossFadeAlpha(1, 7, Clock::Real);
  Sounds().MixingVeg(true);
  anim->SetEnabled(true);
  onStirring.Raise();
  co_await Seconds(8);
  Sounds().MixingVeg(false);
  anim->SetEnabled(false);
  onStirred.Raise();
  MoveTo(node(), {81, -12}, {.local = true});
  RotateTo(node(), {0, 0, 320}, {.local = true});
  co_await Seconds(2);
  _teethBrushTool->EnableTween();
  MoveTo(*parent, {0, -100}, Steadily(0.2f));
  co_await Seconds(0.15f);
  MoveTo(*parent, {0, 1700}, Steadily(1));
  // Outlasts the one-second slide, so the panel is not switched off on its way out.
  co_await Seconds(1.2f);
  toothPastePanel->SetActive(false);
}

}  // namespace dentist
