/*
 * Picking up and putting down are split between the tweezers and the plate, joined through trigger
 * contacts. A tweezer's contact hangs the target under its held picture and slides the plate in;
 * the plate's trigger then takes the target as its own child. The layer tweezer's
 * isGreenLayerPicked is set on pick-up here and cleared by the plate, so the next layer can be
 * lifted only after the last one has landed.
 */
#include "foot/surgeries/surgery2/plate_tweezers.h"

#include "foot/shell/sound_controller_foot.h"

namespace foot {

void CarryingTweezer::Carry(Node& thing) {
  thing.SetParent(*tweezerInHand);
  thing.SetSiblingIndex(0);
  thing.SetLocalPosition({-96, 49, 0});
}

void G2TweezerScript::OnContact(Node& other) {
  if (other.tag != "Gum" || isPicked) return;
  SwitchTrigger(false);
  isPicked = true;
  for (const Ref<Node>& hint : hints) HintController::SwitchImage(*hint, false);
  Carry(other);
  other.image().picture = gumInTweezer;
  other.image().SetNativeSize();
  Sounds().PullOutObjectsSound();
  gameManager->EnableParticle(particleSpot);
  Sounds().FinishParticlesSound(Sounds()._happyString);
  if (cameraShake) cameraShake->PlayTween();
  plateSlide->PlayForward();
}

void G2TweezerGreenLayerScript::OnContact(Node& other) {
  if (other.tag != "Layer" || isGreenLayerPicked) return;
  isGreenLayerPicked = true;
  HintController::HintDisable(hints);
  // Its ring goes with it, so that no ring is left round the bare skin where it lay.
  HintOfTarget::GoneFrom(hints, other);
  Sounds().PullOutObjectsSound();
  Carry(other);
  other.ChildAt(0).image().SetEnabled(false);
  StartRoutine(&G2TweezerGreenLayerScript::ParticleMovement, Ref(other));
  plateSlide->PlayForward();
}

Routine G2TweezerGreenLayerScript::ParticleMovement(Ref<Node> layer) {
  gameManager->EnableParticle(layer);
  co_await NextFrame();
  gameManager->Sparkles().SetParent(*node().Parent()->Parent());
  Sounds().FinishParticlesSound(Sounds()._happyString);
}

void G2PlateScript::OnTriggerBegin(Node& other) {
  // The gum keeps its tag in the dish, so gumTaken_ stops a second contact from repeating the
  // landing.
  if (other.tag == "Gum" && !gumTaken_) {
    gumTaken_ = true;
    Sounds().PlateObjectsSound();
    other.SetParent(node());
    // It drops from the jaws into the middle of the dish, which is drawn round (40, 24).
    MoveTo(other, {46, 30, 0}, {.time = 0.15f, .ease = Ease::OutQuad, .local = true});
    plate->PlayReverse();
    gameManager->EnableParticle(tweezerInHand);
    Sounds().FinishParticlesSound("");
    StartRoutine(&G2PlateScript::FinishTool, Ref(other));
  } else if (other.tag == "Layer" && !isTouched && count > 0) {
    isTouched = true;
    SwitchCollider(other, false);
    other.SetParent(node());
    Sounds().PlateObjectsSound();
    // Places fill from the back: the first layer has count 6 and takes index 5, the sixth has
    // count 1 and takes index 0.
    other.SetLocalPosition(layersPositions[count - 1]);
    other.SetLocalScale({0.3f, 0.3f, 0.3f});
    gameManager->EnableParticle(layerTweezerInHand ? layerTweezerInHand : tweezerInHand);
    Sounds().FinishParticlesSound("");
    --count;
    tweezerGreenLayerScript->isGreenLayerPicked = false;
    StartRoutine(&G2PlateScript::BoolEnable);
    if (count == 0) StartRoutine(&G2PlateScript::FinishTool, Ref(other));
  }
}

Routine G2PlateScript::BoolEnable() {
  co_await Seconds(1);
  isTouched = false;
}

Routine G2PlateScript::FinishTool(Ref<Node> collider) {
  co_await NextFrame();
  // The landed thing's tag tells which tweezer is done: the gum ends one, the sixth layer the
  // other.
  const bool layer = collider->tag == "Layer";
  Node& done = layer ? *tweezerForLayer : *tweezer;
  done.tag = shell::kNotMoveTag;
  // Set by hand, since the gum's isPicked is still true and ChangeImages would skip the change.
  done.image().SetEnabled(true);
  done.ChildAt(0).SetActive(false);
  MoveTo(done, {0, 0, 0}, Linear(kHomeSeconds));
  co_await Seconds(1);
  if (layer) {
    toolController->ToolChange(tweezerForLayer, blackHeadRemover);
    // Only for the layers, as the gum's landing has already sent the plate back.
    plate->PlayReverse();
  } else {
    toolController->ToolChange(tweezer, injection);
    node().ChildAt(0).SetActive(false);
  }
}

}  // namespace foot
