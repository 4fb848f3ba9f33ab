#include "foot/tool_dirt/bone_tools.h"
#include "foot/tool_dirt/scenes/bone_panel_parts.h"
#include "kit/kit.h"

namespace foot::tool_dirt::bone {
namespace {

// The dish stands on its trolley at the bottom right, beside the foot, in a frame of its own in the
// panel's, drawn a twenty-fifth of the size, so that when it slides out to the left, as it does to
// swap its pieces, it only stirs a little, as it would in the wash, and stays where it is. The dish
// itself is drawn a little smaller than the panel's size again, so that it stands on the floor
// beside the couch, clear of it and of the screen's edges, far enough to the right that the tongs'
// way to it passes few toes.
const Vec2 kDishShelf{428, -803};
const Vec2 kDishPlace{0, 0};
constexpr float kShelfScale = 0.04f;
constexpr float kDishSize = 0.82f;
// How far the bone tweezers, mirrored in the hand, lean further to the left.
constexpr float kTweezersLean = 25;

// The dish rolls in from beyond the screen's right edge as the first piece is taken up, and stays
// there with its stand until the last clean piece has left it and lies in the bone; then it rolls
// away the way it came.
class DishComesAndGoes final : public Component {
 public:
  Ref<Node> shelf;
  std::vector<Ref<Node>> clean;

 private:
  void OnUpdate() override {
    if (!std::exchange(started_, true)) {
      home_ = shelf->LocalPosition();
      shelf->SetLocalPosition(home_ + kAway);
      MoveTo(*shelf, home_, {.time = kRolling, .ease = Ease::OutQuad, .local = true});
    }
    const bool allBack = std::ranges::all_of(clean, [](const Ref<Node>& piece) {
      return piece && piece->Parent() && piece->Parent()->tag == kGap;
    });
    if (gone_ || !allBack) return;
    gone_ = true;
    MoveTo(*shelf, home_ + kAway, {.time = kRolling, .ease = Ease::InQuad, .local = true});
    CallAfter(kRolling + 0.05f, [this] { node().SetActive(false); });
  }

  // Far enough, in the board's frame, that the dish and its stand are out of sight.
  static inline const Vec3 kAway{1000, 0, 0};
  static constexpr float kRolling = 0.35f;
  Vec3 home_{};
  bool started_ = false, gone_ = false;
};

// Where the pieces lie in the dish's water, side by side, clear of its rim.
std::vector<Vec3> RestingPlaces(int chips) {
  if (chips > 2) return {{-104, 0, 0}, {0, 8, 0}, {104, 0, 0}};
  return {{-60, 2, 0}, {60, 2, 0}};
}

// The forceps in the hand lean less, as far as upright, wherever their hinge would be cut by the
// screen's left edge, as they are by the tray, and lean back as they leave it.
class LeansClearOfTheEdge final : public Component {
 public:
  float lean = 0;

 private:
  void OnLateUpdate() override {
    // Laid in the tray with a piece, they stand upright in it, inside its rims.
    const auto* controller = node().Parent()->Get<MoveTool_Controller>();
    float wanted = controller && controller->IsWaiting() ? kUpright : lean;
    while (wanted > kUpright && !Clear(wanted)) wanted -= 5;
    // Cut where they are, they are stood up at once; clear, they follow the lean they may take.
    const float now = node().LocalRotation().z;
    const float follow = Clear(now) ? std::min(1.f, DeltaTime() * kFollow) : 1.f;
    node().SetLocalRotation({0, 0, now + (wanted - now) * follow});
  }

  // Whether the hinge's knob is inside the screen with the forceps at that lean.
  bool Clear(float degrees) const {
    const Node& tool = *node().Parent();
    const float turn = glm::radians(degrees);
    // Mirrored, then turned, about the tips, where the forceps hang from the tool.
    const Vec2 hinge{-kHinge.x, kHinge.y};
    const auto at = [&](Vec2 point) {
      const Vec2 turned{point.x * std::cos(turn) - point.y * std::sin(turn),
                        point.x * std::sin(turn) + point.y * std::cos(turn)};
      return WorldToScreen(tool.LocalToWorld(Vec3{turned.x, turned.y, 0}));
    };
    const Vec2 middle = at(hinge);
    const float knob = glm::distance(middle, at(hinge + Vec2{kKnob, 0}));
    return middle.x - knob >= kMargin;
  }

  // Where the hinge lies from the tips, unmirrored, and the knob's reach round it with its rim.
  static constexpr Vec2 kHinge{110, 200};
  static constexpr float kKnob = 22;
  static constexpr float kUpright = -30, kMargin = 6, kFollow = 14;
};

// A clean piece on the dish is taken up only once the tips are on it, so that it goes into them
// from where it lies and never hangs below the dish on its way.
const Vec2 kOnDish{56, 44};
// The tweezers let a piece go into the dish only once the piece in their jaws is over the water:
// the place that takes them lies below the middle of the bowl, and a little to the right, as the
// piece rides above and to the left of their tips.
const Vec2 kDishTrigger{250, 52};
const Vec2 kDishTriggerAt{40, -74};
// Where a piece lies in the tongs' picture in hand, from their tips: where the ends of the two
// paddles close on it.
const Vec3 kHeldAt{12, 20, 0};
constexpr float kJawOnPiece = 4;

// The piece in the tongs is drawn over their paddles, which are larger than it is, so that it is
// seen held in the jaws rather than hidden by them.
class HeldPieceOnTop final : public Component {
 private:
  void OnLateUpdate() override {
    const int last = node().ChildCount() - 1;
    for (int i = 0; i < last; ++i) {
      Node& child = node().ChildAt(i);
      if (child.tag == kChip || child.tag == kClean) child.SetSiblingIndex(last);
    }
  }
};
// A piece, and where it goes in the bone.
const Vec2 kChipSize{96, 66};
// How far each broken piece lies out of its hole, and how far it is turned.
const std::array<Vec3, 3> kKnockedOut{{{7, 5, 13}, {-6, -4, -11}, {6, -3, 9}}};

// While the dish swaps its broken pieces for the clean ones, the pieces are seen there all the
// time, washing under the foam: from grubby to clean, where they lie.
class WashesInSight final : public Component {
 public:
  std::vector<Ref<Node>> broken, clean;

  void Lay(const std::vector<Vec3>& places, int count) {
    for (int i = 0; i < count; ++i) {
      // Under the foam.
      Node& washing = node().Child("Washing").At(places[i]).Hidden();
      washing.SetSiblingIndex(0);
      washing.Sprite("Grubby", Art("chip"));
      washing.Sprite("Washed", Art("clean_chip"));
      washing_.emplace_back(washing);
    }
  }

 private:
  void OnLateUpdate() override {
    const auto any = [](const std::vector<Ref<Node>>& pieces) {
      return std::ranges::any_of(pieces, [](const Ref<Node>& each) { return each->IsActive(); });
    };
    const bool delivered = std::ranges::any_of(broken, [&](const Ref<Node>& each) {
      return each->IsActive() && each->Parent() == &node();
    });
    seen_ = seen_ || delivered;
    const bool washing = seen_ && !any(broken) && !any(clean);
    if (washing) washed_ = std::min(1.f, washed_ + DeltaTime() / kWashing);
    for (const Ref<Node>& each : washing_) {
      each->SetActive(washing);
      each->ChildAt(0).image().color.a = 1 - washed_;
      each->ChildAt(1).image().color.a = washed_;
    }
  }

  static constexpr float kWashing = 0.5f;
  std::vector<Ref<Node>> washing_;
  bool seen_ = false;
  float washed_ = 0;
};

}  // namespace

// Broken pieces out to the dish, clean ones back in.
Node& AddChipTweezers(const Panel& panel, int chips, bool first) {
  Node& dish = panel.root->Child("DishShelf")
                   .At(kDishShelf)
                   .Scaled(kShelfScale)
                   .Sprite("HandPlate", Art("dish"))
                   .At(kDishPlace)
                   .Scaled(kDishSize / kShelfScale)
                   .Tagged(kDish)
                   .BoxTrigger(kDishTrigger, kDishTriggerAt);
  dish.Hidden();
  // The tools waiting in the tray lie over the dish, which comes back beside them.
  panel.tools->BringToFront();
  auto& plate = dish.Add<HandPlateScript>();
  plate.tagtoCheck = kChip;
  plate.totalDirtsToCollect = chips;
  plate.trayMoveInPosition = kDishPlace;
  plate.hasToDisableDirtOnMoveOut = true;
  plate.hasToEnableCleanDirtOnMoveIn = true;
  plate.restingPlaces = RestingPlaces(chips);
  // A little foam over the bowl, which leaves the pieces in sight.
  plate.washBubbles = kit::Bubbles(dish.Child("WashBubbles").At(0, 30).Scaled(1.3f));
  plate.washBubbles->style.playOnEnable = false;
  plate.washBubbles->style.rate = 0;
  plate.washBubbles->style.burst = 26;
  // The clean pieces twinkle where they lie: the sparkles rise a little off the water and fade
  // over the bowl, never falling past its rim onto the floor.
  plate.cleanSparkle = kit::SparkleBurst(dish.Child("CleanSparkle").At(0, 10).Scaled(1.6f));
  auto& twinkle = plate.cleanSparkle->style;
  twinkle.playOnEnable = false;
  twinkle.burst = 14;
  twinkle.area = {200, 40};
  twinkle.direction = {40, 140};
  twinkle.speed = {40, 140};
  twinkle.gravity = {0, 30};
  twinkle.life = {0.45f, 0.75f};

  auto& controller =
      AddPanelTool(*panel.tools, "BoneTweezers", Art("bone_tweezer_pair"), {40, 40}, first);
  // Its hinge clear of the tray's right rim, and its arms of the left.
  controller.slot->SetLocalPosition(controller.slot->LocalPosition() + Vec3{-46, 24, 0});
  Node& tool = controller.node();
  // In the hand they lean to the left and low, so that on the upper pieces they keep below the
  // shorts and away from the portrait.
  Node& inHand = tool.Child("InHand").Scaled(-1, 1).Turned(kTweezersLean).Hidden();
  inHand.Add<LeansClearOfTheEdge>().lean = kTweezersLean;
  inHand.Add<HeldPieceOnTop>();
  inHand.Sprite("Arm", Art("bone_tweezer"));
  // The jaw turns about the joint at the arm's far end.
  Node& jaw = inHand.Sprite("Jaw", Art("bone_tweezer_jaw")).At(110, 200);
  controller.hasMoveAbleSprite = true;
  controller.GO_movingSpriteObject = inHand;
  auto& tweezers = tool.Add<BoneTweezerToolScript>();
  ShowTheWay(panel, GripOf(controller, {50, 90}), [tweezers = Ref(tweezers)]() -> Node* {
    if (!tweezers) return nullptr;
    if (tweezers->IsHolding()) return FirstOpen(tweezers->IsPickingClean() ? kGap : kDish);
    return FirstOpen(tweezers->IsPickingClean() ? kClean : kChip);
  });
  tweezers.dirtTag = kChip;
  tweezers.plateTag = kDish;
  tweezers.cleanTag = kClean;
  tweezers.attachTag = kGap;
  tweezers.GO_TweezerHandle = jaw;
  tweezers.movingBoneTweezer = inHand;
  tweezers.handPlate = plate;
  tweezers.numberOfDirtsToRemove = chips;
  tweezers.numberOfDirtsToAttach = chips;
  tweezers.rotationToPickDirt = kJawOnPiece;
  tweezers.rotationToLeaveDirt = 0;
  // A piece in the tongs is pinched between the ends of their paddles.
  tweezers.dirtPositionOnTool = kHeldAt;
  tweezers.trayMoveInPosition = kDishPlace;

  auto& comes = dish.Add<DishComesAndGoes>();
  comes.shelf = *dish.Parent();
  // The lowest piece first, in each half and in the bone, so that the piece the tweezers are
  // brought to from the tray is the first they pass, and they pass no other on the way.
  for (int i = chips - 1; i >= 0; --i) {
    Node& half = kChipPlaces[i].lower ? *panel.lowerBone : *panel.upperBone;
    const Vec2 place = kChipPlaces[i].place;
    Node& gap = Target(half, "Gap", kGap, Art("gap"), place, kChipSize);
    gap.Add<OutlineUntilFilled>();
    // Knocked a little out of its hole, askew, so that it reads as a piece broken loose.
    Node& chip = Target(half, "Chip", kChip, Art("chip"), place + kKnockedOut[i].xy(), kChipSize)
                     .Turned(kKnockedOut[i].z);
    auto& loose = chip.Add<BrokenBoneScript>();
    loose.tagtoCheck = kDish;
    loose.positionAfterTrigger = plate.restingPlaces[i];
    plate.dirtToMoveOut.emplace_back(chip);
    Node& clean =
        Target(dish, "CleanChip", kClean, Art("clean_chip"), plate.restingPlaces[i].xy(), kOnDish)
            .Hidden();
    clean.Add<BrokenBoneScript>().tagtoCheck = kGap;
    plate.dirtToMoveIn.emplace_back(clean);
  }
  comes.clean = plate.dirtToMoveIn;
  auto& wash = dish.Add<WashesInSight>();
  wash.broken = plate.dirtToMoveOut;
  wash.clean = plate.dirtToMoveIn;
  wash.Lay(plate.restingPlaces, chips);
  return tool;
}

}  // namespace foot::tool_dirt::bone
