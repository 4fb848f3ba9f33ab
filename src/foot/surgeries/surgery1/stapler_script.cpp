/*
 * Puts five stitches in the cut. Touching a stitch place freezes the stapler and starts
 * HandleAnim, which works the handle, swaps the cut's picture, returns the tool to the tray and
 * switches on the next place; after the fifth, ParticleAnim hands over to the bandage.
 */
#include "foot/surgeries/surgery1/stapler_script.h"

#include "foot/shell/sound_controller_foot.h"

namespace foot {

StaplerScript::StaplerScript() { FinalPos = {-72.17f, 24, 0}; }

void StaplerScript::OnContact(Node& other) {
  if (other.tag != "CutClose") return;
  Freeze();
  SwitchCollider(other, false);
  LandOn(other);
  node().SetLocalPosition({34, 0, 0});
  node().Require<RotationTweener>().PlayForward();
  Sounds().FinishParticlesSound(Sounds()._sadString);
  StartRoutine(&StaplerScript::HandleAnim);
}

Routine StaplerScript::HandleAnim() {
  auto& press = staplerHandle->Require<RotationTweener>();
  press.PlayForward();
  co_await Seconds(0.5f);
  press.PlayReverse();
  Sounds().StitchesSound();
  Wince();
  co_await Seconds(0.5f);
  // Raised before use, as stitches is filled from 1: the first staple makes count 1, showing
  // stitches[1] and then switching on emptyColliders[1], the second place.
  ++count;
  cutClose->image().picture = stitches[count];
  co_await Seconds(0.2f);
  node().Require<RotationTweener>().PlayReverse();
  co_await Seconds(0.5f);
  gameManager->EnableParticle(cutClose);
  // Looks up from the stapler's current parent, so it must come before the move to the tray.
  gameManager->Sparkles().SetParent(*node().Parent()->Parent());
  node().SetParent(*tray);
  node().tag = "Move";
  node().SetLocalPosition(FinalPos);
  HintController::HintDisable(hints);
  if (count < 5) {
    emptyColliders[count]->SetActive(true);
    co_return;
  }
  Freeze();
  MoveHome();
  co_await Seconds(1);
  HintController::HintDisable(hints);
  StartRoutine(&StaplerScript::ParticleAnim);
}

Routine StaplerScript::ParticleAnim() {
  co_await Seconds(1);
  HandOver(*bandage);
  Sounds().FinishParticlesSound(Sounds()._happyString);
}

}  // namespace foot
