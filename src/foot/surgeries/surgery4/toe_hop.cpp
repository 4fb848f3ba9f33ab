#include "foot/surgeries/surgery4/toe_hop.h"

#include "foot/shell/sound_controller_foot.h"

namespace foot {

void ToeHop::OnEnable() {
  if (hopped_) return;
  hopped_ = true;
  toe->node().image().SetEnabled(false);
  toe->node().tag = shell::kNotMoveTag;
  StartRoutine(&ToeHop::Hop);
}

Routine ToeHop::Hop() {
  // The dish comes up with the tray first, in 0.4 s.
  co_await Seconds(0.4f);
  hopper->SetLocalPosition(onTheFoot);
  hopper->SetLocalRotation({0, 0, turnOnTheFoot});
  hopper->SetLocalScale({1, 1, 1});
  hopper->SetActive(true);
  foot->image().picture = footWithoutToe;
  foot->image().SetNativeSize();
  // Loose once its bandage is off: it wiggles where it is, and the patient watches, brave.
  Sounds().PullOutObjectsSound();
  for (const float wiggle : {12.f, -10.f, 8.f, 0.f}) {
    RotateTo(*hopper, {0, 0, turnOnTheFoot + wiggle}, {.time = 0.08f, .local = true});
    co_await Seconds(0.085f);
  }
  Node& parent = *hopper->Parent();
  const Vec3 inTheDish = parent.WorldToLocal(toe->node().LocalToWorld(Vec3{0, 0, 0}));
  // Straight up off the foot, clear of the next toe, then down in an arc onto the cushion, turning
  // to lie down only as it comes down.
  const Vec3 top{onTheFoot.x - 20, onTheFoot.y + 70, 0};
  MoveTo(*hopper, top, {.time = 0.3f, .ease = Ease::OutCubic, .local = true});
  StartRoutine(&ToeHop::PopThePlasterOn);
  co_await Seconds(0.3f);
  MoveTo(*hopper, inTheDish, {.time = 0.4f, .ease = Ease::InCubic, .local = true});
  RotateTo(*hopper, {0, 0, 90}, {.time = 0.4f, .local = true});
  // As large as the toe that waits in the dish looks, in the hopper's own frame, so that it does
  // not change size as the one takes the other's place.
  const auto across = [](const Node& node) {
    return glm::length(node.LocalToWorld(Vec3{1, 0, 0}) - node.LocalToWorld(Vec3{0, 0, 0}));
  };
  const float size = across(toe->node()) / across(parent);
  ScaleTo(*hopper, Vec3{size, size, 1}, {.time = 0.4f, .local = true});
  co_await Seconds(0.42f);
  hopper->SetActive(false);
  toe->node().image().SetEnabled(true);
  Sounds().PlateObjectsSound();
  if (face) face->SetMood(kit::Mood::Worried);
  StartRoutine(&ToeHop::Rest);
}

// As the toe lifts off, so that the end is never seen bare for long, nor its plaster there before
// it was put on: it swells on with a little spring and a puff of sparkles.
Routine ToeHop::PopThePlasterOn() {
  co_await Seconds(0.08f);
  if (!endPlaster) co_return;
  endPlaster->SetLocalScale({0.2f, 0.2f, 1});
  endPlaster->SetActive(true);
  ScaleTo(*endPlaster, {1, 1, 1}, {.time = 0.3f, .ease = Ease::OutBack, .local = true});
  if (plasterPop) plasterPop->Play();
  Sounds().FinishParticlesSound("");
}

// Resting on its soft cushion does it good: it twinkles, its tear dries and its face calms, though
// its crack stays until it is sewn.
Routine ToeHop::Rest() {
  if (twinkles) twinkles->Play();
  co_await Seconds(0.3f);
  if (restedLook) {
    restedLook->SetActive(true);
    restedLook->image().CrossFadeAlpha(0, 0);
    restedLook->image().CrossFadeAlpha(1, 0.5f);
  }
  co_await Seconds(0.55f);
  toe->node().image().picture = rested;
  if (restedLook) restedLook->SetActive(false);
  co_await Seconds(kRestSeconds - 0.85f);
  toe->node().tag = kUntagged;
  // Its place on the foot is ringed from the moment it may be taken.
  HintController::HintEnable(toe->hints);
}

void PlastersOff::PeelOff() {
  Node& dish = *node().Parent();
  node().SetLocalPosition(dish.WorldToLocal(join->LocalToWorld(Vec3{0, 0, 0})));
  node().SetLocalRotation({0, 0, 0});
  node().SetLocalScale({1, 1, 1});
  node().SetActive(true);
  if (endPlaster) endPlaster->SetActive(false);
  StartRoutine(&PlastersOff::Drop);
}

Routine PlastersOff::Drop() {
  // Peeled off the mended toe: a little lift and a turn where they lay, and they fade there.
  const Vec3 onTheFoot = node().LocalPosition();
  node().image().CrossFadeAlpha(1, 0);
  MoveTo(node(), {onTheFoot.x + 6, onTheFoot.y + 14, 0},
         {.time = kLift, .ease = Ease::OutCubic, .local = true});
  RotateTo(node(), {0, 0, 8}, {.time = kLift, .local = true});
  ScaleTo(node(), {1.08f, 1.08f, 1}, {.time = kLift, .local = true});
  co_await Seconds(kLift);
  node().image().CrossFadeAlpha(0, kFade);
  co_await Seconds(kFade);
  node().SetActive(false);
}

}  // namespace foot
