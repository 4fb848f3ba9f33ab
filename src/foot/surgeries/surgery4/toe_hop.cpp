#include "foot/surgeries/surgery4/toe_hop.h"

#include "foot/shell/sound_controller_foot.h"

namespace foot {
namespace {

// How far the toe rises out of the glow before it floats off, in its parent's frame.
const Vec3 kRiseBy{-8, 64, 0};

}  // namespace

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
  // A soft glow wells up round the sore toe, and the patient watches it in wonder.
  glow->SetLocalPosition(onTheFoot);
  glow->SetLocalScale({0.7f, 0.7f, 1});
  glow->SetActive(true);
  glow->image().CrossFadeAlpha(0, 0);
  glow->image().CrossFadeAlpha(1, kGlow);
  ScaleTo(*glow, {1, 1, 1}, {.time = kGlow, .ease = Ease::OutCubic, .local = true});
  if (face) face->React(kit::Mood::MouthOpen, 1.4f);
  Sounds().FinishParticlesSound("");
  co_await Seconds(kGlow);
  // In it the toe calms and is loose: it gives a happy little wiggle where it is.
  // As large as the foot draws it, whatever the frames between them.
  Node& parent = *hopper->Parent();
  const float own = Across(*foot) / Across(parent);
  hopper->SetLocalPosition(onTheFoot);
  hopper->SetLocalRotation({0, 0, turnOnTheFoot});
  hopper->SetLocalScale({own, own, 1});
  hopper->SetActive(true);
  foot->image().picture = footWithoutToe;
  foot->image().SetNativeSize();
  constexpr std::array kWiggles{7.f, -6.f, 0.f};
  for (const float wiggle : kWiggles) {
    RotateTo(*hopper, {0, 0, turnOnTheFoot + wiggle},
             {.time = kWiggle / kWiggles.size(), .ease = Ease::InOutSine, .local = true});
    co_await Seconds(kWiggle / kWiggles.size());
  }
  // It rises gently out of the glow, straightening up, clear of the next toe.
  Sounds().PullOutObjectsSound();
  MoveTo(*hopper, onTheFoot + kRiseBy, {.time = kRise, .ease = Ease::OutSine, .local = true});
  RotateTo(*hopper, {0, 0, turnOnTheFoot / 2}, {.time = kRise, .local = true});
  co_await Seconds(kRise);
  StartRoutine(&ToeHop::PutThePlasterOn);
  const Vec3 inTheDish = parent.WorldToLocal(toe->node().LocalToWorld(Vec3{0, 0, 0}));
  // Down to as large as the toe that waits in the dish looks, in the hopper's own frame, so that
  // it does not change size as the one takes the other's place.
  co_await Float(onTheFoot + kRiseBy, inTheDish, own, Across(toe->node()) / Across(parent));
  hopper->SetActive(false);
  toe->node().image().SetEnabled(true);
  Sounds().PlateObjectsSound();
  StartRoutine(&ToeHop::Rest);
}

// Down in a soft arc onto the cushion, at the size it has on the foot, shrinking to the dish's
// size and turning to lie down only as it settles there.
Routine ToeHop::Float(Vec3 from, Vec3 to, float own, float size) {
  const Vec3 bend{from.x + 0.6f * (to.x - from.x), from.y + 40, 0};
  const float turn = turnOnTheFoot / 2;
  constexpr float kSettles = 0.6f;  // the share of the way after which it settles
  for (float t = 0; t < kFloat; t += DeltaTime()) {
    const float along = Eased(Ease::InOutSine, t / kFloat);
    const float u = 1 - along;
    hopper->SetLocalPosition(u * u * from + 2 * u * along * bend + along * along * to);
    const float settling = std::clamp((along - kSettles) / (1 - kSettles), 0.f, 1.f);
    const float s = own + (size - own) * settling;
    hopper->SetLocalScale({s, s, 1});
    hopper->SetLocalRotation({0, 0, turn + (90 - turn) * settling});
    co_await NextFrame();
  }
  hopper->SetLocalPosition(to);
}

// Once the toe is away, the glow settles on the foot's clean end and a plaster forms in it with a
// puff of sparkles; then the glow fades.
Routine ToeHop::PutThePlasterOn() {
  MoveTo(*glow, onTheEnd, {.time = 0.25f, .ease = Ease::OutCubic, .local = true});
  ScaleTo(*glow, {0.8f, 0.8f, 1}, {.time = 0.25f, .local = true});
  co_await Seconds(0.2f);
  if (endPlaster) {
    endPlaster->SetLocalScale({0.3f, 0.3f, 1});
    endPlaster->SetActive(true);
    endPlaster->image().CrossFadeAlpha(0, 0);
    endPlaster->image().CrossFadeAlpha(1, 0.2f);
    ScaleTo(*endPlaster, {1, 1, 1}, {.time = 0.4f, .ease = Ease::OutBack, .local = true});
    if (plasterPop) plasterPop->Play();
  }
  co_await Seconds(0.3f);
  glow->image().CrossFadeAlpha(0, 0.5f);
  co_await Seconds(0.5f);
  glow->SetActive(false);
}

// Resting on its soft cushion does it good: it twinkles there until it may be taken.
Routine ToeHop::Rest() {
  if (twinkles) twinkles->Play();
  co_await Seconds(kRestSeconds);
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
  // Peeled off the mended toe: it turns up at a corner, then floats off past the toe's outer side,
  // a little up and away from the sole, fading as it goes.
  const Vec3 onTheFoot = node().LocalPosition();
  node().image().CrossFadeAlpha(1, 0);
  node().image().CrossFadeAlpha(0, kLift + kFade);
  MoveTo(node(), {onTheFoot.x - 8, onTheFoot.y + 16, 0},
         {.time = kLift, .ease = Ease::OutCubic, .local = true});
  RotateTo(node(), {0, 0, 14}, {.time = kLift, .local = true});
  ScaleTo(node(), {1.06f, 1.06f, 1}, {.time = kLift, .local = true});
  co_await Seconds(kLift);
  MoveTo(node(), {onTheFoot.x - 110, onTheFoot.y + 30, 0},
         {.time = kFade, .ease = Ease::InOutSine, .local = true});
  RotateTo(node(), {0, 0, 30}, {.time = kFade, .local = true});
  co_await Seconds(kFade);
  node().SetActive(false);
}

}  // namespace foot
