#include "foot/surgeries/surgery1/bandage_script.h"

#include "foot/shell/keys.h"
#include "foot/shell/selection_script.h"
#include "foot/shell/sound_controller_foot.h"

namespace foot {

BandageScript::BandageScript() { FinalPos = {0, 55, 0}; }

void BandageScript::OnContact(Node& other) {
  if (other.tag != "Bandage") return;
  for (const Ref<Node>& hint : hints) HintController::SwitchImage(*hint, false);
  SwitchCollider(other, false);
  image().SetEnabled(false);
  other.BringToFront();
  footBandage->Require<ScaleTweener>().PlayForward();
  Sounds().BandageSound();
  StartRoutine(&BandageScript::FinishGameplay);
}

Routine BandageScript::FinishGameplay() {
  // The bandage is on: the empty basin goes at once.
  toolController->PutAway(0);
  co_await Seconds(1.2f);
  toolController->TrayReverseAnimation();
  co_await Seconds(0.5f);
  gameManager->EnableParticle(footBandage);
  Sounds().FinishParticlesSound("");
  co_await Seconds(1);
  levelCompletePopup->LastPopUpScaleUp();
  Mark(2);
  SelectionScript::RemovePreviousPatient();
}

}  // namespace foot
