#include "general_hospital/arm/arm_steps.h"

#include "general_hospital/arm/arm_places.h"
#include "general_hospital/ear/ear_places.h"

#include "general_hospital/items_drag.h"
#include "general_hospital/keys.h"
#include "general_hospital/selection_manager.h"

namespace general_hospital {
namespace {

constexpr float kDrawStep = 0.009f;

// The syringe's places in the tray's frame, by boil: its nozzle, 50 above its middle, on the boil.
// Each drained boil sends it to wait just over its tray, which is back under it there, and then
// straight home, never aside on her arm or fingers.
// Over its slot, the nozzle within the rim and the pulled plunger above the screen's edge.
const Vec3 kOverTheTray{0, 80, 0};
Vec3 NeedleOn(int boil) {
  const Vec2 place = arm::OnTray(arm::kBoils[boil]) - Vec2{0, 50};
  return {place.x, place.y, 0};
}

// The number at the end of a name such as "Phora3", if it is one of `prefix` 1 to `count`.
std::optional<int> NumberOf(std::string_view name, std::string_view prefix, int count) {
  if (name.size() != prefix.size() + 1 || !name.starts_with(prefix)) return {};
  const int number = name.back() - '0';
  if (number < 1 || number > count) return {};
  return number;
}

}  // namespace

bool& InjectionCollision::FlagOf(int boil) {
  const std::array flags{&isPhora1, &isPhora2, &isPhora3, &isPhora4, &isPhora5};
  return *flags[boil - 1];
}

void InjectionCollision::OnTriggerBegin(Node& other) {
  const auto boil = NumberOf(other.name, "Phora", 5);
  if (!boil) return;
  sounds().InjectionInsertSound();
  SwitchOwnTrigger(false);
  Freeze();
  MoveTo(node(), NeedleOn(*boil - 1), Evenly(0.5f));
  StartRoutine(&InjectionCollision::HintDisable);
  isClicked = true;
  FlagOf(*boil) = true;
  --phoraCount;
}

Routine InjectionCollision::HintDisable() {
  for (const auto& hint : hints) hint->Require<Image>().SetEnabled(false);
  co_await Seconds(0.5f);
  hintToClick->SetActive(true);
}

void InjectionBackDrag::BeginDrag() {
  if (injectionBack->tag == shell::kNotMoveTag || imageToMove) return;
  ItemPos = injectionBack->LocalPosition();
  imageToMove = injectionBack;
}

bool InjectionBackDrag::Pull(Node& boil) {
  const Vec3 fill = dirt->LocalScale();
  dirt->SetLocalScale({fill.x, fill.y + kDrawStep, fill.z});
  injectionBack->SetLocalPosition(injectionBack->LocalPosition() - Vec3{0, 0.5f, 0});
  boil.SetLocalScale(boil.LocalScale() - Uniform(kDrawStep));
  sounds().InjectionSuckSound();
  if (dirt->LocalScale().y < 1) return false;
  injectionBack->tag = shell::kNotMoveTag;
  hintToClick->SetActive(false);
  return true;
}

void InjectionBackDrag::Drag() {
  InjectionCollision& syringe = *_InjectionCollision;
  if (injectionBack->tag == shell::kNotMoveTag || !imageToMove || !syringe.isClicked) return;
  int boil = 1;
  while (boil <= 5 && !syringe.FlagOf(boil)) ++boil;
  if (boil > 5 || !Pull(*phoras[boil - 1])) return;
  syringe.isClicked = false;
  syringe.FlagOf(boil) = false;
  // One boil fewer: she feels it, though more are left.
  if (syringe.phoraCount > 0) manager().onPieceDone.Raise();
  sidePosInjection = kOverTheTray;
  StartRoutine(&InjectionBackDrag::InjectionReset, sidePosInjection, phoras[boil - 1]);
}

void InjectionBackDrag::DragEarInjection() {
  EarInjectionCollision& syringe = *_EarInjectionCollision;
  if (injectionBack->tag == shell::kNotMoveTag || !imageToMove) return;
  // The second pimple is drawn first.
  bool& flag = syringe.pimple2 ? syringe.pimple2 : syringe.pimple1;
  if (!flag) return;
  const bool second = &flag == &syringe.pimple2;
  Ref<Node> boil = phoras[second ? 1 : 0];
  if (!Pull(*boil)) return;
  flag = false;
  syringe.resetting = true;
  if (HeadSurgeryGameManager::earPhoraCount < 2) manager().onPieceDone.Raise();
  // Into its tray, which is back under it there, its cup within the rim, and emptied there.
  sidePosInjection = kOverTheTray;
  StartRoutine(&InjectionBackDrag::EarInjectionReset, sidePosInjection, boil);
}

Routine InjectionBackDrag::InjectionReset(Vec3 side, Ref<Node> boil) {
  const bool last = _InjectionCollision->phoraCount <= 0;
  co_await ReturnSyringe(injection, injectionBack, dirt, boil, cup, side, manager(), last);
  if (!last) {
    // Back in its tray, it points at the next boil to drain, for there are more. Of the rings on,
    // the manager shows one; a drained boil's is gone with it.
    for (const auto& hint : _InjectionCollision->hints) hint->Require<Image>().SetEnabled(true);
    co_return;
  }
  phora->SetPosition(boil->Position());  // on the boil just drained
  Sparkle(*phora, {0, 0, -90});
  manager().ActiveArmTweezer();
}

Routine InjectionBackDrag::EarInjectionReset(Vec3 side, Ref<Node> boil) {
  const bool last = HeadSurgeryGameManager::earPhoraCount > 1;
  co_await ReturnSyringe(injection, injectionBack, dirt, boil, cup, side, manager(), last);
  _EarInjectionCollision->resetting = false;
  if (!last) co_return;
  phora->SetPosition(boil->Position());  // on the pimple just drained
  Sparkle(*phora, {0, 0, -90});
  manager().ActiveEarCottonBud();
}

void EarInjectionCollision::OnStart() {
  for (const auto& water : waters) water->Require<Image>().CrossFadeAlpha(0, 0.01f);
}

void EarInjectionCollision::OnTriggerBegin(Node& other) {
  // Each pimple counts once, and none while the syringe sits in one or is on its way back.
  if (other.tag != "Pimple" || pimple1 || pimple2 || resetting ||
      std::ranges::find(entered_, other.name) != entered_.end()) {
    return;
  }
  entered_.push_back(other.name);
  StopTweens(node(), TweenKind::Move);
  // The pimple's ring goes with it, so that no ring is left on the skin once it is drained.
  if (other.name == "InjectionInjury2") {
    node().SetLocalPosition(ear::AtWork(ear::kPimple2, {0, -50}));  // its nozzle on it
    pimple2 = true;
    hint2->SetActive(false);
  } else if (other.name == "InjectionInjury1") {
    node().SetLocalPosition(ear::AtWork(ear::kPimple1, {0, -50}));
    pimple1 = true;
    hint1->SetActive(false);
  }
  ++HeadSurgeryGameManager::earPhoraCount;
  sounds().InjectionInsertSound();
  Freeze();
  hint1->Require<Image>().SetEnabled(false);
  hint2->Require<Image>().SetEnabled(false);
  node().ChildAt(3).SetActive(true);
}

void ArmTweezerCollsion::OnTriggerBegin(Node& other) {
  const auto piece = NumberOf(other.name, "Steel", 5);
  if (!piece || HeadSurgeryGameManager::isCollide) return;
  if (!std::exchange(isTrayCome, true)) sideTray->Require<PositionTweener>().PlayForward();
  SelectionManager::characterNo == 1 ? sounds().GirlOuchSound() : sounds().PlierSound();
  HeadSurgeryGameManager::isCollide = true;
  HeadSurgeryGameManager::nailNo = *piece - 1;
  node().image().picture = closeTweezer;
  hints[*piece - 1]->Require<Image>().SetEnabled(false);
  other.SetActive(false);
}

void ArmSideTrayCollision::OnTriggerBegin(Node& other) {
  if (other.name != "ArmTweezer") return;
  const int k = HeadSurgeryGameManager::nailNo;
  if (k >= 0 && k < 5) {
    sounds().TrayCollisionSound();
    HeadSurgeryGameManager::nailNo = -1;
    HeadSurgeryGameManager::isCollide = false;
    other.image().picture = openTweezer;
    nails[k]->Require<Image>().SetEnabled(true);
    --nailCount;
    if (nailCount > 0) manager().onPieceDone.Raise();
    // Its thorn laid down, the tweezer leaves the hand for its slot.
    if (auto* drag = other.Get<ItemsDrag1>()) drag->EndDrag();
  }
  // Touched again after the last piece, it has nothing more to end.
  if (nailCount > 0 || std::exchange(emptied_, true)) return;
  CloseSideTray(node(), other);
  manager().ActiveFingerCotton();
  StartRoutine(&ArmSideTrayCollision::ParticleCoroutine);
}

Routine ArmSideTrayCollision::ParticleCoroutine() {
  co_await Seconds(1);
  Sparkle(*doneAt, {0, 0, -90});
}

void ArmCottonInjuryCollision::OnTriggerBegin(Node& other) {
  if (!NumberOf(other.name, "SteelInjury", 5) || done_) return;
  sounds().RubbingSound();
  if (!RubWound(*dirtyCotton, other, 0.05f, injuries)) return;
  done_ = true;
  LieInSlot();
  Sparkle(*injury, {0, 0, -90});
  manager().ActiveArmTissue();
}

void ArmTissueCollision::OnTriggerBegin(Node& other) {
  if (other.name != "Blood" || done_) return;
  sounds().RubbingSound();
  AddAlpha(other, -0.05f);
  AddAlpha(*dirtyTissue, 0.025f);
  // It shrinks into the cut as it fades, so that every wipe shows round the tissue.
  other.SetLocalScale(Uniform(0.45f + 0.55f * std::max(AlphaOf(other), 0.f)));
  if (AlphaOf(*blood) > 0) return;
  // The blood keeps its trigger, so the end is kept from coming again.
  done_ = true;
  Freeze();
  node().SetLocalPosition({0, 20, 0});
  node().SetLocalScale(Uniform(0.5f));
  Sparkle(other, {0, 0, -90});
  manager().ActiveArmPyodine();
}

void ArmAntisepticCollision::OnStart() {
  ointmentOnCut->Require<Image>().CrossFadeAlpha(0, 0.001f, Clock::Real);
}

void ArmAntisepticCollision::PyodineBeginDrag() {
  if (IsFrozen()) return;
  node().ChildAt(0).SetActive(false);
  cap->SetActive(true);
}

void ArmAntisepticCollision::PyodineEndDrag() {
  if (IsFrozen()) return;
  cap->SetActive(false);
  node().ChildAt(0).SetActive(true);
}

void ArmAntisepticCollision::OnTriggerBegin(Node& other) {
  if (other.name != "Cut" || IsFrozen()) return;
  manager().ShowHint(setting_.hint, false);
  Freeze();
  other.Require<Collider>().SetEnabled(false);
  MoveTo(node(), setting_.workPlace, Evenly(0.5f));
  RotateTo(node(), {0, 0, setting_.turn}, Evenly(0.5f));
  ointmentOnCut->SetParent(other);
  if (setting_.ointmentPlace) ointmentOnCut->SetLocalPosition(*setting_.ointmentPlace);
  StartRoutine(&ArmAntisepticCollision::OintmentAppear, Ref(other));
}

Routine ArmAntisepticCollision::OintmentAppear(Ref<Node> cut) {
  co_await Seconds(0.5f);
  sounds().OintmentSound();
  if (stream) {
    stream->SetActive(true);
  } else {
    antisepticLiquid->Play();
  }
  ointmentOnCut->Require<Image>().CrossFadeAlpha(1, 2.5f);
  co_await Seconds(2.5f);
  if (stream) stream->SetActive(false);
  co_await Seconds(1);
  ointmentOnCut->Require<Image>().CrossFadeAlpha(0, 1.5f);
  if (treatedLook) cut->image().picture = *treatedLook;
  node().SetLocalRotation({0, 0, 0});
  MoveTo(node(), {0, 34, 165}, Evenly(1));
  node().SetLocalScale(Uniform(0.5f));
  // Its cap, open while it poured, shuts as it comes home.
  cap->SetActive(false);
  node().ChildAt(0).SetActive(true);
  if (setting_.handsTheCutOver) {
    manager().ActiveTissueFinger(cut->Require<Collider>());
    Sparkle(*cut, {0, 0, -90});
    co_return;
  }
  cut->Require<Collider>().SetEnabled(true);
  Sparkle(*cut, {0, 0, -90});
  manager().ActiveArmBandage();
}

void armBandageCollision::OnTriggerBegin(Node& other) {
  if (other.name != "Cut" || node().tag == shell::kNotMoveTag) return;
  sounds().BandageSound();
  other.Require<Collider>().SetEnabled(false);
  Freeze();
  node().image().SetEnabled(false);
  MoveTo(node(), {-10, 3, 0}, Evenly(0.4f));
  ScaleTo(*bandage, {0.9f, arm::kWrapAcross, 0.9f},
          {.time = 1, .ease = Ease::OutBack, .local = true});
  Sparkle(other, {0, 0, -90});
  StartRoutine(&armBandageCollision::SurgeryComplete);
  manager().TrayAnim(38);
  MyUtils::SetBool(MyConstants_Genral::LEVEL_6_UNLOCK, true);
  onHealed.Raise();
}

}  // namespace general_hospital
