#include "foot/surgeries/surgery1/tweezer_script.h"

#include "foot/shell/sound_controller_foot.h"
#include "foot/surgeries/common/kidney_dish.h"

namespace foot {

void TweezerScript::OnContact(Node& other) {
  if (other.tag != "Dirt" || dirtPicked) return;
  dirtPicked = true;
  // Its ring goes with it, and the next shows only once the tweezers are taken up again, so that
  // nothing points at the empty hole, nor elsewhere while the piece is carried to the dish.
  HintOfTarget::GoneFrom(hints, other);
  HintController::HintDisable(hints);
  other.SetParent(node());
  other.SetSiblingIndex(1);
  other.SetLocalPosition({-132, 45, 0});
  if (other.name == "Thorn") other.image().picture = thorn;
  if (other.name == "Pin") other.image().picture = pin;
  Sounds().PullOutObjectsSound();
  Wince();
  other.ChildAt(0).image().SetEnabled(false);
  plate->Require<DishSlide>().PlayForward();
  gameManager->EnableParticle(other);
  if (cameraShake) cameraShake->PlayTween();
  Sounds().FinishParticlesSound(Sounds()._sadString);
  gameManager->Sparkles().SetParent(*node().Parent()->Parent());
}

void PlateCollision::OnTriggerBegin(Node& other) {
  if (other.tag != "Dirt" || count >= 3) return;
  other.SetParent(node());
  SwitchCollider(other, false);
  _TweezerScript->dirtPicked = false;
  other.SetLocalPosition(dirtPositions[count]);
  other.SetLocalScale({0.5f, 0.5f, 0.5f});
  other.SetLocalRotation({0, 0, -74});
  Sounds().PlateObjectsSound();
  if (++count != 3) return;
  StartRoutine(&PlateCollision::TweezerPosition);
}

// The tweezers go home first, so that they never hang where the dish was, and then the full dish
// slides back into the basin.
Routine PlateCollision::TweezerPosition() {
  tweezer->tag = shell::kNotMoveTag;
  co_await Seconds(0.3f);
  MoveTo(*tweezer, FinalPos, Linear(kHomeSeconds));
  co_await Seconds(0.5f);
  node().Require<DishSlide>().PlayReverse();
  co_await Seconds(1.2f);
  toolController->ToolChange(tweezer, plier);
}

}  // namespace foot
