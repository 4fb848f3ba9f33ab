#include "general_hospital/finger/finger_steps.h"

#include "general_hospital/items_drag.h"
#include "general_hospital/keys.h"
#include "general_hospital/selection_manager.h"

namespace general_hospital {
namespace {

constexpr float kRubStep = 0.05f;

// The piece's number less one, for "Steel1" to "Steel7".
std::optional<int> PieceOf(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + 1 || !name.starts_with(prefix)) return {};
  const int k = name.back() - '1';
  if (k < 0 || k >= 7) return {};
  return k;
}

// A rub of the cotton on a prick: its sore glow fades, and its dot winces and grows smaller with
// it, while the prick keeps its place and its size, and so does the ring on it. Whether all seven
// are clean.
bool RubPrick(Node& dirtOnCotton, Node& prick, std::span<const Ref<Node>> pricks) {
  AddAlpha(dirtOnCotton, 0.007f);
  AddAlpha(prick, -kRubStep);
  if (prick.ChildCount() > 0) {
    Node& dot = prick.ChildAt(0);
    StopTweens(dot, TweenKind::Scale);
    dot.SetLocalScale(Uniform(0.4f + 0.6f * std::max(AlphaOf(prick), 0.f)));
    PunchScale(dot, Uniform(-0.2f), {.time = 0.25f});
  }
  if (AlphaOf(prick) <= 0) prick.SetActive(false);
  return std::ranges::none_of(pricks, [](const Ref<Node>& each) { return AlphaOf(*each) > 0; });
}

}  // namespace

void FingerCottonCollision::OnTriggerBegin(Node& other) {
  if (other.name != "Blood") return;
  sounds().RubbingSound();
  AddAlpha(other, -kRubStep);
  AddAlpha(*dirtyCotton, kRubStep);
  if (AlphaOf(*dirtyCotton) < 1) return;
  SwitchOwnTrigger(false);
  LieInSlot();
  manager().ActivePyodine();
  Sparkle(other, {0, 0, -90});
}

void FingerTissueCollision::OnTriggerBegin(Node& other) {
  if ((other.name != "BloodDirt" && other.name != "Swelling") || done_) return;
  sounds().RubbingSound();
  AddAlpha(other, -kRubStep);
  const float left = std::max(AlphaOf(other), 0.f);
  if (other.name == "Swelling") {
    // Its flush fades, and the puffed finger under it goes down a look at a time, never faded, so
    // that only one outline is ever seen; the last look is the finger as it is.
    const int look = std::clamp(static_cast<int>((1 - left) * 5), 0, 4);
    if (puff) puff->image().picture = swellingLooks[look];
  } else {
    other.SetLocalScale(Uniform(0.5f + 0.5f * left));  // the clot dries up smaller
  }
  AddAlpha(*dirtyTissue, 0.025f);
  if (AlphaOf(*swelling) > 0 || AlphaOf(*clotBlood) > 0) return;
  // Both stay touchable, so the end is kept from coming again.
  done_ = true;
  Freeze();
  node().SetLocalPosition({0, 20, 0});
  node().SetLocalScale(Uniform(0.5f));
  manager().ActiveFingerTweezer();
  Sparkle(other, {0, 0, -90});
}

void FingerTweezerCollision::OnTriggerBegin(Node& other) {
  const auto k = PieceOf(other.name, "Steel");
  if (!k || HeadSurgeryGameManager::isCollide) return;
  auto& slide = sideTray->Require<PositionTweener>();
  if (!std::exchange(oneTimeTrayCome, true)) slide.PlayForward();
  if (*k > 0) slide.PlayForward();
  SelectionManager::characterNo == 1 ? sounds().GirlOuchSound() : sounds().PlierSound();
  HeadSurgeryGameManager::isCollide = true;
  HeadSurgeryGameManager::nailNo = *k;
  --nailCount;
  node().image().picture = closeTweezer;
  pointers[*k]->Require<Image>().SetEnabled(false);
  other.SetActive(false);
}

void FingerSideTrayCollision::OnTriggerBegin(Node& other) {
  if (other.name != "FingerTweezer") return;
  const int k = HeadSurgeryGameManager::nailNo;
  if (k >= 0 && k < 7) {
    sounds().TrayCollisionSound();
    HeadSurgeryGameManager::isCollide = false;
    nails[k]->SetActive(true);
    other.image().picture = openTweezer;
    // Its splinter laid down, the tweezer leaves the hand for its slot.
    if (auto* drag = other.Get<ItemsDrag1>()) drag->EndDrag();
  }
  if (_FingerTweezerCollision->nailCount > 0 || std::exchange(emptied_, true)) return;
  // The rings go back on the pricks the splinters left, to light while the cotton is held, so that
  // it cleans them one by one.
  for (const Ref<Node>& ring : _FingerTweezerCollision->pointers) {
    if (!ring) continue;
    ring->SetActive(true);
    ring->Require<Image>().SetEnabled(false);
  }
  CloseSideTray(node(), other);
  manager().ActiveFingerCotton();
  StartRoutine(&FingerSideTrayCollision::ParticleActive);
}

Routine FingerSideTrayCollision::ParticleActive() {
  co_await Seconds(1.5f);
  Sparkle(node(), {0, 528, -90});
  // Done with, it goes off the way it came, with every splinter in it, and leaves the hand clear.
  co_await Seconds(0.6f);
  MoveTo(node(), leavesTo, {.time = 0.5f, .ease = Ease::InCubic, .local = true});
}

void FingerCottonInjruyCollision::OnTriggerBegin(Node& other) {
  if (!PieceOf(other.name, "SteelInjury") || done_) return;
  sounds().RubbingSound();
  if (!RubPrick(*dirtyCotton, other, injuries)) return;
  done_ = true;
  LieInSlot();
  manager().ActiveFingerBandage();
  Sparkle(*steels, {0, 0, -90});
}

void FingerBandageCollision::OnTriggerBegin(Node& other) {
  if (other.name != "Cut" || node().tag == shell::kNotMoveTag) return;
  sounds().BandageSound();
  other.Require<Collider>().SetEnabled(false);
  Freeze();
  node().image().SetEnabled(false);
  ScaleTo(*bandage, Uniform(1), {.time = 1, .ease = Ease::OutBack, .local = true});
  manager().TrayAnim(25);
  StartRoutine(&FingerBandageCollision::ParticleActive);
  MyUtils::SetBool(MyConstants_Genral::LEVEL_7_UNLOCK, true);
  onHealed.Raise();
}

Routine FingerBandageCollision::ParticleActive() {
  co_await Seconds(1);
  Sparkle(*cut, {0, 0, -90});
  co_await SurgeryComplete();
}

}  // namespace general_hospital
