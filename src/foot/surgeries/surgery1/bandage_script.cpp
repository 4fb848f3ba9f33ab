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
  if (roll) StartRoutine(&BandageScript::Unroll);
  // Bandaged: the patient smiles as soon as it is on.
  Cheer();
  Sounds().BandageSound();
  StartRoutine(&BandageScript::FinishGameplay);
}

// The roll in the hand goes on where the wrap begins and rolls across to where it ends.
Routine BandageScript::Unroll() {
  const auto& wrap = footBandage->Require<ScaleTweener>();
  const float seconds = wrap.options.time;
  const Vec3 start = roll->LocalPosition();
  const float across = 2 * 300 * footBandage->Parent()->LocalScale().x;
  roll->SetActive(true);
  roll->BringToFront();
  MoveTo(*roll, start + Vec3{across, 0, 0},
         {.time = seconds, .ease = Ease::OutCubic, .local = true});
  ScaleTo(*roll, roll->LocalScale() * 0.55f, {.time = seconds, .local = true});
  co_await Seconds(seconds);
  // What is left of it goes home into the basin, which then takes it away.
  roll->SetParent(*node().Parent());
  MoveTo(*roll, FinalPos, {.time = 0.35f, .ease = Ease::InOutCubic, .local = true});
  RotateTo(*roll, {0, 0, 0}, {.time = 0.35f, .local = true});
}

Routine BandageScript::FinishGameplay() {
  co_await Seconds(1.2f);
  toolController->TrayReverseAnimation();
  co_await Seconds(0.5f);
  gameManager->EnableParticle(Ref(*footBandage->Parent()));
  Sounds().FinishParticlesSound("");
  co_await Seconds(1);
  levelCompletePopup->LastPopUpScaleUp();
  Mark(2);
  SelectionScript::RemovePreviousPatient();
}

}  // namespace foot
