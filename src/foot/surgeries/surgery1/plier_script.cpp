#include "foot/surgeries/surgery1/plier_script.h"

#include "foot/shell/sound_controller_foot.h"

namespace foot {

PlierScript::PlierScript() {
  FinalPos = {1, 6, 0};
  FinalPos2 = {1.6f, 52, 0};
}

void PlierScript::OnContact(Node& other) {
  if (other.tag != "Screw") return;
  SwitchCollider(other, false);
  other.image().SetEnabled(false);
  HintController::HintDisable(hints);
  HintController::HintEnable(hintToClick);
  Freeze();
  LandOn(other);
  node().SetLocalPosition({108, 80, 0});
  Sounds().PlateObjectsSound();
  StartRoutine(&PlierScript::ScrewAnim, Ref(other));
}

void PlierScript::OnClick(Ref<Node> coll) {
  // No pull starts once the screw is out, so the picture of a fifth pull is never asked for.
  if (clickEnable && count <= 3) StartRoutine(&PlierScript::ScrewAnim, coll);
}

Routine PlierScript::ScrewAnim(Ref<Node> coll) {
  if (count > 0) node().SetLocalPosition(node().LocalPosition() + Vec3{-8, 8, 0});
  image().picture = screwSprite.at(count);
  Sounds().TapAndNailOutSound();
  Wince();
  if (cameraShake) cameraShake->PlayTween();
  co_await Seconds(1);
  clickEnable = true;
  ++count;
  if (count > 3 && !finishing_) {
    finishing_ = true;
    StartRoutine(&PlierScript::FinishTool, coll);
    clickEnable = false;
  }
}

Routine PlierScript::FinishTool(Ref<Node> other) {
  co_await Seconds(0.5f);
  node().SetParent(*tray);
  // It carries the screw home, lying in its jaws across the basin.
  if (screwOut) image().picture = screwOut;
  image().SetNativeSize();
  node().SetLocalRotation({0, 0, -52});
  MoveTo(node(), FinalPos2, Linear(kHomeSeconds));
  HintController::HintDisable(hintToClick);
  gameManager->EnableParticle(other);
  gameManager->Sparkles().SetParent(*node().Parent()->Parent());
  Sounds().FinishParticlesSound(Sounds()._sadString);
  co_await Seconds(1);
  HandOver(*tube);
}

}  // namespace foot
