/*
 * Takes the catheter from the arm into the close-up of the artery, and on to the end of the level.
 * The close-up opens with EnablePopup, and each press of the pump comes in through StrechGandagi.
 * The press that finds the stent open starts the way out, which runs through PumpScaleDown,
 * CompressGandagi, MoveBackRod and MoveBackPopup in turn.
 */
#include "heart/selection_angina/tools/ang_rod.h"

#include "heart/common/sounds.h"

namespace heart {
namespace {

void Grow(Node& node, Vec3 by) { node.SetLocalScale(node.LocalScale() + by); }

}  // namespace

void ANG_rod::OnTriggerBegin(Node& other) {
  if (other.name != kTarget) return;
  Settle(other, kLanding, {.time = 0.2f, .ease = Ease::Linear});
  _bicepInjectionPoint->SetActive(true);
  Sounds().PlayLVL1Injection();
  _injectionLagaDo->SetEnabled(true);
}

Routine ANG_rod::EnablePopup() {
  rodPopup->Require<ScaleTweener>().SetEnabled(true);
  Sounds().PlayLvl1Pop();
  co_await Seconds(0.4f);
  _bicepInjectionPoint->SetActive(false);
  jaali->SetLocalPosition({20, 8});
  baloon->SetLocalPosition({17, 6});
  rod->Require<PositionTweener>().SetEnabled(true);
  Sounds().PlayLvl1PipeIn();
  co_await Seconds(2);
  pumpObj->Require<PositionTweener>().SetEnabled(true);
}

void ANG_rod::StrechGandagi() {
  // This press stretches nothing more. From an x scale of 0.5, about ten presses open the stent,
  // and the next one ends the pumping.
  if (jaali->LocalScale().x >= 1) {
    // Further presses would start the way out a second time.
    pumpCover->interactable = false;
    pumpObj->Require<PositionTweener>().PlayReverse();
    StartRoutine(&ANG_rod::PumpScaleDown);
    return;
  }
  Grow(*jaali, {0.05f, 0});
  Grow(*baloon, {0.05f, 0});
  for (Node* fat : {charbi1.get(), charbi2.get()}) {
    // Fat that is already flat is left alone, or more presses would push its scale further below
    // 0.
    if (fat->LocalScale().y > 0) Grow(*fat, {0, -0.085f});
  }
  Sounds().BlowBalloon();
  // From its full height, or quick presses would flatten the bellows for good.
  pump->SetLocalScale(Uniform(1));
  PunchScale(*pump, {0, -0.3f}, {.time = 0.3f});
}

Routine ANG_rod::PumpScaleDown() {
  co_await Seconds(0.7f);
  pumpObj->SetLocalScale(Uniform(0));
  CompressGandagi();
}

void ANG_rod::CompressGandagi() {
  okButton->SetEnabled(false);
  Sounds().ReleaseBalloon();
  ScaleTo(*baloon, {0.29f, 1, 1}, {.time = 1, .ease = Ease::Linear});
  // The stent stays behind in the artery.
  jaali->SetParent(*baloon->Parent()->Parent());
  // The balloon takes one second to narrow, so the rod moves only after that.
  CallAfter(1.4f, &ANG_rod::MoveBackRod);
}

void ANG_rod::MoveBackRod() {
  Sounds().PlayLvl1PipeOut();
  rod->Require<PositionTweener>().PlayReverse();
  StartRoutine(&ANG_rod::MoveBackPopup);
}

Routine ANG_rod::MoveBackPopup() {
  co_await NextFrame();
  bloodParticle->Play();
  onArteryOpened.Raise();
  co_await Seconds(2);
  rodPopup->Require<PositionTweener>().SetEnabled(true);
  co_await Seconds(0.3f);
  Sounds().PlayPopupWooshSound();
  levelComplete->ShowLevelCompletePopup();
}

}  // namespace heart
