#include "general_hospital/lip/lip_steps.h"

#include "general_hospital/keys.h"
#include "general_hospital/lip/lip_places.h"

namespace general_hospital {
namespace {

constexpr float kRubStep = 0.05f;
constexpr float kDrawStep = 0.009f;

struct Boil {
  std::string_view name;
  bool LipInjectionCollision::*flag;
  int hint;  // in hintsOnPhoray
  Vec2 place;
  Vec3 parking;

  // In the tray's frame: the syringe's nozzle, 50 above its middle at full size and a little less
  // as it is let go of, on the boil's yellow head.
  Vec3 Needle() const {
    const Vec2 needle = lip::OnTray(place) - Vec2{0, 40};
    return {needle.x, needle.y, 0};
  }
};

// In the order the syringe tests them. Each parks its syringe just over the tray it goes back down
// into, off the lips and away from her eyes.
const Vec3 kOverTheTray{0, 115, 0};
const std::array<Boil, 3> kBoils{{
    {"Phora1", &LipInjectionCollision::isPhora1, 0, lip::kBoil1, kOverTheTray},
    {"Phora3", &LipInjectionCollision::isPhora3, 1, lip::kBoil3, kOverTheTray},
    {"Phora2", &LipInjectionCollision::isPhora2, 2, lip::kBoil2, kOverTheTray},
}};

// The spray works a hand's breadth below each sore and beside it, clear of her lips: on the side
// away from them, mirrored, where there is room, and otherwise under her lips' corner.
struct Blister {
  std::string_view name;
  Vec2 sore;
  int hint;
  bool mirrored;  // it sprays to the left

  Vec3 WorkPlace() const {
    const Vec2 work = lip::OnTray(sore) + Vec2{mirrored ? 81.f : -81.f, -115};
    return {work.x, work.y, 0};
  }
};

const std::array<Blister, 3> kBlisters{{
    {"Chala1", lip::kBoil1, 2, true},
    {"Chala2", lip::kBoil3, 3, true},
    {"Chala3", lip::kBoil2, 4, true},
}};

// The tube's nozzle on the cut, its body coming from her cheek as it is held, off her lips.
Vec3 TubeAtWork() {
  const Vec2 work = lip::OnTray(lip::kCut) + Vec2{-233, -134};
  return {work.x, work.y, 0};
}

}  // namespace

void LipCottonCollision::OnTriggerBegin(Node& other) {
  if (other.name != "RedBlood" || done_) return;
  AddAlpha(*Cotton, -kRubStep);
  AddAlpha(*blood, -kRubStep);
  sounds().RubbingSound();
  if (AlphaOf(*blood) > 0) return;
  // Both triggers stay on, so the end is kept from coming again.
  done_ = true;
  Freeze();
  MoveTo(node(), {0, 0, 0}, Evenly(0.5f));
  manager().ShowHint(0, false);
  manager().ActiveArmTissue();
  Sparkle(*blood, {0, 0, -90});
}

void LipTissueCollision::OnTriggerBegin(Node& other) {
  if (other.name != "DryBlood" || done_) return;
  AddAlpha(*tissue, -kRubStep);
  AddAlpha(*dryBlood, -kRubStep);
  sounds().RubbingSound();
  if (AlphaOf(*dryBlood) > 0) return;
  done_ = true;
  Freeze();
  node().SetLocalScale(Uniform(0.5f));
  MoveTo(node(), {0, 26, 0}, Evenly(0.25f));
  manager().ShowHint(1, false);
  Sparkle(*dryBlood, {0, 0, -90});
  manager().ActiveLipInjection();
}

void LipInjectionCollision::OnTriggerBegin(Node& other) {
  const auto boil = std::ranges::find(kBoils, other.name, &Boil::name);
  if (boil == kBoils.end()) return;
  this->*boil->flag = true;
  --phoraCount;
  Freeze();
  SwitchOwnTrigger(false);
  HintDisable();
  hintsOnPhoray[boil->hint]->SetActive(false);
  sounds().InjectionInsertSound();
  MoveTo(node(), boil->Needle(), Evenly(0.25f));
  node().ChildAt(3).SetActive(true);
}

void LipInjectionCollision::HintDisable() {
  for (const auto& hint : hintsOnPhoray) hint->Require<Image>().SetEnabled(false);
}

void LipInjectionBackDrag::InjBackBeginDrag() {
  if (injectionBack->tag == shell::kNotMoveTag || imageToMove) return;
  ItemPos = injectionBack->LocalPosition();
  imageToMove = injectionBack;
}

void LipInjectionBackDrag::InjBackDrag() {
  if (injectionBack->tag == shell::kNotMoveTag || !imageToMove) return;
  LipInjectionCollision& syringe = *_LipInjectionCollision;
  const std::array<std::pair<bool*, Ref<Node>>, 3> boils{
      {{&syringe.isPhora1, phora1}, {&syringe.isPhora2, phora2}, {&syringe.isPhora3, phora3}}};
  const auto drained = std::ranges::find_if(boils, [](const auto& boil) { return *boil.first; });
  if (drained == boils.end()) return;
  Node& boil = *drained->second;
  const Vec3 fill = dirt->LocalScale();
  dirt->SetLocalScale({fill.x, fill.y + kDrawStep, fill.z});
  injectionBack->SetLocalPosition(injectionBack->LocalPosition() - Vec3{0, 0.5f, 0});
  boil.SetLocalScale(boil.LocalScale() - Uniform(kDrawStep));
  sounds().InjectionSuckSound();
  if (dirt->LocalScale().y < 1) return;
  injectionBack->tag = shell::kNotMoveTag;
  hintToClick->SetActive(false);
  *drained->first = false;
  const int index = static_cast<int>(drained - boils.begin());
  sidePosInjection = std::array{kBoils[0], kBoils[2], kBoils[1]}[index].parking;
  StartRoutine(&LipInjectionBackDrag::InjectionReset, sidePosInjection, drained->second);
}

Routine LipInjectionBackDrag::InjectionReset(Vec3 position, Ref<Node> boil) {
  const bool last = _LipInjectionCollision->phoraCount <= 0;
  co_await ReturnSyringe(injection, injectionBack, dirt, boil, cup, position, manager(), last);
  if (!last) co_return;
  phora->SetPosition(boil->Position());  // on the boil just drained
  Sparkle(*phora, {0, 0, -90});
  manager().ActiveLipSpray();
  StartRoutine(&LipInjectionBackDrag::ActiveHints);
}

Routine LipInjectionBackDrag::ActiveHints() {
  co_await Seconds(1);
  for (const auto& hint : hintsOnPhoray) hint->SetActive(true);
}

void LipSprayCollision::OnTriggerBegin(Node& other) {
  const auto blister = std::ranges::find(kBlisters, other.name, &Blister::name);
  // Each sore once, and none while one is being sprayed.
  if (blister == kBlisters.end() || spraying_ ||
      std::ranges::find(sprayed_, other.name) != sprayed_.end()) {
    return;
  }
  spraying_ = true;
  sprayed_.push_back(other.name);
  Freeze();
  // Tipped back, so that its nozzle points up at the sore from where it works below it.
  constexpr float kTip = 35;
  node().SetLocalRotation({0, blister->mirrored ? 180.f : 0.f, kTip});
  MoveTo(node(), blister->WorkPlace(), Evenly(0.25f));
  StartRoutine(&LipSprayCollision::SprayAnim, Ref(other));
  ++chalayCount;
  for (const int hint : {2, 3, 4}) {
    if (hint == blister->hint) {
      manager().ShowHint(hint, false);
    } else {
      manager().hints[hint]->Require<Image>().SetEnabled(false);
    }
  }
}

Routine LipSprayCollision::SprayAnim(Ref<Node> blister) {
  co_await Seconds(0.5f);
  node().image().picture = closeSpray;
  sounds().SpraySound();
  sprayParticle->Play();
  co_await Seconds(0.5f);
  node().image().picture = openSpray;
  co_await Seconds(0.2f);
  blister->Require<Image>().CrossFadeAlpha(0, 1.5f);
  node().SetLocalScale(Uniform(0.5f));
  MoveTo(node(), {0, 39, 0}, Evenly(0.5f));
  Unfreeze();
  node().SetLocalRotation({0, 0, 0});
  spraying_ = false;
  if (chalayCount < 3) co_return;
  // Done: it may still be dragged until the hand-over takes it, but it sprays no more.
  spraying_ = true;
  phora->SetPosition(blister->Position());  // on the sore just sprayed
  Sparkle(*phora, {0, 0, -90});
  manager().ActiveLipTube();
}

void LipTubeCollision::OnTriggerBegin(Node& other) {
  if (other.tag != "Tube" || node().tag == shell::kNotMoveTag) return;
  Freeze();
  SwitchOwnTrigger(false);
  MoveTo(node(), TubeAtWork(), Evenly(0.25f));
  manager().ShowHint(5, false);
  StartRoutine(&LipTubeCollision::TubeAnim);
}

Routine LipTubeCollision::TubeAnim() {
  node().image().picture = squeezeTube;
  co_await Seconds(0.8f);
  node().image().picture = normalTube;
  sounds().TubeSound();
  ScaleTo(*paste, Uniform(1), Evenly(0.5f));
  co_await Seconds(1);
  // It soaks in slowly, and leaves its sheen on the cut.
  paste->Require<Image>().CrossFadeAlpha(0, 2.5f);
  if (soothedLook) cut->image().picture = *soothedLook;
  node().SetLocalScale(Uniform(0.5f));
  node().SetLocalRotation({0, 0, 0});
  MoveTo(node(), {0, 25, 0}, Evenly(0.5f));
  Sparkle(*cut, {0, 0, -90});
  manager().ActiveKneeStitch();
}

void LipNeedleCollision::OnTriggerBegin(Node& other) {
  if (other.name != "Cut" || stitchNo >= 3) return;
  stitches[stitchNo]->SetEnabled(true);
  sounds().StitchSound();
  if (++stitchNo < 3) return;
  Freeze();
  manager().ShowHint(6, false);
  if (mendedLook) other.image().picture = *mendedLook;
  other.Require<Collider>().SetEnabled(false);
  // Home, and the tray stays in view with the empty sheet in it while the popup opens.
  node().SetLocalScale(Uniform(1.2f));
  MoveTo(node(), {0, 0, 0}, Evenly(0.6f));
  Sparkle(other, {0, 0, -90});
  StartRoutine(&LipNeedleCollision::SurgeryComplete);
  MyUtils::SetBool(MyConstants_Genral::LEVEL_4_UNLOCK, true);
  onHealed.Raise();
}

}  // namespace general_hospital
