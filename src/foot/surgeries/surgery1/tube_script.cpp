/*
 * Treats four small wounds one at a time. Contact sets the tube on a wound and starts a chain of
 * routines: TubeBackForthAnimation moves the tube to and fro, boolEnable scales and fades the
 * cream and sends the tube home, and TagChange readies it for another wound, unless that was the
 * fourth and the ointment takes over.
 */
#include "foot/surgeries/surgery1/tube_script.h"

#include "foot/shell/sound_controller_foot.h"

namespace foot {

TubeScript::TubeScript() { FinalPos = {134, 9, 0}; }

void TubeScript::OnBeginDrag() {
  cap->CapAnimation();
  image().picture = tubes[0];
}

void TubeScript::OnEndDrag() {
  image().picture = tubes[1];
  cap->CapAnimation();
}

void TubeScript::OnContact(Node& other) {
  // woundEnable keeps a second wound from replacing tempWound while the routines still work on the
  // first.
  if (other.tag != "SmallWound" || woundEnable) return;
  LetGo();
  Freeze();
  SwitchTrigger(false);
  SwitchCollider(other, false);
  woundEnable = true;
  HintController::HintDisable(hints);
  other.ChildAt(1).image().SetEnabled(false);
  LandOn(other);
  other.BringToFront();
  tempWound = other.ChildAt(0);
  tempWound->BringToFront();
  ++count;
  StartRoutine(&TubeScript::TubeBackForthAnimation, Ref(other));
}

Routine TubeScript::TubeBackForthAnimation(Ref<Node> collidedObj) {
  struct Squeeze {
    std::string_view wound;
    int spot;
    Vec3 point;
  };
  // Each row gives a wound's name, its index in tubePos and the point the tube moves to from there
  // and back. A wound with another name skips the movement but still gets its cream.
  const std::array<Squeeze, 4> kSqueezes{{{"SmallWound (1)", 0, {214, 107, 0}},
                                          {"SmallWound (2)", 1, {214, 107, 0}},
                                          {"SmallWound (3)", 2, {214, 107, 0}},
                                          {"ScrewWoundGO", 3, {130, -84, 0}}}};
  const auto squeeze = std::ranges::find(kSqueezes, collidedObj->name, &Squeeze::wound);
  if (squeeze != kSqueezes.end()) {
    const Vec3 spot = tubePos[squeeze->spot];
    node().SetLocalPosition(spot);
    MoveTo(node(), squeeze->point, Linear(0.5f));
    co_await Seconds(0.5f);
    MoveTo(node(), spot, Linear(0.5f));
  }
  co_await Seconds(1);
  StartRoutine(&TubeScript::boolEnable, collidedObj);
}

Routine TubeScript::boolEnable(Ref<Node> obj) {
  tempWound->Require<ScaleTweener>().PlayForward();
  Sounds().TubeSound();
  co_await Seconds(0.5f);
  tempWound->image().CrossFadeAlpha(0, 1.5f);
  co_await Seconds(1);
  gameManager->EnableParticle(tempWound);
  Sounds().FinishParticlesSound("");
  node().SetParent(*tray);
  co_await Seconds(0.5f);
  // The waits of 1 and 0.5 seconds since the fade began add up to its 1.5, so the wound goes only
  // when the cream has faded.
  obj->SetActive(false);
  MoveTo(node(), FinalPos, Linear(kHomeSeconds));
  image().picture = tubes[1];
  cap->CapAnimation();
  woundEnable = false;
  if (count == 4) {
    Unfreeze();
    HintController::HintDisable(hints);
    MoveTo(node(), FinalPos, Linear(kHomeSeconds));
    toolController->PutAway(kHomeSeconds + kRestsInTheBasin);
    co_await Seconds(1);
    cap->cap->SetActive(false);
    HandOver(*ointment);
  } else {
    StartRoutine(&TubeScript::TagChange);
  }
}

Routine TubeScript::TagChange() {
  // woundEnable is already clear by now, so the trigger, still off, is what keeps the tube from
  // starting on another wound during this wait.
  co_await Seconds(1.5f);
  Unfreeze();
  SwitchTrigger(true);
}

}  // namespace foot
