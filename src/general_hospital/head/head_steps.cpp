#include "general_hospital/head/head_steps.h"

#include "general_hospital/keys.h"
#include "shell/drag_tool.h"

namespace general_hospital {
namespace {

constexpr float kRubStep = 0.05f;

// Where the plier's jaws are round the nail, in the tray's frame, and the pull that draws the nail
// out along its length. It works a little smaller than it is carried, turned so that its handles
// lie out over her hair and pillow, off her eye.
const Vec3 kGrip{-196, 791, 0};
const Vec3 kPull{-30, 48, 0};
constexpr float kWorkScale = 0.85f;
constexpr float kGripTurn = -75;
constexpr float kPullTurn = -68;
// Carried, its handles point down and out to the left, off her eye and inside the screen.
constexpr float kCarriedTurn = -55;
// Once drawn out, the nail is held across the jaws' tips, as pliers hold it, a little bigger, so
// that it is seen there all the way home and lies inside the tile.
constexpr float kNailInJaws = 67;
constexpr float kNailInJawsScale = 1.2f;
constexpr float kReachSeconds = 0.3f;
// Its tile, and its size there, as a tool let go of has it.
const Vec3 kSlot{0, 23, 0};
constexpr float kRestScale = 0.5f;
constexpr float kHomeSeconds = 0.5f;

}  // namespace

void CottonCollision::OnCreate() {
  Step::OnCreate();
  if (!_ItemsDrag) _ItemsDrag = node().Get<ItemsDrag>();
}

void CottonCollision::OnTriggerBegin(Node& other) {
  if (node().name != "Cotton1") return;
  sounds().RubbingSound();
  AddAlpha(*dirtyCottonAlpha, kRubStep);
  AddAlpha(other, -kRubStep);
  if (AlphaOf(*dirtyCottonAlpha) < 1) return;
  Sparkle(other, {0, 120, 0});
  Freeze();
  SwitchOwnTrigger(false);
  node().SetLocalScale(Uniform(0.5f));
  MoveTo(node(), _ItemsDrag->ItemPos, Evenly(0.25f));
  manager().ActiveSpray();
}

void SprayCollision::OnTriggerBegin(Node& other) {
  const bool meant =
      setting_.target.empty() ? node().name == "Spray1" : other.name == setting_.target;
  // Frozen, it could be touched again by what moves under it: one spraying is all.
  if (!meant || std::exchange(spraying_, true)) return;
  node().SetLocalRotation({0, 0, setting_.angle});
  node().SetLocalScale(Uniform(0.6f));
  MoveTo(node(), setting_.workPlace, Evenly(0.6f));
  Freeze();
  other.Require<Collider>().SetEnabled(false);
  SwitchOwnTrigger(false);
  manager().ShowHint(setting_.hint, false);
  StartRoutine(&SprayCollision::SprayAnim, Ref(other));
}

// Outside the routine, where the optimiser's warning about a member pointer read across a wait
// does not reach.
void SprayCollision::HandOver() { (manager().*setting_.handOver)(); }

Routine SprayCollision::SprayAnim(Ref<Node> wound) {
  // The wound looks clean as soon as the first mist lands on it.
  Ref<Node> looks = sprayed ? sprayed : wound;
  // Named, not a temporary within the awaited call, which GCC 12 destroys twice.
  const std::function<void(int)> showClean = [this, looks](int puff) {
    if (puff == 0 && sprayedLook && looks) looks->image().picture = *sprayedLook;
  };
  co_await SprayThreeTimes(spraySprites, showClean);
  if (setting_.reopensTarget) wound->Require<Collider>().SetEnabled(true);
  HandOver();
  Sparkle(*wound, setting_.sparkleAt);
}

void PlierCollision::OnTriggerBegin(Node& other) {
  if (node().name != "Plier") return;
  sounds().PlierSound();
  manager().ShowHint(2, false);
  other.Require<Collider>().SetEnabled(false);
  SwitchOwnTrigger(false);
  working_ = true;
  // Turned so that its handles lie towards her ear, off her eye, it brings its open jaws round the
  // nail, which stays in the skin until they close on it.
  MoveTo(node(), kGrip, Evenly(kReachSeconds));
  RotateTo(node(), {0, 0, kGripTurn}, Evenly(kReachSeconds));
  ScaleTo(node(), Uniform(kWorkScale),
          {.time = kReachSeconds, .ease = Ease::Linear, .local = true});
  Freeze();
  StartRoutine(&PlierCollision::PlierOnTray, Ref(other));
}

void PlierCollision::OnLateUpdate() {
  if (working_) return;
  const auto* drag = node().Get<shell::DragTool>();
  const bool held = drag && drag->IsHeld();
  node().SetLocalRotation({0, 0, held ? kCarriedTurn : 0.f});
}

Routine PlierCollision::PlierOnTray(Ref<Node> nail) {
  co_await Seconds(kReachSeconds);
  RotateTo(*plier2, {0, 0, 10}, Evenly(0.2f));
  RotateTo(*plier1, {0, 0, -10}, Evenly(0.2f));
  co_await Seconds(0.2f);
  // Gripped: it is the plier's now, over the jaws, and just where it was.
  nail->SetParent(node());
  nail->SetSiblingIndex(1);
  nail->SetLocalPosition({kTips.x, kTips.y, 0});
  // Drawn out of the skin, up and away from her forehead.
  // Its handles swing a little down as it pulls, so that they stay on the screen.
  MoveTo(node(), kGrip + kPull, {.time = 0.6f, .ease = Ease::OutCubic, .local = true});
  RotateTo(*nail, {0, 0, kNailInJaws}, {.time = 0.6f, .ease = Ease::OutCubic, .local = true});
  // Big enough in the jaws to be seen there all the way home, and in the tile.
  ScaleTo(*nail, Uniform(kNailInJawsScale), {.time = 0.6f, .ease = Ease::OutCubic, .local = true});
  RotateTo(node(), {0, 0, kPullTurn}, {.time = 0.6f, .ease = Ease::OutCubic, .local = true});
  co_await Seconds(0.7f);
  // The nail still in its jaws, it goes home into its tile, and the wound closes.
  RotateTo(node(), {0, 0, 0}, {.time = kHomeSeconds, .ease = Ease::InOutSine, .local = true});
  ScaleTo(node(), Uniform(kRestScale),
          {.time = kHomeSeconds, .ease = Ease::InOutSine, .local = true});
  MoveTo(node(), kSlot, {.time = kHomeSeconds, .ease = Ease::InOutSine, .local = true});
  ParticleEnable();
  if (wound) wound->image().picture = closedLook;
  co_await Seconds(1);
  manager().ActiveTissue();
}

void TissueCollision::OnCreate() {
  Step::OnCreate();
  if (!_ItemsDrag) _ItemsDrag = node().Get<ItemsDrag>();
}

void TissueCollision::OnTriggerBegin(Node& other) {
  if (other.name != "InjuryBold") return;
  sounds().RubbingSound();
  AddAlpha(*dirtyTissueAlpha, kRubStep);
  AddAlpha(other, -kRubStep);
  if (graze) AddAlpha(*graze, -kRubStep);
  if (AlphaOf(*dirtyTissueAlpha) < 1) return;
  Freeze();
  SwitchOwnTrigger(false);
  node().SetLocalScale(Uniform(0.5f));
  other.Require<Collider>().SetEnabled(false);
  MoveTo(node(), _ItemsDrag->ItemPos, Evenly(0.25f));
  manager().ActiveBandage();
  Sparkle(other, {0, 0, -90});
}

void BandageCollision::OnTriggerBegin(Node& other) {
  if (other.name != "InjurySmall") return;
  sounds().BandageSound();
  SwitchOwnTrigger(false);
  Freeze();
  node().SetParent(other);
  MoveTo(node(), {-10, 3, 0}, Evenly(0.4f));
  manager().TrayAnim(4);
  StartRoutine(&BandageCollision::ParticlesCoroutine, Ref(other));
  MyUtils::SetBool(MyConstants_Genral::LEVEL_2_UNLOCK, true);
  onHealed.Raise();
}

Routine BandageCollision::ParticlesCoroutine(Ref<Node> injury) {
  co_await Seconds(1.5f);
  Sparkle(*injury, {0, 0, -90});
  co_await SurgeryComplete();
}

}  // namespace general_hospital
