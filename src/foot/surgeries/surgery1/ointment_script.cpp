/*
 * Treats two pin cuts, one after the other, with the same jar. A contact locks the jar over the
 * cut, and a chain of routines then fades the cream in and out, hides the cut and returns the jar
 * to the parent remembered at the start. The count of cuts decides how the chain ends: the jar is
 * freed again, or put away for the blood sucker.
 */
#include "foot/surgeries/surgery1/ointment_script.h"

#include "foot/shell/sound_controller_foot.h"

namespace foot {
namespace {

// Where the jar always goes back to, whatever its slot says: high enough in the basin that its
// label shows above the front wall.
const Vec3 kJarHome{0, 92, 0};

}  // namespace

OintmentScript::OintmentScript() { FinalPos = kJarHome; }

void OintmentScript::OnStart() {
  tempParent = *node().Parent();
  for (const Ref<Image>& image : medicine) image->CrossFadeAlpha(0, 0);
}

void OintmentScript::OnBeginDrag() {
  image().picture = ointmentImages[0];
  cap->CapAnimation();
}

void OintmentScript::OnEndDrag() {
  cap->CapAnimation();
  image().picture = ointmentImages[1];
  node().SetLocalScale({1, 1, 1});
}

void OintmentScript::OnContact(Node& other) {
  if (other.tag != "PinCut") return;
  LandOn(*other.Parent());
  Freeze();
  MoveTo(node(), {-350, 300, 0}, Linear(0.3f));
  SwitchCollider(other, false);
  HintController::HintDisable(hints);
  node().Require<RotationTweener>().PlayForward();
  StartRoutine(&OintmentScript::ParticleAnim, Ref(other.ChildAt(0)), Ref(other));
  // Counted on landing, so the chain started above, which reads the count 4.7 seconds later, finds
  // 2 for the second cut.
  ++count;
}

Routine OintmentScript::ParticleAnim(Ref<Node> other, Ref<Node> obj) {
  co_await Seconds(1);
  Sounds().OintmentSound();
  medicineParticle->Play();
  co_await Seconds(0.5f);
  other->image().CrossFadeAlpha(1, 0.5f);
  co_await Seconds(1.5f);
  StartRoutine(&OintmentScript::OintmentFadingOut, other, obj);
}

Routine OintmentScript::OintmentFadingOut(Ref<Node> img, Ref<Node> obj) {
  // The powder stops before the jar leaves the cut, so none follows it home.
  medicineParticle->Stop();
  img->image().CrossFadeAlpha(0, 0.5f);
  co_await Seconds(1);
  gameManager->EnableParticle(obj);
  Sounds().FinishParticlesSound("");
  co_await Seconds(0.5f);
  // The jar landed on the cut's parent, not on the cut, so it stays in view when the cut is
  // hidden.
  obj->SetActive(false);
  node().SetParent(*tempParent);
  node().SetLocalScale({1, 1, 1});
  Freeze();
  node().Require<RotationTweener>().PlayReverse();
  co_await Seconds(0.2f);
  MoveTo(node(), kJarHome, Linear(kHomeSeconds));
  cap->CapAnimation();
  image().picture = ointmentImages[1];
  if (count == 2) {
    toolController->PutAway(kHomeSeconds + kRestsInTheBasin);
    co_await Seconds(1);
    HandOver(*bloodSucker);
  } else {
    StartRoutine(&OintmentScript::TagChange);
  }
}

Routine OintmentScript::TagChange() {
  // The jar cannot be taken to the second cut until this wait is over.
  co_await Seconds(1.5f);
  Unfreeze();
}

}  // namespace foot
