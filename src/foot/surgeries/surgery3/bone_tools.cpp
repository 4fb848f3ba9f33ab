/*
 * Opens the wound, glues the crack, sets the broken bone and lays the plate on it. The forceps
 * tool is used twice, with forcepNo telling which of the pair is in play, and the second placing
 * starts the routine that widens the wound. The glue tube ends by waiting for a tap on the bone,
 * and that tap, not a contact, leads on to the plate. Each tool freezes on contact and passes
 * control on from a routine.
 */
#include "foot/surgeries/surgery3/bone_tools.h"

#include "foot/shell/sound_controller_foot.h"

namespace foot {

void Opening::SetSize(Vec2 size) const {
  OpenBody->SetSize(size);
  ForMask->image().SetSize(size);
  ForMask->Require<RectMask>().area = Rect::Around({0, 0}, size);
}

void Opening::ShowInside() const { inside->Require<AlphaTweener>().PlayForward(); }

// Both forceps move in a straight line between their closed and open poses. At 0.5 the first is at
// x = -144.5, turned -43 degrees, and the second at x = 231, turned 122.
void HoldTheEdges(Node& forcep1, Node& forcep2, float open) {
  forcep1.SetLocalPosition(Lerp(kForcep1Closed, kForcep1Open, open));
  forcep1.SetLocalRotation({0, 0, Lerp(-46.f, -40.f, open)});
  forcep2.SetLocalPosition(Lerp(kForcep2Closed, kForcep2Open, open));
  forcep2.SetLocalRotation({0, 0, Lerp(119.f, 125.f, open)});
}

void G3ForcepScript::OnBeginDrag() {
  // The tool's own picture gives way to the forceps in hand during a drag, and OnEndDrag swaps
  // them back.
  image().SetEnabled(false);
  if (forcepNo != 1 && forcepNo != 2) return;
  Current()->SetActive(true);
  HintController::HintEnable(hint[forcepNo - 1]);
}

void G3ForcepScript::OnEndDrag() {
  image().SetEnabled(true);
  if (forcepNo != 1 && forcepNo != 2) return;
  Current()->SetActive(false);
  HintController::HintDisable(hint[forcepNo - 1]);
}

void G3ForcepScript::OnContact(Node& other) {
  if (other.tag != "Cut") return;
  imageToMove = {};
  LetGo();
  Freeze();
  // Fetched before forcepNo changes below, since Current() would then give the other forceps.
  Node& placed = *Current();
  SwitchCollider(placed, false);
  placed.SetParent(*other.Parent());
  placed.SetLocalPosition({0, 0, 0});
  Wince();
  Sounds().InjectionInsertSound();
  Sounds().FinishParticlesSound(Sounds()._sadString);
  const bool first = forcepNo == 1;
  placed.SetLocalPosition(first ? kForcep1Closed : kForcep2Closed);
  placed.SetLocalRotation({0, 0, first ? -46.f : 119.f});
  HintController::SwitchImage(*hint[forcepNo - 1], false);
  if (first) {
    StartRoutine(&G3ForcepScript::ParentToolBack);
    // From here the next drag, hint and contact belong to the second forceps.
    forcepNo = 2;
  } else {
    // Both are on the cut: the empty basin goes while they open the wound, and comes back with
    // the glue.
    toolController->PutAway(kRestsInTheBasin);
    StartRoutine(&G3ForcepScript::WoundOpen, Ref(other));
  }
}

Routine G3ForcepScript::ParentToolBack() {
  co_await Seconds(1);
  node().SetLocalPosition(FinalPos);
  image().SetEnabled(true);
  co_await Seconds(0.5f);
  // Undoes the freeze made on contact, so that the second forceps can be taken.
  Unfreeze();
}

Routine G3ForcepScript::WoundOpen(Ref<Node> cut) {
  height = kWoundOpen.y;
  // The exact test holds because width starts at 0 and 385 is a multiple of 5, which gives 77
  // steps. A step or a full width that did not divide evenly would jump past the end and loop
  // forever.
  while (width != kWoundOpen.x) {
    width += 5;
    opening.OpenBody->SetSize({width, height});
    HoldTheEdges(*forcep1InHand, *forcep2InHand, width / kWoundOpen.x);
    co_await Seconds(0.01f);
    // The mask gets its new size one wait after the flesh, so while widening it is never wider
    // than the flesh picture.
    opening.SetSize({width, height});
  }
  // Wide open, the broken bone shows in it.
  opening.ShowInside();
  gameManager->EnableParticle(cut);
  Sounds().FinishParticlesSound(Sounds()._sadString);
  co_await Seconds(1);
  HandOver(*tube);
}

void G3TubeScript::OnContact(Node& other) {
  if (other.tag != "Crack") return;
  SwitchCollider(other, false);
  Freeze();
  LetGo();
  HintController::HintDisable(hints);
  node().SetParent(*foot);
  node().SetLocalPosition({0, 0, 0});
  node().SetLocalPosition({144, 57, 0});
  Sounds().TubeSound();
  tube->node().Require<ScaleTweener>().PlayForward();
  node().Require<PositionTweener>().PlayForward();
  StartRoutine(&G3TubeScript::FinishTool, Ref(other));
}

Routine G3TubeScript::FinishTool(Ref<Node> target) {
  co_await Seconds(2);
  tube->CrossFadeAlpha(0, 1);
  crack->CrossFadeAlpha(0, 1);
  co_await Seconds(1);
  node().SetParent(*tray);
  Freeze();
  MoveTo(node(), FinalPos, Linear(kHomeSeconds));
  ShowHeldLook(false);
  gameManager->EnableParticle(Ref(crack->node()));
  Sounds().FinishParticlesSound(Sounds()._happyString);
  // The basin goes once the tube has landed in it and been seen there, as the knife does.
  toolController->PutAway(kHomeSeconds + kRestsInTheBasin);
  co_await Seconds(0.5f);
  // True means that a tap on the bone is awaited. BoneClick ignores taps until now.
  isClicked = true;
  imageToMove = {};
  hintOnBrokenBone->BringToFront();
  HintController::HintEnable(hintOnBrokenBone);
  (void)target;
}

void G3TubeScript::BoneClick() {
  if (!isClicked) return;
  // Cleared first, so that a second tap cannot start ToolChange again and hand over twice.
  isClicked = false;
  HintController::SwitchImage(*hintOnBrokenBone, false);
  Sounds().BoneClickSound();
  brokenBone->Require<RotationTweener>().PlayForward();
  StartRoutine(&G3TubeScript::ToolChange);
}

Routine G3TubeScript::ToolChange() {
  gameManager->EnableParticle(brokenBone);
  Sounds().FinishParticlesSound("");
  co_await Seconds(1);
  HandOver(*plate);
}

void G3PlateScript::OnContact(Node& other) {
  if (other.tag != "Bone") return;
  SwitchCollider(other, false);
  Freeze();
  for (const Ref<Node>& hint : hints) HintController::SwitchImage(*hint, false);
  LetGo();
  // The plate leaves the tool and becomes a sibling of the bone, so it stays there when FinishTool
  // sends the tool's own node home.
  plateInHand->SetParent(*other.Parent());
  plateInHand->SetLocalPosition({9, -54, 0});
  Sounds().PlateSound();
  plateInHand->SetLocalRotation({0, 0, 8.4f});
  // The plate is on the bone: the empty basin goes, and comes back with the screws.
  toolController->PutAway(kRestsInTheBasin);
  StartRoutine(&G3PlateScript::FinishTool);
}

Routine G3PlateScript::FinishTool() {
  co_await Seconds(1);
  gameManager->EnableParticle(plateInHand);
  Sounds().FinishParticlesSound(Sounds()._happyString);
  MoveTo(node(), FinalPos, Linear(kHomeSeconds));
  HandOver(*screw);
}

}  // namespace foot
