/*
 * The tools that end a level: a bandage, a spray and a massager. Each takes a counted contact,
 * bars further drags and runs a timed routine that sends the tool home, has the patient speak and
 * completes the level through ManagerLegsSwipe. The bandage and the massager do so only after
 * their last dirt, while one spray is enough. The waits are matched to the tweens and to the
 * controller's half-second glide home, so a changed duration has to be changed in both places.
 */
#include "foot/tool_dirt/finishing_tools.h"

#include "foot/tool_dirt/legs.h"

namespace foot::tool_dirt {
namespace {

void CompleteLevel() {
  // LevelComplete(true) stores the level's mark and raises the popup, but returns at once while
  // the legs are changing.
  if (ManagerLegsSwipe::_instance) ManagerLegsSwipe::_instance->LevelComplete(true);
}

void PlayLevelCompleteLine() {
  if (auto* patient = Find<GamePlayManager>()) patient->PlayLevelComplete();
}

}  // namespace

void BandageToolSupportScript::EnableBandage() {
  if (!hasBandage || !thisBandage) return;
  thisBandage->SetActive(true);
  // The wound stays as it is for 1 s under the bandage, then fades for another, so it is gone
  // about 2 s after the contact.
  CallAfter(1, &BandageToolSupportScript::HealWound);
}

void BandageToolSupportScript::HealWound() {
  if (thisWound) thisWound->CrossFadeAlpha(0, 1);
}

void BandageToolScript::OnTriggerBegin(Node& other) {
  if (!Counts(other)) return;
  other.BringToFront();
  SwitchOffCollider(other);
  // Off before the roll moves, so that it can't touch a second wound while it lays this plaster.
  // LockOn isn't used here, as the roll must not stay on the wound.
  SwitchOwnCollider(false);
  controller().canMove = false;
  DisableHintOf(other);
  if (GO_bandageSprite) GO_bandageSprite->SetActive(false);
  // The roll lifts off the plaster it has laid, so that the plaster is seen on the wound at once.
  MoveTo(node(), node().LocalPosition() + kLiftOff,
         {.time = 0.2f, .ease = Ease::OutQuad, .local = true});
  WithSound([](auto& sound) { sound.Play_Bandage(); });
  FinishParticleController::FinishParticle().PlayAt(other);
  if (auto* wound = other.Get<BandageToolSupportScript>()) wound->EnableBandage();
  StartRoutine(&BandageToolScript::Done);
}

Routine BandageToolScript::Done() {
  co_await Seconds(0.5f);
  controller().MoveBack();
  // A fresh plaster hangs from the roll as soon as it lies back in its tray, so that the tray never
  // shows a bare roll while a wound is still waiting for one.
  co_await Seconds(kBackHome);
  // The count goes up only further down, hence the + 1. With 2 wounds the first gives 0 + 1 < 2
  // and a fresh plaster, the second 1 + 1 < 2 fails and the roll stays bare.
  if (GO_bandageSprite && dirtCount + 1 < numberOfDirtsToRemove) GO_bandageSprite->SetActive(true);
  co_await Seconds(1 - kBackHome);
  controller().isNotMoving();
  ++dirtCount;
  if (!IsLastDirt()) {
    co_await Seconds(0.45f);
    co_return;
  }
  // The routine is 1.5 s old here, so the patient speaks about 3 s after the contact, when the
  // last wound has faded.
  co_await Seconds(1.5f);
  controller().ToolIsOver();
  PlayLevelCompleteLine();
  co_await Seconds(1);
  WithSound([](auto& sound) { sound.Play_GoodJob(); });
  SetLevelPref();
  MoveOut();
  co_await Seconds(0.3f);
  node().SetActive(false);
}

void BandageToolScript::SetLevelPref() { CompleteLevel(); }

void BandageToolScript::MoveOut() {
  // The tray slot is the tool's parent, so the slot itself slides out, with the tool on it;
  // without a parent there is no slide.
  if (Node* slot = node().Parent()) MoveTo(*slot, MoveTool_Controller::kOutPosition, Evenly(0.5f));
  controller().FadeAway();
}

void BandageToolScript::GamePlayDone() {
  if (GO_DonePopUp) GO_DonePopUp->SetActive(true);
}

void SprayToolScript::OnTriggerBegin(Node& other) {
  if (!Counts(other)) return;
  LockOn(other);
  WithSound([](auto& sound) { sound.Play_Spray(); });
  DoSpray(other);
}

void SprayToolScript::DoSpray(Node& dirt) {
  Tell(&PatientMessages::CharacterIsHappy);
  StartRoutine(&SprayToolScript::Spray, Ref(dirt));
}

Routine SprayToolScript::Spray(Ref<Node> dirt) {
  // With particles the spraying lasts 1.4 s, in two bursts 0.8 s apart, and the cap's tween runs
  // for the last 1.3 s of it. Without them the sound is stopped at once.
  if (sprayParticles) {
    co_await Seconds(0.1f);
    if (sprayBottleCapTween) sprayBottleCapTween->SetEnabled(true);
    sprayParticles->Play();
    co_await Seconds(0.8f);
    sprayParticles->Play();
    co_await Seconds(0.5f);
    if (sprayBottleCapTween) sprayBottleCapTween->SetEnabled(false);
  }
  WithSound([](auto& sound) {
    sound.Stop_Spray();
    sound.Play_FinishParticle("");
  });
  Tell(&PatientMessages::CharacterIsNormal);
  FinishParticleController::FinishParticle().PlayScaledAt(*dirt,
                                                          FinishParticleController::kWideScale);
  co_await Seconds(1.5f);
  if (auto* pulse = node().Get<ScaleTweener>()) pulse->SetEnabled(false);
  controller().MoveBack();
  controller().ToolIsOver();
  controller().isNotMoving();
  // Half a second is what the glide home takes, so the slide out starts only when the tool is
  // back.
  controller().CallAfter(0.5f, &MoveTool_Controller::MoveOut);
  if (auto* image = node().Get<Image>()) image->SetEnabled(false);
  co_await Seconds(1);
  PlayLevelCompleteLine();
  co_await Seconds(1);
  GamePlayDone();
}

void SprayToolScript::GamePlayDone() {
  // dirtCount plays no part in the spray: the first counted contact leads here, whatever
  // numberOfDirtsToRemove says.
  CompleteLevel();
  LogDebug("Done");
}

void MassagerToolScript::OnTriggerBegin(Node& other) {
  if (!Counts(other)) return;
  SwitchOffCollider(other);
  SwitchOwnCollider(false);
  // The massage moves this node by tweens, and a drag still going on would pull it back to the
  // pointer at each move.
  controller().canMove = false;
  DisableHintOf(other);
  DoMassage(other);
}

void MassagerToolScript::DoMassage(Node& dirt) {
  WithSound([](auto& sound) { sound.Play_Machine(); });
  StartRoutine(&MassagerToolScript::Massage, Ref(dirt));
}

Routine MassagerToolScript::Massage(Ref<Node> dirt) {
  Tell(&PatientMessages::CharacterIsHappy);
  MoveTo(node(), kHigh, Evenly(1.5f));
  // Each wait lasts as long as the tween before it, so the three strokes follow one another
  // without overlap, 4.5 s in all.
  co_await Seconds(1.5f);
  MoveTo(node(), kLow, Evenly(1.5f));
  RotateTo(node(), {0, 0, -25}, Overshooting(1.5f, true));
  co_await Seconds(1.5f);
  MoveTo(node(), kHigh, Evenly(1.5f));
  RotateTo(node(), {0, 0, 0}, Overshooting(1.5f, false));
  co_await Seconds(1.5f);
  WithSound([](auto& sound) {
    sound.Stop_Machine();
    sound.Play_FinishParticle("");
  });
  FinishParticleController::FinishParticle().PlayScaledAt(*dirt,
                                                          FinishParticleController::kWideScale);
  StartRoutine(&MassagerToolScript::Done);
  Tell(&PatientMessages::CharacterIsNormal);
}

Routine MassagerToolScript::Done() {
  WithSound([](auto& sound) { sound.Stop_Machine(); });
  controller().MoveBack();
  ++dirtCount;
  if (!IsLastDirt()) co_return;
  // Longer than the half-second glide home, so that Out finds the tool lying in its tray, where
  // ToolIsOver hides it at once.
  co_await Seconds(1);
  Out();
  co_await Seconds(0.3f);
  node().SetActive(false);
  PlayLevelCompleteLine();
  WithSound([](auto& sound) { sound.Play_GoodJob(); });
  CompleteLevel();
}

}  // namespace foot::tool_dirt
