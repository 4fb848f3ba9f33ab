/*
 * Runs the treatments of the ice bag, suction, laser, gel and tweezer tools as timed routines. A
 * touch that passes Counts takes the dirt, plays sound and effects while it fades, shrinks or is
 * plucked, then sends the tool back and raises dirtCount. IsLastDirt is asked only after that
 * count; when it holds, the tool goes out and hands over to the next one. The gel tool also works
 * through a support component on the cut, which fills the gel and heals it.
 */
#include "foot/tool_dirt/treatment_tools.h"

#include "foot/tool_dirt/creatures.h"
#include "foot/tool_dirt/legs.h"

namespace foot::tool_dirt {

void IceBagToolScript::OnCreate() {
  // This override stands in for the base's own set-up, so the base has to be called by hand.
  DirtTool::OnCreate();
  if (iceParticles) {
    // The particles' node is on but stopped from the start, so Treat needs only Play and Stop.
    iceParticles->node().SetActive(true);
    iceParticles->Stop();
  }
}

void IceBagToolScript::OnTriggerBegin(Node& other) {
  if (Counts(other)) StartRoutine(&IceBagToolScript::Treat, Ref(other));
}

Routine IceBagToolScript::Treat(Ref<Node> dirt) {
  LockOn(*dirt);
  WithSound([](auto& sound) { sound.Play_Ice(); });
  if (iceParticles) iceParticles->Play();
  DirtPicture(*dirt).CrossFadeAlpha(0, 2);
  // As long as the fade above, so the sparkle and the finish sound come when the picture is gone.
  co_await Seconds(2);
  if (iceParticles) iceParticles->Stop();
  WithSound([](auto& sound) {
    sound.Stop_Ice();
    sound.Play_FinishParticle("");
  });
  FinishParticleController::FinishParticle().PlayAt(*dirt);
  controller().MoveBack();
  ++dirtCount;
  co_await Seconds(1);
  if (!IsLastDirt()) co_return;
  Out();
  HandOverAfter(0.3f);
  // The level ends here only if this tool is marked for it and a legs manager exists; the
  // hand-over is already set by then.
  if (hasToSetLevelPref && ManagerLegsSwipe::_instance) {
    ManagerLegsSwipe::_instance->LevelComplete(true);
  }
}

void SucktionToolScript::OnTriggerBegin(Node& other) {
  if (Counts(other)) StartRoutine(&SucktionToolScript::Treat, Ref(other));
}

Routine SucktionToolScript::Treat(Ref<Node> dirt) {
  LockOn(*dirt);
  controller().isOnDirt = true;
  WithSound([](auto& sound) { sound.Play_Suck(); });
  if (SuckingParticals) SuckingParticals->SetActive(true);
  co_await Seconds(0.15f);
  co_await Seconds(0.15f);
  // Only the first child, the picture, shrinks. The dirt's own node keeps its scale, and the
  // sparkle is later placed under it.
  ScaleTo(dirt->ChildAt(0), {0, 0, 0}, Evenly(1));
  co_await Seconds(1);
  WithSound([](auto& sound) {
    sound.Stop_Suck();
    sound.Play_FinishParticle("");
  });
  FinishParticleController::FinishParticle().PlayAt(*dirt);
  if (SuckingParticals) SuckingParticals->SetActive(false);
  controller().MoveBack();
  ++dirtCount;
  co_await Seconds(1);
  if (!IsLastDirt()) co_return;
  // The last dirt gets a second finish sound, a second after its own.
  WithSound([](auto& sound) { sound.Play_FinishParticle(""); });
  Out();
  HandOverAfter(0.3f);
}

void LaserToolScript::OnTriggerBegin(Node& other) {
  if (!Counts(other)) return;
  if (isRemovingGerms) {
    if (auto* germ = other.Get<GermsKillController>()) germ->KillGerm();
  }
  StartRoutine(&LaserToolScript::Treat, Ref(other));
}

Routine LaserToolScript::Treat(Ref<Node> dirt) {
  LockOn(*dirt);
  controller().isOnDirt = true;
  // A creature is met at its edge: the ray settles on its middle at once, where it is zapped.
  if (isRemovingGerms) node().SetPosition(dirt->Position());
  // A germ has no picture to shrink here, as KillGerm deals with it. The null target leaves the
  // loop below as a mere timer for the beam.
  Node* target = isRemovingGerms ? nullptr : &dirt->ChildAt(0);
  Vec3 scale{1, 1, 1};
  WithSound([](auto& sound) { sound.Play_Laser(); });
  if (auto* patient = Find<GamePlayManager>()) patient->PlayLaser();
  Tell(&PatientMessages::CharacterIsInPain);
  while (true) {
    if (GO_laserBeam) GO_laserBeam->SetActive(true);
    co_await Seconds(0.1f);
    if (GO_laserBeam) GO_laserBeam->SetActive(false);
    co_await Seconds(0.1f);
    // One blink takes 0.2 s and a tenth of the scale, so the picture stands at 0.7 after three
    // blinks and the whole burn takes about two seconds. The scale is counted for a germ too,
    // since it is what ends the loop.
    scale = scale - Vec3{0.1f, 0.1f, 0.1f};
    if (scale.x < 0) break;
    if (target) target->SetLocalScale(scale);
  }
  WithSound([](auto& sound) {
    sound.Stop_Laser();
    sound.Play_FinishParticle(sound._happyString);
  });
  Tell(&PatientMessages::CharacterIsNormal);
  if (!isRemovingGerms) FinishParticleController::FinishParticle().PlayAt(*dirt);
  if (target) target->SetActive(false);
  controller().MoveBack();
  ++dirtCount;
  co_await Seconds(1);
  LogDebug("ABC{}--{}", dirtCount, numberOfDirtsToRemove);
  if (!IsLastDirt()) co_return;
  Out();
  LogDebug("ABC 2");
  HandOverAfter(0.3f);
}

void GelToolSupportScript::ApplyGel(Node& tube) {
  // The tube slides for 1.25 s while Fill runs beside it. An empty gel needs about twenty steps of
  // 0.05, roughly a second, so it is full before Treat calls HealCut 1.5 s after this.
  MoveTo(tube, thisTubeEndingPosition, Evenly(1.25f));
  StartRoutine(&GelToolSupportScript::Fill);
}

Routine GelToolSupportScript::Fill() {
  if (!thisGel) co_return;
  do {
    thisGel->SetFillAmount(thisGel->FillAmount() + 0.05f);
    co_await Seconds(0.05f);
  } while (thisGel->FillAmount() < 1);
}

void GelToolSupportScript::HealCut() {
  if (thisGel) thisGel->CrossFadeAlpha(0, 1.5f);
  if (thisCut) thisCut->CrossFadeAlpha(0, 1.5f);
}

void GelToolScript::Apply(Node& dirt) { StartRoutine(&GelToolScript::Treat, Ref(dirt)); }

Routine GelToolScript::Treat(Ref<Node> cut) {
  WithSound([](auto& sound) { sound.Play_Gel(); });
  LockOn(*cut);
  co_await Seconds(0.15f);
  auto* support = cut->Get<GelToolSupportScript>();
  // A cut without a support component shows no gel, yet the waits and the count go on as usual.
  if (support) support->ApplyGel(node());
  co_await Seconds(1.5f);
  // Started rather than awaited, so the tube leaves after 0.1 s while the gel and the cut are
  // still fading for 1.5 s.
  StartRoutine(&GelToolScript::Done);
  if (support) support->HealCut();
}

Routine GelToolScript::Done() {
  co_await Seconds(0.1f);
  controller().MoveBack();
  controller().isNotMoving();
  ++dirtCount;
  if (!IsLastDirt()) {
    co_await Seconds(0.45f);
    co_return;
  }
  co_await Seconds(1);
  Out();
  WithSound([](auto& sound) { sound.Play_FinishParticle(""); });
  HandOverAfter(0.3f);
  co_await Seconds(0.45f);
}

void TweezerToolScript::OnTriggerBegin(Node& other) {
  if (!Counts(other)) return;
  if (dirtHasBloodToEnable) {
    if (auto* support = other.Get<TweezerToolSupportScript>()) support->EnableBlood();
  }
  // The piece on the skin goes and the holding picture comes in the same frame, so it looks as if
  // the tips took it.
  other.ChildAt(0).SetActive(false);
  WithSound([](auto& sound) { sound.Play_Tweezer(); });
  if (auto* patient = Find<GamePlayManager>()) patient->PlayTakingOutGerms();
  Tell(&PatientMessages::CharacterIsInPain);
  FinishParticleController::FinishParticle().PlayAt(other);
  // With its trigger off, a plucked dirt cannot be met and counted again.
  SwitchOffCollider(other);
  SwitchOwnCollider(false);
  DisableHintOf(other);
  ShowHolding(true);
  controller().canMove = false;
  // The tips close on the piece where it lies, whichever side they met it from.
  node().SetPosition(other.Position());
  StartRoutine(&TweezerToolScript::CarryOut);
}

// The tool's own picture and the one with the piece take turns: exactly one is meant to show, so
// both are switched together.
void TweezerToolScript::ShowHolding(bool holding) {
  if (auto* image = node().Get<Image>()) image->SetEnabled(!holding);
  if (GO_spriteWithDirt) GO_spriteWithDirt->SetActive(holding);
}

void TweezerToolScript::DropHeldPiece() {
  // The held piece is the second child of the holding picture; with fewer than two children
  // nothing is dropped, and the count goes on all the same.
  if (!GO_spriteWithDirt || GO_spriteWithDirt->ChildCount() < 2) return;
  Node& held = GO_spriteWithDirt->ChildAt(1);
  const auto* look = held.Get<Image>();
  Node* into = dish ? &*dish : node().Parent();
  if (!look || !into) return;
  // It falls from the tips into the dish and stays there, each piece beside the last; with no
  // dish, into the tray, where it is gone.
  Node& piece = into->Sprite("DroppedPiece", look->picture);
  // Set in world space, because the new piece has another parent than the held one and must start
  // at the tips.
  piece.SetPosition(held.Position());
  piece.SetLocalScale(held.LocalScale());
  if (dish) {
    // Lying down in the dish, each a little askew.
    piece.SetLocalRotation({0, 0, static_cast<float>(80 + dropped_ % 3 * 20)});
    // Three places in turn: the first piece lies at -34 turned 80 degrees, the second at 0 turned
    // 100, the third at 34 turned 120, and the fourth is back at the first place.
    const float along = static_cast<float>(dropped_ % 3 - 1) * 34;
    MoveTo(piece, {along, 4, 0}, Evenly(kDropTime));
    ++dropped_;
    return;
  }
  MoveTo(piece, piece.LocalPosition() + Vec3{0, -kDropFall, 0}, Evenly(kDropTime));
  piece.image().CrossFadeAlpha(0, kDropTime);
  // Removed when its fall and fade end, since all three share kDropTime.
  piece.Destroy(kDropTime);
}

// The tweezers carry what they plucked to the dish, let it go there and go back to their tray.
Routine TweezerToolScript::CarryOut() {
  controller().MoveOut();
  co_await Seconds(0.6f);
  Tell(&PatientMessages::CharacterIsNormal);
  // The copy appears in the same frame as the held piece is hidden, so the piece never seems to
  // vanish between tips and dish.
  DropHeldPiece();
  ShowHolding(false);
  controller().isNotMoving();
  ++dirtCount;
  if (!IsLastDirt()) {
    controller().MoveIn();
    co_return;
  }
  co_await Seconds(1);
  WithSound([](auto& sound) { sound.Play_FinishParticle(""); });
  Out();
  co_await Seconds(0.3f);
  // The wait is done here instead of through HandOverAfter, so the tool stays visible for its way
  // out and goes off right before the next one is called.
  node().SetActive(false);
  HandOverNow();
}

}  // namespace foot::tool_dirt
