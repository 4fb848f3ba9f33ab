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
  // Bandaged: the patient smiles as soon as it is all on.
  if (roll) {
    StartRoutine(&BandageScript::Unroll);
  } else {
    Cheer();
  }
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
  Cheer();
  // It is used up at the sole's far edge: the last of it winds on into the wrap.
  ScaleTo(*roll, Vec3{0, 0, 1}, {.time = 0.25f, .ease = Ease::InBack, .local = true});
  co_await Seconds(0.25f);
  roll->SetActive(false);
}

Routine BandageScript::FinishGameplay() {
  // The basin goes as soon as the roll is used up, never waiting empty.
  co_await Seconds(0.85f);
  toolController->TrayReverseAnimation();
  co_await Seconds(0.85f);
  gameManager->EnableParticle(Ref(*footBandage->Parent()));
  Sounds().FinishParticlesSound("");
  co_await Seconds(1);
  levelCompletePopup->LastPopUpScaleUp();
  Mark(2);
  SelectionScript::RemovePreviousPatient();
}

}  // namespace foot
