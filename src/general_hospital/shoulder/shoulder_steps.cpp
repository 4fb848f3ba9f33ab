#include "general_hospital/shoulder/shoulder_steps.h"

#include <cmath>

#include "general_hospital/keys.h"

namespace general_hospital {
namespace {

constexpr float kRubStep = 0.05f;
constexpr int kSqueezes = 5;
// Degrees the iodine bottle turns to pour: clockwise, mirrored, so that it tips over her shoulder
// from the left, clear of her hair, its cap's lid on top.
constexpr float kPourTip = -125;

void FadeOut(std::string_view name) {
  if (Node* node = FindNode(name)) node->Require<Image>().CrossFadeAlpha(0, 0.01f);
}

}  // namespace

void ZitCollision::OnStart() {
  for (const std::string_view name : {"Gel", "Gel1", "LiquidOnCut"}) FadeOut(name);
}

void ZitCollision::OnTriggerBegin(Node& other) {
  if (done_) return;
  const auto squeeze = [&](int& count, Ref<Node> zit, int hint, Ref<Node> splash,
                           Ref<Node> liquid) {
    sounds().RubbingSound();
    if (++count < kSqueezes) return;
    zit->SetActive(false);
    manager().hints[hint]->Require<Image>().SetEnabled(false);
    StartRoutine(&ZitCollision::WoundSplashAnim, splash, liquid);
  };
  if (other.name == "BigZit") squeeze(bigZitCount, bigZit, 0, splash1, liquid1);
  if (other.name == "SmallZit") squeeze(smallZitCount, smallZit, 1, splash2, liquid2);
  if (smallZit->IsActive() || bigZit->IsActive()) return;
  // Its trigger stays on, so the end is kept from coming twice.
  done_ = true;
  Freeze();
  node().SetLocalScale(Uniform(0.5f));
  MoveTo(node(), {0, 70, 0}, Evenly(0.7f));
  manager().ActiveShoulderTissue();
  StartRoutine(&ZitCollision::ParticleEnable, Chalay);
}

Routine ZitCollision::WoundSplashAnim(Ref<Node> splash, Ref<Node> liquid) {
  sounds().PuchukSound();
  ScaleTo(*splash, Uniform(1), Evenly(0.5f));
  co_await Seconds(0.5f);
  splash->SetActive(false);
  liquid->SetActive(true);
}

Routine ZitCollision::ParticleEnable(Ref<Node> place) {
  PlaceSparkle(*place, {0, 0, -90});
  co_await Seconds(0.6f);
  sounds().FinishParticleSound();
  particle->Play();
}

Routine ShoulderStep::TimedSparkle() {
  co_await Seconds(0.6f);
  Step::ParticleEnable();
}

Routine ShoulderStep::TimedSparkleUnder(Ref<Node> place) {
  PlaceSparkle(*place, {0, 0, -90});
  co_await TimedSparkle();
}

void ShoulderTissueCollision::OnTriggerBegin(Node& other) {
  if (done_) return;
  const Ref<Node> liquid = other.name == "Liquid1"   ? liquid1
                           : other.name == "Liquid2" ? liquid2
                                                     : Ref<Node>{};
  if (liquid) {
    wiping_ = liquid;
    AddAlpha(*liquid, -kRubStep);
    AddAlpha(*dirtyTissue, kRubStep);
    sounds().RubbingSound();
  }
  if (AlphaOf(*liquid1) > -0.1f || AlphaOf(*liquid2) > -0.1f) return;
  done_ = true;
  Freeze();
  node().SetLocalScale(Uniform(0.5f));
  MoveTo(node(), {0, 30, 0}, Evenly(0.5f));
  StartRoutine(&ShoulderTissueCollision::TimedSparkle);
  manager().ActiveShoulderTube();
}

// A spot's ring goes once its bead is as good as gone, so that it never stays on a wiped spot
// while the tissue works on the other.
void ShoulderTissueCollision::OnUpdate() {
  constexpr float kAsGoodAsGone = 0.2f;
  const bool gone1 = AlphaOf(*liquid1) <= kAsGoodAsGone;
  const bool gone2 = AlphaOf(*liquid2) <= kAsGoodAsGone;
  Image& ring1 = manager().hints[0]->Require<Image>();
  Image& ring2 = manager().hints[1]->Require<Image>();
  if (gone1) ring1.SetEnabled(false);
  if (gone2) ring2.SetEnabled(false);
  // While the tissue wipes one spot, the ring is on that one, and then on the other.
  const auto* drag = node().Get<shell::DragTool>();
  if (done_ || !wiping_ || !drag || !drag->IsHeld()) return;
  const bool onFirst = wiping_ == liquid1 ? !gone1 : gone2;
  ring1.SetEnabled(!gone1 && onFirst);
  ring2.SetEnabled(!gone2 && !onFirst);
}

void ShoulderTubeCollision::OnTriggerBegin(Node& other) {
  if (done_) return;
  const bool big = other.name == "ChalaBig";
  // Each spot once.
  if ((big || other.name == "ChalaSmall") &&
      std::ranges::find(gelled_, other.name) == gelled_.end()) {
    gelled_.push_back(other.name);
    ++gelCount;
    sounds().TubeSound();
    Ref<Node> gel = big ? gel1 : gel2;
    gel->Require<Image>().CrossFadeAlpha(1, 0.08f);  // at once under the nozzle
    other.Require<Image>().picture = soothedSpot;
    manager().hints[big ? 0 : 1]->Require<Image>().SetEnabled(false);
    StartRoutine(&ShoulderTubeCollision::GelDisappear, gel);
  }
  if (gelCount < 2) return;
  done_ = true;
  Freeze();
  node().SetLocalScale(Uniform(0.5f));
  MoveTo(node(), {0, 40, 0}, Evenly(0.5f));
  StartRoutine(&ShoulderTubeCollision::TimedSparkle);
  manager().ActiveShoulderIce();
}

Routine ShoulderTubeCollision::GelDisappear(Ref<Node> gel) {
  co_await Seconds(1);
  gel->Require<Image>().CrossFadeAlpha(0, 1);
}

void ShoulderIceCollision::OnTriggerBegin(Node& other) {
  if (other.name != "RedInjury" || done_) return;
  AddAlpha(*redness, -kRubStep);
  if (AlphaOf(*redness) > 0) return;
  done_ = true;
  manager().ShowHint(2, false);
  Freeze();
  node().SetLocalScale(Uniform(0.5f));
  SwitchOwnTrigger(false);
  MoveTo(node(), {0, 30, 0}, Evenly(0.5f));
  StartRoutine(&ShoulderIceCollision::TimedSparkleUnder, Ref(other));
  manager().ActiveShoulderPyodine();
}

void ShoulderAntisepticCollision::OnStart() { FadeOut("LiquidOnCut"); }

void ShoulderAntisepticCollision::Dragged() {
  capOnTray->SetActive(true);
  node().ChildAt(0).SetActive(false);
}

void ShoulderAntisepticCollision::Released() {
  if (node().tag != shell::kNotMoveTag) StartRoutine(&ShoulderAntisepticCollision::CapDeactive);
}

Routine ShoulderAntisepticCollision::CapDeactive() {
  co_await Seconds(0.5f);
  capOnTray->SetActive(false);
  node().ChildAt(0).SetActive(true);
}

void ShoulderAntisepticCollision::OnTriggerBegin(Node& other) {
  if (other.tag != "Chalay" || node().tag == shell::kNotMoveTag) return;
  // Tipped over from her shoulder, its mouth just above the wound's middle. The drops fall from a
  // frame kept upright (in the mirrored bottle, turned as it is), so that they fall straight down.
  SettleAt({-167, 775, 0}, kPourTip);
  // It tips as it goes there, and pours only once it is over the wound.
  node().SetLocalRotation({0, 0, 0});
  RotateTo(node(), {0, 0, kPourTip}, Evenly(0.9f));
  const Vec3 held = node().LocalScale();
  node().SetLocalScale({-std::abs(held.x), held.y, held.z});
  liquidParticle->node().SetLocalRotation({0, 0, kPourTip});
  manager().ShowHint(3, false);
  StartRoutine(&ShoulderAntisepticCollision::AntisepticParticlesEnable);
}

Routine ShoulderAntisepticCollision::AntisepticParticlesEnable() {
  co_await Seconds(1);
  sounds().OintmentSound();
  liquidParticle->Play();
  co_await Seconds(0.5f);
  LiquidOnCut->Require<Image>().CrossFadeAlpha(1, 1);
  co_await Seconds(1.8f);
  if (wound && treatedLook) wound->image().picture = *treatedLook;
  node().SetLocalRotation({0, 0, 0});
  liquidParticle->node().SetLocalRotation({0, 0, 0});
  node().SetLocalScale(Uniform(0.5f));
  MoveTo(node(), {0, 25, 0}, Evenly(0.6f));
  co_await Seconds(0.5f);
  ParticleEnable();
  // Its cap, open while it poured, shuts as it comes home.
  capOnTray->SetActive(false);
  node().ChildAt(0).SetActive(true);
  manager().ActiveShoulderTissue1();
}

void TissueAntisepticCollsion::OnTriggerBegin(Node& other) {
  if (other.name != "LiquidOnCut" || done_) return;
  AddAlpha(*liquidOnCut, -kRubStep);
  SetAlpha(*veins, AlphaOf(*liquidOnCut) - kRubStep);
  AddAlpha(*dirtyTissue, kRubStep);
  sounds().RubbingSound();
  if (AlphaOf(*liquidOnCut) > 0) return;
  done_ = true;
  Freeze();
  node().SetLocalScale(Uniform(0.5f));
  MoveTo(node(), {0, 30, 0}, Evenly(0.5f));
  manager().ShowHint(2, false);
  StartRoutine(&TissueAntisepticCollsion::TimedSparkleUnder, Ref(other));
  manager().ActiveShoulderSpray();
}

void ShoulderSprayCollision::OnTriggerBegin(Node& other) {
  if (other.tag != "Chalay" || node().tag == shell::kNotMoveTag) return;
  // Upright beside her spine, its nozzle level with the wound and far enough from it that its mist
  // is seen to fan out onto it.
  SettleAt({45, 578, 0}, 0);
  manager().ShowHint(3, false);
  StartRoutine(&ShoulderSprayCollision::ActiveParticle, Ref(other));
}

Routine ShoulderSprayCollision::ActiveParticle(Ref<Node> wound) {
  // Named, not a temporary within the awaited call, which GCC 12 destroys twice.
  const std::function<void(int)> healsALittle = [this, wound](int puff) {
    if (wound && puff < static_cast<int>(puffLooks.size())) {
      wound->image().picture = puffLooks[puff];
    }
  };
  co_await SprayThreeTimes(spraySprites, healsALittle);
  // Home at once, so that it is not left moving alone on her mended back.
  MoveTo(node(), {0, 35, 0}, Evenly(0.35f));
  Sparkle(*wound, {0, 0, -90});
  StartRoutine(&ShoulderSprayCollision::SurgeryComplete);
  manager().TrayAnim(3);
  MyUtils::SetBool(MyConstants_Genral::LEVEL_5_UNLOCK, true);
  onHealed.Raise();
}

}  // namespace general_hospital
