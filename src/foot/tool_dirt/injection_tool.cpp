/*
 * Runs the syringe from its contact with a boil to its return to the tray. The contact only fixes
 * it there; StartSucking then starts two routines side by side, one shrinking the boil, the other
 * filling the syringe. The filling one ends by starting DoneRemovingDirt, which counts the boil,
 * sends the syringe home and, after the last, hands over. isOnDirt and isSucking mark these
 * stages, and thisDirt carries the boil between them.
 */
#include "foot/tool_dirt/injection_tool.h"

#include "foot/tool_dirt/legs.h"

namespace foot::tool_dirt {

void InjectionToolScript::OnTriggerBegin(Node& other) {
  if (!Counts(other)) return;
  other.BringToFront();
  WithSound([](auto& sound) {
    sound.Play_InjectionInsert();
    sound.Play_FinishParticle(sound._sadString);
  });
  LockOn(other);
  controller().isOnDirt = true;
  thisDirt = other;
  StartRoutine(&InjectionToolScript::Waiting);
}

Routine InjectionToolScript::Waiting() { co_await Seconds(0.2f); }

void InjectionToolScript::StartSucking() {
  // A press counts only while the syringe is stuck in a boil and not yet drawing, so repeated
  // presses don't start the routines twice.
  if (isSucking || !controller().isOnDirt) return;
  isSucking = true;
  WithSound([](auto& sound) { sound.Play_Suck(); });
  if (auto* patient = Find<GamePlayManager>()) patient->PlayInjection();
  Tell(&PatientMessages::CharacterIsInPain);
  StartRoutine(&InjectionToolScript::StartDirtAnimationRoutine);
}

Routine InjectionToolScript::StartDirtAnimationRoutine() {
  ScaleTo(thisDirt->ChildAt(0), {0, 0, 0}, Evenly(2));
  StartRoutine(&InjectionToolScript::AnimateSucktion);
  co_await Seconds(2);
  if (SoundControllerScript::SoundController_Foot) {
    WithSound([](auto& sound) {
      sound.Stop_Suck();
      sound.Play_FinishParticle(sound._sadString);
    });
    Tell(&PatientMessages::CharacterIsNormal);
  }
  FinishParticleController::FinishParticle().PlayAt(*thisDirt);
}

Routine InjectionToolScript::AnimateSucktion() {
  medicineImage = GO_medicine->image();
  // Saved before the tween moves the plunger, because DoneRemovingDirt brings it back to this
  // place.
  defaultStickPosition = GO_InjectionStick ? GO_InjectionStick->LocalPosition() : Vec3{};
  if (GO_InjectionStick) MoveTo(*GO_InjectionStick, injectionStickTweenPosition, Evenly(2));
  do {
    // From empty, ten steps of 0.1 at 0.2 s each take about 2 s, in time with the plunger's tween
    // and the shrinking boil.
    medicineImage->SetFillAmount(medicineImage->FillAmount() + 0.1f);
    co_await Seconds(0.2f);
  } while (medicineImage->FillAmount() < 1);
  StartRoutine(&InjectionToolScript::DoneRemovingDirt);
}

Routine InjectionToolScript::DoneRemovingDirt() {
  controller().isOnDirt = false;
  controller().MoveBack();
  ++dirtCount;
  // It empties on its way home, its plunger going back as it does, so that it lies in its tray
  // clean.
  if (GO_InjectionStick) MoveTo(*GO_InjectionStick, defaultStickPosition, Evenly(kEmptying));
  const float full = medicineImage->FillAmount();
  for (float t = 0; t < 0.5f; t += DeltaTime()) {
    // Half of it is left at 0.1 s and none from 0.2 s on; the loop runs on to 0.5 s, the length of
    // the glide home.
    medicineImage->SetFillAmount(full * std::max(0.f, 1 - t / kEmptying));
    co_await NextFrame();
  }
  // Frames rarely fall on the exact end, so the fill and the plunger are set to their rest values
  // outright.
  medicineImage->SetFillAmount(0);
  if (GO_InjectionStick) GO_InjectionStick->SetLocalPosition(defaultStickPosition);
  co_await Seconds(1);
  // Cleared only now, about 1.5 s after the syringe set off for home, so a press before then is
  // ignored.
  isSucking = false;
  if (!IsLastDirt()) co_return;
  Out();
  HandOverAfter(0.3f);
}

}  // namespace foot::tool_dirt
