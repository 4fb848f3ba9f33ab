/*
 * Treats scratches with gel and dirt with spray, one target for each trip from the tray. A trigger
 * hit places the tool, then a routine pops and squeezes it, starts the target's fade and sends it
 * home. The count decides what follows: after the third scratch or the second dirt the tool
 * reports to the manager, otherwise it becomes movable again.
 */
#include "heart/popups/repair/her_gel_and_spray.h"

#include "heart/common/sounds.h"

namespace heart {

void HER_TubeInjury::EnablePaste() {
  Sounds().PlayPyodineSound();
  hint->SetActive(false);
  imgOfPaste->node().SetActive(true);
  for (Image* image : {&node().image(), imgOfPaste.get()}) {
    image->CrossFadeAlpha(0, 1.5f, Clock::Real);
  }
  CallAfter(1.5f, &HER_TubeInjury::EnableParticle);
}

void HER_SprayDirt::ImageFadeOut() {
  node().image().CrossFadeAlpha(0, 1, Clock::Real);
  CallAfter(1, &HER_SprayDirt::EnableParticle);
}

void SqueezedTool::PlaceOn(Node& target) {
  Place();
  // With its trigger off, a target already treated is not counted again.
  SetTrigger(target, false);
  otherGO = target;
  ++count;
}

Routine SqueezedTool::Squeeze() {
  ShowSqueezed(true);
  co_await Seconds(0.3f);
  ShowSqueezed(false);
  co_await Seconds(0.2f);
}

void SqueezedTool::ShowSqueezed(bool squeezed) {
  simpleMoveable->SetActive(!squeezed);
  pressedMoveable->SetActive(squeezed);
}

void HER_GelTube::OnTriggerBegin(Node& other) {
  if (other.tag != HER_TubeInjury::kTag) return;
  PlaceOn(other);
  other.BringToFront();
  // Comes before the glide, because kLanding is measured in the parent's space, here the
  // scratch's.
  node().SetParent(other);
  GlideTo(node(), kLanding, 0.3f);
  StartRoutine(&HER_GelTube::Paste);
}

Routine HER_GelTube::Paste() {
  co_await Seconds(0.3f);
  co_await PopE();
  otherGO->Require<HER_TubeInjury>().EnablePaste();
  co_await Squeeze();
  MoveBack();
}

Routine HER_GelTube::MoveBackE() {
  GlideHome();
  RotateTo(node(), {}, Steadily(0.3f));
  co_await Seconds(0.5f);
  if (count == 3) {
    manager->GelDirtRemoved();
    co_return;
  }
  canMove = true;
  SetTouching(true);
}

void HER_SprayTool::OnTriggerBegin(Node& other) {
  if (other.tag != HER_SprayDirt::kTag) return;
  PlaceOn(other);
  if (const bool left = other.name == "spray2"; left || other.name == "spray1") {
    // For "spray2" x becomes -208 and the half turn mirrors the can; "spray1" keeps 208.
    MoveTo(node(), kRightStand * Vec2(left ? -1 : 1, 1), Steadily(0.3f));
    node().SetLocalRotation({0, left ? 180 : 0, 0});
  }
  StartRoutine(&HER_SprayTool::Puff);
}

void HER_SprayTool::ShowSqueezed(bool squeezed) {
  SqueezedTool::ShowSqueezed(squeezed);
  particle->SetActive(squeezed);
  if (squeezed) Sounds().PlaySpray();
}

Routine HER_SprayTool::Puff() {
  otherGO->Require<HER_SprayDirt>().HintRemoved();
  co_await Seconds(0.3f);
  co_await PopE();
  // A squeeze takes 0.3 + 0.2 seconds, so the dirt begins to fade after 1.5 seconds of spraying.
  for (int puff = 0; puff < 3; ++puff) co_await Squeeze();
  otherGO->Require<HER_SprayDirt>().ImageFadeOut();
  MoveBack();
}

Routine HER_SprayTool::MoveBackE() {
  node().SetLocalRotation({});
  GlideHome();
  co_await Seconds(0.5f);
  if (count == 2) {
    manager->SprayDirtRemoved();
    co_return;
  }
  co_await Seconds(0.5f);
  canMove = true;
  // A finger that stayed down cannot drag the can on; ObjectDrag waits for a new press.
  isBegin = false;
  SetTouching(true);
}

}  // namespace heart
