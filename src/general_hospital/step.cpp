#include "general_hospital/step.h"

#include <numbers>

#include "services/gameplay_ads.h"
#include "shell/popups/level_complete_popup.h"

namespace general_hospital {

float AlphaOf(const Node& node) { return const_cast<Node&>(node).Require<Image>().color.a; }

void SetAlpha(Node& node, float alpha) { node.Require<Image>().color = Color{1, 1, 1, alpha}; }

void AddAlpha(Node& node, float change) { SetAlpha(node, AlphaOf(node) + change); }

void PusCup::OnLateUpdate() {
  // While the tray comes back unseen under the picture of it, the cup waits too.
  const auto* group = node().Parent() ? node().Parent()->Get<CanvasGroup>() : nullptr;
  const bool shown = syringe && syringe->IsActive() && (!group || group->alpha > 0.5f);
  // It is set down beside the tray once its tile is there, not there at once.
  if (shown && !node().image().IsEnabled()) {
    node().SetLocalScale(Uniform(0.2f));
    ScaleTo(node(), Uniform(1), {.time = 0.3f, .ease = Ease::OutBack, .local = true});
  }
  node().image().SetEnabled(shown);
  pool->image().SetEnabled(shown && squirts > 0);
}

Routine ReturnSyringe(Ref<Node> syringe, Ref<Node> plunger, Ref<Node> fill, Ref<Node> boil,
                      Ref<Node> cup, Vec3 side, HeadSurgeryGameManager& manager, bool last) {
  // Where it parks right over its slot, it goes straight home once emptied. After the last boil
  // too, for its tray leaves with it.
  const bool overItsSlot = std::abs(side.x) <= 150;
  if (overItsSlot) manager.ShowTray(true);
  // Tipped anticlockwise, its nozzle pointing down and left, over the cup's mouth, so that the
  // squirt from its nozzle lands in it.
  constexpr float kTip = 135;
  constexpr float kNozzle = 50, kSquirt = 34;  // from its middle, and beyond the nozzle
  const float turn = kTip * std::numbers::pi_v<float> / 180;
  const float reach = (kNozzle + kSquirt) * syringe->LocalScale().y;
  const Vec3 mouth = cup->LocalPosition() + Vec3{PusCup::kMouth.x, PusCup::kMouth.y, 0};
  const Vec3 over = mouth - Vec3{-reach * std::sin(turn), reach * std::cos(turn), 0};
  // Over the cup upright, and only there tipped, so that it is seen to tip its nozzle into it.
  MoveTo(*syringe, over, {.time = 0.3f, .ease = Ease::InOutSine, .local = true});
  co_await Seconds(0.3f);
  RotateTo(*syringe, {0, 0, kTip}, {.time = 0.25f, .ease = Ease::InOutSine, .local = true});
  co_await Seconds(0.3f);
  // The plunger pushed home squirts what it drew into the cup, whose pool grows.
  Node& squirt = *syringe->Descendant("Squirt");
  squirt.image().SetEnabled(true);
  PunchScale(squirt, {0.15f, 0.25f, 0}, {.time = 0.6f});
  constexpr float kPush = 0.6f;
  MoveTo(*plunger, {0, -40, 0}, Evenly(kPush));
  ScaleTo(*fill, {1, 0, 1}, Evenly(kPush));
  auto& inCup = cup->Require<PusCup>();
  ++inCup.squirts;
  ScaleTo(*inCup.pool, Uniform(std::min(1.f, 0.5f + 0.2f * static_cast<float>(inCup.squirts))),
          Evenly(kPush));
  co_await Seconds(kPush);
  squirt.image().SetEnabled(false);
  boil->Require<Collider>().SetEnabled(false);
  RotateTo(*syringe, {0, 0, 0}, Evenly(0.3f));
  if (!last || overItsSlot) {
    MoveTo(*syringe, {overItsSlot ? 0 : side.x, 50, 0}, Evenly(0.4f));
  } else {
    MoveTo(*syringe, side, Evenly(0.4f));
  }
  syringe->Require<ScaleTweener>().SetEnabled(true);
  syringe->tag = kUntagged;
  plunger->tag = kUntagged;
  co_await Seconds(0.5f);
  if (last) co_return;
  // Its tile is there as it slides into it, and stays while the player has it again.
  const auto* drag = syringe->Get<shell::DragTool>();
  if (!drag || !drag->IsHeld()) manager.ShowTray(true);
  syringe->SetLocalScale(Uniform(0.8f));
  MoveTo(*syringe, {0, 50, 0}, Evenly(0.5f));
  syringe->Require<Collider>().SetEnabled(true);
}

bool RubWound(Node& dirtOnTool, Node& wound, float step, std::span<const Ref<Node>> wounds) {
  AddAlpha(dirtOnTool, 0.007f);
  AddAlpha(wound, -step);
  // It shrinks as it fades, and its dot, which stays bright, winces, so that every rub shows.
  wound.SetLocalScale(Uniform(0.3f + 0.7f * std::max(AlphaOf(wound), 0.f)));
  if (wound.ChildCount() > 0) {
    Node& dot = wound.ChildAt(0);
    StopTweens(dot, TweenKind::Scale);
    dot.SetLocalScale(Uniform(1));
    PunchScale(dot, Uniform(-0.3f), {.time = 0.25f});
  }
  if (AlphaOf(wound) <= 0) wound.SetActive(false);
  return std::ranges::none_of(wounds, [](const Ref<Node>& each) { return AlphaOf(*each) > 0; });
}

void CloseSideTray(Node& tray, Node& tweezer) {
  tray.Require<PositionTweener>().PlayReverse();
  tweezer.SetLocalScale(Uniform(0.5f));
  tweezer.SetLocalPosition({0, 0, 0});
  tweezer.tag = shell::kNotMoveTag;
}

void Step::OnCreate() {
  if (!_HeadSurgeryGameManager) _HeadSurgeryGameManager = Find<HeadSurgeryGameManager>();
  if (!_SoundController) _SoundController = Find<SoundController>();
}

void Step::Sparkle(Node& place, Vec3 at) {
  PlaceSparkle(place, at);
  ParticleEnable();
}

void Step::PlaceSparkle(Node& place, Vec3 at) {
  const Vec3 spot = place.LocalToWorld({at.x, at.y, 0});
  particle->node().SetPosition(spot);
}

void Step::ParticleEnable() {
  sounds().FinishParticleSound();
  particle->Play();
}

Routine FinalStep::SurgeryComplete() {
  co_await Seconds(1.5f);
  completePopup->ShowLevelCompletePopup();
  sounds().GoodJobSound();
  services::ShowTopBanner();
  co_await Seconds(0.8f);
  sign->SetActive(true);
  sign->Require<PositionTweener>().PlayForward();
  co_await Seconds(0.8f);
  StampAnim();
  for (const auto& burst : {completeParticle1, completeParticle2, completeParticle3}) {
    co_await Seconds(0.1f);
    burst->Play();
  }
}

void FinalStep::StampAnim() { (RandomInt(0, 2) == 0 ? stamp1 : stamp2)->SetActive(true); }

Routine Step::SprayThreeTimes(std::array<Picture, 2> sprites, std::function<void(int)> puffLanded) {
  co_await Seconds(1.5f);
  Image& image = node().image();
  for (int pulse = 0; pulse < 3; ++pulse) {
    if (pulse > 0) co_await Seconds(1);
    image.picture = sprites[1];
    sounds().SpraySound();
    node().ChildAt(0).Require<Particles>().Play();
    co_await Seconds(0.4f);
    if (puffLanded) puffLanded(pulse);
    co_await Seconds(0.6f);
    image.picture = sprites[0];
  }
  Unfreeze();
  node().SetLocalRotation({0, 0, 0});
  MoveTo(node(), {0, 47, 0}, Evenly(0.8f));
  node().SetLocalScale(Uniform(0.5f));
}

}  // namespace general_hospital
