#include "foot/surgeries/surgery1/plier_script.h"

#include "foot/shell/sound_controller_foot.h"
#include "foot/surgeries/common/kidney_dish.h"

namespace foot {

namespace {

// On the dish, below the thorn, the pin and the glass already in it.
const Vec3 kScrewInTheDish{6, -34, 0};
const Vec3 kJaws{-108, -80, 0};
constexpr float kCarrySeconds = 0.5f;
// As far as the pictures of the pulls draw the skin lower each time.
constexpr float kPullRise = 30;

}  // namespace

PlierScript::PlierScript() { FinalPos = {1, 6, 0}; }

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
  // Each pull lifts the plier, and the screw in its jaws, a good way out of the sole, with a
  // twist of the wrist.
  if (count > 0) {
    MoveTo(node(), node().LocalPosition() + Vec3{0, kPullRise, 0},
           {.time = 0.2f, .ease = Ease::OutBack, .local = true});
  }
  image().picture = screwSprite.at(count);
  image().SetNativeSize();
  RotateTo(node(), {0, 0, -10}, {.time = 0.1f, .local = true});
  Sounds().TapAndNailOutSound();
  Wince();
  if (cameraShake) cameraShake->PlayTween();
  co_await Seconds(0.1f);
  RotateTo(node(), {0, 0, 0}, {.time = 0.2f, .ease = Ease::OutBack, .local = true});
  co_await Seconds(0.9f);
  clickEnable = true;
  ++count;
  if (count > 3 && !finishing_) {
    finishing_ = true;
    StartRoutine(&PlierScript::FinishTool, coll);
    clickEnable = false;
  }
}

Vec3 PlierScript::JawsOver(Vec3 spot) {
  const Vec3 jaws = node().LocalToWorld(kJaws) - node().Position();
  return plate->LocalToWorld(spot) - jaws;
}

// The screw goes where the splinters went: the kidney dish slides in beside the basin, the plier
// carries the screw over to it in its jaws and lets it drop in, and goes home empty.
Routine PlierScript::FinishTool(Ref<Node> other) {
  co_await Seconds(0.5f);
  HintController::HintDisable(hintToClick);
  gameManager->EnableParticle(other);
  gameManager->Sparkles().SetParent(*node().Parent()->Parent());
  Sounds().FinishParticlesSound(Sounds()._sadString);
  auto& slide = plate->Require<DishSlide>();
  slide.PlayForward();
  co_await Seconds(slide.options.time);
  MoveTo(node(), JawsOver(kScrewInTheDish + Vec3{0, 50, 0}),
         {.time = kCarrySeconds, .ease = Ease::InOutSine});
  co_await Seconds(kCarrySeconds);
  // Out of the screw's frame before the screw lies down small in the dish.
  node().SetParent(*tray);
  Node& screw = *other;
  screw.SetParent(*plate);
  screw.SetLocalPosition(kScrewInTheDish);
  screw.SetLocalRotation({0, 0, 70});
  screw.SetLocalScale({0.55f, 0.55f, 1});
  screw.image().picture = screwLoose;
  screw.image().SetNativeSize();
  screw.image().SetEnabled(true);
  image().picture = pliers[1];
  image().SetNativeSize();
  Sounds().PlateObjectsSound();
  co_await Seconds(0.2f);
  MoveTo(node(), FinalPos, Linear(kHomeSeconds));
  RotateTo(node(), {0, 0, 0}, Linear(kHomeSeconds));
  co_await Seconds(kHomeSeconds + 0.2f);
  slide.PlayReverse();
  co_await Seconds(slide.options.time);
  HandOver(*tube);
}

}  // namespace foot
