#include "general_hospital/eye/eye_steps.h"

#include "general_hospital/items_drag.h"
#include "general_hospital/keys.h"
#include "general_hospital/selection_manager.h"

namespace general_hospital {
namespace {

constexpr float kRubStep = 0.05f;
constexpr float kBurnStep = 0.005f;
constexpr std::array<std::string_view, 3> kPieces{"dirt1", "greenDirt", "pin"};

void PlayPickSound(SoundController& sounds) {
  SelectionManager::characterNo == 1 ? sounds.GirlOuchSound() : sounds.PlierSound();
}

}  // namespace

void TissueCollisionEye::OnTriggerBegin(Node& other) {
  if (other.name != "Water") return;
  sounds().RubbingSound();
  AddAlpha(*water, -kRubStep);
  AddAlpha(*wateryTissue, kRubStep);
  if (AlphaOf(*water) > 0) return;
  Freeze();
  node().SetLocalScale(Uniform(0.5f));
  SwitchOwnTrigger(false);
  other.Require<Collider>().SetEnabled(false);
  MoveTo(node(), {0, 20, 0}, Evenly(0.5f));
  manager().ActiveTweezer();
  Sparkle(other, {0, 0, -90});
}

void TweezerCollision::OnTriggerBegin(Node& other) {
  const auto piece = std::ranges::find(kPieces, other.name);
  if (HeadSurgeryGameManager::isCollide || piece == kPieces.end()) return;
  const int number = static_cast<int>(piece - kPieces.begin()) + 1;
  PlayPickSound(sounds());
  HeadSurgeryGameManager::isCollide = true;
  HeadSurgeryGameManager::dirtNo = number;
  --toolUseCount;
  node().image().picture = holding[number - 1];
  other.SetActive(false);
  sideTray->Require<PositionTweener>().PlayForward();
  Sparkle(other, {0, 0, -90});  // where the piece was
}

void SideTrayCollision::OnTriggerBegin(Node& other) {
  if (other.name != "Tweezer") return;
  const int number = HeadSurgeryGameManager::dirtNo;
  if (number >= 1 && number <= 3) TweezerTrayCollision(*pieces[number - 1], other);
  // The tray is emptied of its task once; touching it again only lays the last piece again.
  if (_TweezerCollision->toolUseCount > 0 || std::exchange(emptied_, true)) return;
  manager().ActiveLaser();
  other.tag = shell::kNotMoveTag;
  other.SetLocalPosition({0, 0, 0});
  other.SetLocalScale(Uniform(0.5f));
  StartRoutine(&SideTrayCollision::ParticleEnab);
}

void SideTrayCollision::TweezerTrayCollision(Node& piece, Node& tweezer) {
  sounds().TrayCollisionSound();
  piece.SetActive(true);
  tweezer.image().picture = originalTweezer;
  // Its piece laid down, the tweezer leaves the hand for its slot while the dish slides away.
  if (auto* drag = tweezer.Get<ItemsDrag1>()) drag->EndDrag();
  node().Require<PositionTweener>().PlayReverse();
  HeadSurgeryGameManager::isCollide = false;
}

// Over the eye that is clear of all three pieces: the dish, which stays, has nothing to celebrate.
Routine SideTrayCollision::ParticleEnab() {
  co_await Seconds(1.3f);
  if (Node* eye = FindNode("Eye")) Sparkle(*eye, {0, 20, -90});
}

bool& LaserCollision::FlagOf(int number) {
  static std::array<bool*, 4> flags{
      &HeadSurgeryGameManager::pimp1Comp, &HeadSurgeryGameManager::pimp2Comp,
      &HeadSurgeryGameManager::pimp3Comp, &HeadSurgeryGameManager::pimp4Comp};
  return *flags[number - 1];
}

void LaserCollision::OnTriggerBegin(Node& other) {
  if (other.name != "Laser") return;
  isEnter = true;
  laser->image().picture = laser2;
  sounds().LaserSound();
}

void LaserCollision::OnTriggerEnd(Node& other) {
  if (other.name != "Laser") return;
  isEnter = false;
  laser->image().picture = laser1;
  sounds().PauseAll();
}

void LaserCollision::OnUpdate() {
  const std::string& tag = node().tag;
  const bool tagged =
      tag.size() == 7 && tag.starts_with("Pimple") && tag[6] >= '1' && tag[6] <= '4';
  if (isEnter && tagged) Burn(tag[6] - '0');
  if (HeadSurgeryGameManager::pimp1Comp && HeadSurgeryGameManager::pimp2Comp &&
      HeadSurgeryGameManager::pimp3Comp && HeadSurgeryGameManager::pimp4Comp) {
    laser->tag = shell::kNotMoveTag;
    MoveTo(*laser, {0, 0, 0}, Evenly(1));
    ScaleTo(*laser, Uniform(0.5f), Evenly(1));  // to its size in the tray as it gets there
    manager().ActiveCotton();
  }
}

void LaserCollision::Burn(int number) {
  if (AlphaOf(node()) >= 0) {
    laser->image().picture = RandomInt(0, 2) == 1 ? laser1 : laser2;
    AddAlpha(node(), -kBurnStep);
    return;
  }
  node().SetActive(false);
  FlagOf(number) = true;
  laser->image().picture = laser1;
  isEnter = false;
  sounds().StopAll();
  Sparkle(*pimple, {0, 0, -90});
}

void CottonEyeCollision::OnTriggerBegin(Node& other) {
  if (other.name != "RedCircle" || done_) return;
  sounds().RubbingSound();
  AddAlpha(*dirtyCotton, kRubStep);
  AddAlpha(other, -kRubStep);
  if (AlphaOf(*dirtyCotton) < 1) return;
  // Its collider stays on, so it ends once by its own flag.
  done_ = true;
  LieInSlot();
  manager().ActiveDropper();
  Sparkle(other, {30, -140, -90});  // along the lower lid it wiped, not over her iris
}

void DropperCollision::OnTriggerBegin(Node& other) {
  if (other.name != "Eye") return;
  manager().ShowHint(14, false);
  other.Require<Collider>().SetEnabled(false);
  Freeze();
  // Held above the open eye, its tip just over the tips of her lashes and its bulb below the
  // eyebrow, so that each drop is seen to fall through them into the eye.
  MoveTo(node(), {-111, 743, 0}, Evenly(1));
  isDropFall = true;
  StartRoutine(&DropperCollision::hintActive);
}

Routine DropperCollision::hintActive() {
  co_await Seconds(1.5f);
  hintOnDropper->SetActive(true);
}

Routine DropperCollision::DropAnim() {
  if (!isDropFall) co_return;
  isDropFall = false;
  node().image().picture = squeezeDropper;
  drop->SetActive(true);
  sounds().DropSound();
  MoveTo(*drop, {-20, -294, 0}, Evenly(0.5f));  // straight down from the tip, into the pupil
  co_await Seconds(0.5f);
  node().image().picture = openDropper;
  drop->SetActive(false);
  drop->SetLocalPosition({-20, -127, 0});
  StopTweens(*drop);
  --dropCount;
  if (redness) redness->Require<Image>().CrossFadeAlpha(static_cast<float>(dropCount) / 3, 0.3f);
  if (dropCount > 0) {
    StartRoutine(&DropperCollision::DropEnableFalse);
    co_return;
  }
  hintOnDropper->SetActive(false);
  Freeze();
  StartRoutine(&DropperCollision::GoHome);
  manager().TrayAnim(14);
  MyUtils::SetBool(MyConstants_Genral::LEVEL_3_UNLOCK, true);
  onHealed.Raise();
  Sparkle(*eye, {0, 20, -90});  // over the eye it has mended
  StartRoutine(&DropperCollision::SurgeryComplete);
}

// Home in a little over half a second, up off the lid first, then along her brow, down beside her
// ear and in, so that it never crosses the eye it has just treated, nor hangs over her smile.
Routine DropperCollision::GoHome() {
  struct Leg {
    Vec3 to;
    float seconds;
  };
  const std::array<Leg, 4> kWay{{{{-111, 860, 0}, 0.08f},
                                 {{-300, 860, 0}, 0.12f},
                                 {{-300, 450, 0}, 0.12f},
                                 {{0, 47, 0}, 0.26f}}};
  for (const Leg& leg : kWay) {
    MoveTo(node(), leg.to, Evenly(leg.seconds));
    co_await Seconds(leg.seconds);
  }
}

Routine DropperCollision::DropEnableFalse() {
  co_await Seconds(0.5f);
  isDropFall = true;
}

}  // namespace general_hospital
