#include "foot/tool_dirt/bone_tools.h"
#include "foot/tool_dirt/scenes/bone_panel_parts.h"
#include "kit/kit.h"
#include "shell/scenes/wiring.h"

namespace foot::tool_dirt::bone {
namespace {

// How much larger than the room's the screws stand in their tray: as large as fits in it.
float ScrewsInTray(int count) { return count > 2 ? 1.f : 1.5f; }
// Where each stands there, by its tip: one over the other in a zigzag down the middle of the tray,
// each clear of the others, of the tray's rims and of its twinkles.
Vec2 ScrewPlaceInTray(int index, int count) {
  const bool left = index % 2 == 0;
  if (count > 2) return {left ? 0.f : 24.f, 58.f - 96.f * index};
  return {left ? 6.f : 18.f, 12.f - 92.f * index};
}
// How far the screwdriver leans on a screw it turns.
constexpr float kDriverLean = 45;
// The plate goes along the bone over the break and every piece put back, so that each knits under
// it: the short plate over the two nearest the break, the long one, lower, over three. Its holes
// lie far enough in from its ends that the screws standing in them never stand out past them.
struct PlateLook {
  std::string plate, place;
  Vec2 at;           // its middle, from the break
  float holes;       // from its lowest hole to its highest
  Vec2 trigger;      // of its place on the bone
  float inTray = 1;  // how much smaller it lies in the tray, to fit in it
};
PlateLook PlateFor(int chips) {
  if (chips > 2) return {"bone_plate_long", "plate_place_long", {0, -50}, 240, {70, 300}, 0.8f};
  return {"bone_plate", "plate_place", {0, 0}, 150, {70, 200}};
}
// From the bottom up, the way a screw comes from the tray.
Vec2 HolePlace(int index, int count, float span) {
  return {0, span * (float(index) / float(count - 1) - 0.5f)};
}

// A screw put in its hole stands proud of the plate, seen from above larger than flush with its
// shadow round it, until the screwdriver turns it: then it turns in, shrinking to lie flush, with
// the screwdriver's tip on its head all the way.
class ScrewSinks final : public Component {
 public:
  static constexpr float kProud = 1.25f;
  // Where the carried screw's tip lies as its head comes onto the hole: its head is drawn this high
  // over its tip.
  static inline const Vec3 kTipUnderHead{0, -56, 0};
  Ref<Node> standing;

 private:
  void OnLateUpdate() override {
    // The first child is the turning ring, shown while the screwdriver turns.
    const bool turning = node().ChildAt(0).IsActive();
    started_ = started_ || turning;
    if (!started_ || done_) return;
    sunk_ = std::min(1.f, sunk_ + DeltaTime() / kSinking);
    const float scale = glm::mix(kProud, 1.f, sunk_);
    standing->SetLocalScale({scale, scale, 1});
    standing->SetLocalRotation({0, 0, -kTurns * 360 * sunk_});
    if (turning) return;
    done_ = true;
    standing->SetActive(false);
    node().image().SetEnabled(true);
    // The head covers the hole, whose mark is no longer wanted.
    if (Node* hole = node().Parent()) hole->image().SetEnabled(false);
  }

  static constexpr float kSinking = 0.9f;
  static constexpr float kTurns = 1.5f;
  bool started_ = false, done_ = false;
  float sunk_ = 0;
};

// From the moment the last screw drops into its hole, the screwdriver lies in the tray that the
// screws came in, waiting for its turn, until it is handed in in that very place: the tray is never
// seen empty between the two.
class WaitsForItsTurn final : public Component {
 public:
  Ref<Node> tool;
  std::vector<Ref<Node>> holes;

 private:
  void OnLateUpdate() override {
    const bool filled = std::ranges::none_of(holes, [](const Ref<Node>& hole) {
      const Collider* trigger = hole->Get<Collider>();
      return trigger && trigger->IsEnabled();
    });
    node().image().SetEnabled(filled && !tool->IsActive());
  }
};

// From the moment the plate is on the bone, pictures of the screws lie in the tray it came from,
// where the screws themselves then come, so that the tray never stands empty between the two.
class ScrewsWaitInTray final : public Component {
 public:
  Ref<Node> plate, screws;

 private:
  void OnUpdate() override { Show(); }
  void OnLateUpdate() override { Show(); }
  void Show() {
    // Once the screws have come, their pictures are done with for good.
    done_ = done_ || screws->IsActive();
    const bool shows = plate->IsActive() && !done_;
    for (int i = 0; i < node().ChildCount(); ++i) node().ChildAt(i).image().SetEnabled(shows);
  }
  bool done_ = false;
};

// A ring round the screw that the screwdriver turns next, from when the screwdriver lies in the
// tray, waiting or handed in, until it has turned them all: one ring at a time, and none while it
// turns one.
class RingForTheDriver final : public Component {
 public:
  Ref<Node> waiting, driver;

 private:
  void OnLateUpdate() override {
    Node& screw = *node().Parent();
    const bool there = (waiting && waiting->image().IsEnabled()) || (driver && driver->IsActive());
    // Not while the screwdriver turns a screw: the next is shown once that one is in.
    const bool turning = driver && driver->Require<MoveTool_Controller>().isOnDirt;
    node().image().SetEnabled(there && !turning && FirstOpen(kScrew) == &screw);
  }
};

// The mended bone shines the moment its last screw lies flush, as the screwdriver lifts off it.
class ShinesOnceAllFlush final : public Component {
 public:
  std::vector<Ref<Node>> heads;
  Ref<Node> shine;

 private:
  void OnLateUpdate() override {
    const bool flush = std::ranges::all_of(heads, [](const Ref<Node>& head) {
      return head && head->IsActive() && head->image().IsEnabled();
    });
    if (!flush) return;
    shine->SetActive(true);
    SetEnabled(false);
  }
};

// A washed piece put back knits into the bone once the plate holds it: it fades into the bone. A
// piece beyond the plate's end stays in sight, mended, as the child put it back.
class KnitsUnderThePlate final : public Component {
 public:
  Ref<Node> plate;

 private:
  void OnLateUpdate() override {
    if (!plate->IsActive()) return;
    SetEnabled(false);
    const Vec3 onPlate = plate->WorldToLocal(node().Position());
    if (!plate->image().Area().Contains(onPlate.xy())) return;
    node().image().CrossFadeAlpha(0, kKnitting);
    for (int i = 0; i < node().ChildCount(); ++i) {
      if (auto* part = node().ChildAt(i).Get<Image>()) part->CrossFadeAlpha(0, kKnitting);
    }
  }

  static constexpr float kKnitting = 0.6f;
};

void ForEachNamed(Node& under, std::string_view name, const std::function<void(Node&)>& act) {
  for (int i = 0; i < under.ChildCount(); ++i) {
    Node& child = under.ChildAt(i);
    if (child.name == name) act(child);
    ForEachNamed(child, name, act);
  }
}

// The zigzag of the break goes as the bone mends: by a share for each washed piece put back in
// its hole, once the bone is straight, and wholly as the plate goes on.
class KnitsWithThePlate final : public Component {
 public:
  Ref<Node> plate;
  // The bone's lower half, straight once it is set.
  Ref<Node> lower;
  std::vector<Ref<Node>> pieces;

 private:
  void OnLateUpdate() override {
    float whole = 0;
    if (plate && plate->IsActive()) {
      whole = 1;
    } else if (!pieces.empty() && lower && std::abs(lower->LocalRotation().z) < 0.5f) {
      const auto in = std::ranges::count_if(pieces, [](const Ref<Node>& piece) {
        return piece && piece->Parent() && piece->Parent()->tag == kGap;
      });
      whole = float(in) / float(pieces.size());
    }
    if (whole == shown_) return;
    shown_ = whole;
    node().image().CrossFadeAlpha(whole, kKnitting);
    if (whole >= 1) SetEnabled(false);
  }

  static constexpr float kKnitting = 0.6f;
  float shown_ = 0;
};

// The break's soreness on the board fades as the plate goes on.
class SoreUntilPlated final : public Component {
 public:
  Ref<Node> plate;

 private:
  void OnLateUpdate() override {
    if (!plate || !plate->IsActive()) return;
    node().image().CrossFadeAlpha(0, kFading);
    for (int i = 0; i < node().ChildCount(); ++i) {
      if (auto* part = node().ChildAt(i).Get<Image>()) part->CrossFadeAlpha(0, kFading);
    }
    SetEnabled(false);
  }

  static constexpr float kFading = 0.6f;
};

// A screw or the plate in the hand, or on its way home, eases from its size in the tray towards its
// size on the board as it nears a place for it that is still open, so that it is never seen to
// halve in one step as it drops in.
class NearsItsSize final : public Component {
 public:
  std::vector<Ref<Node>> holes;
  // Its scale by the hole, from which it settles to the board's.
  float byTheHole = 1;

 private:
  void OnLateUpdate() override {
    const auto& controller = node().Require<MoveTool_Controller>();
    if (!controller.canMove || !(controller.isBegin || controller.isMovingBack)) return;
    const Vec2 at = WorldToScreen(node().Position());
    float nearest = kFrom;
    for (const Ref<Node>& hole : holes) {
      const Collider* trigger = hole->Get<Collider>();
      if (!trigger || !trigger->IsEnabled()) continue;
      nearest = std::min(nearest, glm::distance(at, WorldToScreen(hole->Position())));
    }
    const float scale = glm::mix(byTheHole, 1.f, Eased(Ease::InOutQuad, nearest / kFrom));
    node().SetLocalScale({scale, scale, 1});
  }

  // How far from a hole, on the screen, it begins to ease.
  static constexpr float kFrom = 360;
};

// The plate has a hole wherever a screw goes, the same in the tray as on the bone.
void AddPlateHoles(Node& plate, int screws, const Picture& hole, const PlateLook& look) {
  for (int i = 0; i < screws; ++i) {
    plate.Sprite("PlateHole", hole).At(HolePlace(i, screws, look.holes));
  }
}

Node& AddPlate(const Panel& panel, bool first, int screws, const PlateLook& look, Ref<Node>& tool) {
  Node& place =
      Target(*panel.fixings, "PlatePlace", kPlatePlace, Art(look.place), look.at, look.trigger);
  auto& support = place.Add<BonePlateSupportScript>();
  Node& fixed = place.Sprite("FixedPlate", Art(look.plate)).Hidden();
  support.thisPlate = fixed;
  auto& outline = place.Add<OutlineUntilFilled>();
  outline.filling = fixed;
  auto& controller =
      AddPanelTool(*panel.tools, "BonePlate", Art(look.plate), {40, 60}, first, {0, 0});
  outline.turnOf = controller.node();
  AddPlateHoles(controller.node(), screws, Art("plate_hole"), look);
  controller.node().Add<BonePlateScript>().tagtoCheck = kPlatePlace;
  ShowTheWay(panel, GripOf(controller, {0, 0}), [] { return FirstOpen(kPlatePlace); });
  auto& nears = controller.node().Add<NearsItsSize>();
  nears.holes = {place};
  nears.byTheHole = kPanelScale / look.inTray;
  // The plate rests across the middle of the tray, from end to end of it.
  controller.slot->SetLocalPosition(controller.slot->LocalPosition() + Vec3{22, 150, 0});
  controller.slot->SetLocalScale({look.inTray, look.inTray, 1});
  tool = controller.node();
  return fixed;
}

struct Screws {
  std::vector<Ref<Node>> screws, holes, heads;
};

// The screws' heads on the board are smaller than the plate's round ends, so that the plate shows
// round them, standing proud as when flush.
constexpr float kHeadSize = 0.8f;
// How much larger than the board's a screw is as it comes to its hole.
constexpr float kByTheHole = 1.3f;

Screws AddScrews(Node& fixedPlate, int count, Node& tray, float inTray, const PlateLook& look) {
  Screws made;
  for (int i = 0; i < count; ++i) {
    Node& hole =
        Target(fixedPlate, "Hole", kHole, Art("hole"), HolePlace(i, count, look.holes), {40, 40});
    auto& support = hole.Add<ScrewSupportScript>();
    // Flush once turned; till then the screw stands out of its hole, and the screwdriver goes on
    // its head.
    Node& head = hole.Sprite("ScrewHead", Art("screw_head"))
                     .Scaled(kHeadSize)
                     .Tagged(kScrew)
                     .BoxTrigger({52, 52})
                     .Hidden();
    head.image().SetEnabled(false);
    head.Sprite("Turning", Art("screw_turning")).Hidden().SetSiblingIndex(0);
    kit::Spin(head.ChildAt(0), 1);
    Node& standing =
        head.Sprite("Standing", Art("screw_proud")).Scaled(ScrewSinks::kProud, ScrewSinks::kProud);
    head.Add<ScrewSinks>().standing = standing;
    auto& pose = head.Add<ToolDirtSupportScript>();
    pose.thisToolHasToStay = true;
    pose.toolPositionOnThisDirt = {0, 0, 0};
    // Leaning away from the other screws, and from the portrait and the shorts above.
    pose.toolRotationOnThisDirt = kDriverLean;
    support.thisScrew = head;

    Node& screw = tray.Sprite("Screw", Art("screw")).At(ScrewPlaceInTray(i, count));
    // Its tip, which goes into the hole.
    screw.BoxTrigger({20, 20}).WithBody().WithHitArea({100, 120}, {0, 44});
    screw.Require<Collider>().SetEnabled(false);
    auto& controller = screw.Add<MoveTool_Controller>();
    controller.slot = tray;
    controller.stationaryPosition = screw.LocalPosition();
    controller.canMove = true;
    shell::BindToolPointer(controller);
    auto& script = screw.Add<ScrewScript>();
    script.tagtoCheck = kHole;
    script.numberOfDirtsToRemove = count;
    // In its hole it is the size of the board's screw that stands there.
    script.settleScale = kHeadSize * kPanelScale / inTray;
    script.settleAt = ScrewSinks::kTipUnderHead * kHeadSize;
    auto& nears = screw.Add<NearsItsSize>();
    nears.byTheHole = std::min(1.f, kByTheHole * script.settleScale);
    screw.Add<NextToolScript>();
    made.screws.emplace_back(screw);
    made.holes.emplace_back(hole);
    made.heads.emplace_back(head);
  }
  for (const Ref<Node>& screw : made.screws) screw->Require<NearsItsSize>().holes = made.holes;
  return made;
}

}  // namespace

Link AddSettingTweezer(const Panel& panel, bool first) {
  Node& bone = *panel.lowerBone;
  bone.Tagged(kBone).BoxTrigger({80, 200}, {0, -150}).Turned(kBentBy);
  auto& setting = bone.Add<BoneSupportScript>();
  setting.boneRotation = 0;
  setting.timeToTween = 0.8f;
  setting.thisTweezerHandlePosition = {0, -150, 0};
  auto& pose = bone.Add<ToolDirtSupportScript>();
  pose.thisToolHasToStay = true;
  pose.toolPositionOnThisDirt = {0, -150, 0};

  auto& controller = AddPanelTool<MoveTool_Controller_2>(*panel.tools, "SettingTweezer",
                                                         Art("setting_tweezer"), {1, 1}, first);
  // Its pads clear of the tray's bottom rim.
  controller.slot->SetLocalPosition(controller.slot->LocalPosition() + kOffTheRim);
  Node& tool = controller.node();
  SwitchOff(tool.Get<Collider>());
  // The picture in hand is the tool that clamps: it carries the script and the hand-over.
  Node& inHand = tool.Sprite("SettingTweezerInHand", Art("setting_tweezer")).Hidden();
  inHand.Sprite("Clamp", Art("clamp")).SetSiblingIndex(0);
  inHand.BoxTrigger({44, 44}).WithBody();
  inHand.Require<Collider>().SetEnabled(false);
  controller.hasMoveAbleSprite = true;
  controller.GO_movingSpriteObject = inHand;
  controller.GO_stationaryParent = tool;
  controller.stationaryPosition = {0, 0, 0};
  ShowTheWay(panel, GripOf(controller, {50, 90}), [] { return FirstOpen(kBone); });
  auto& clamp = inHand.Add<BoneTweezerToolScript_2>();
  clamp.thisGameObjectCollider = inHand.Require<Collider>();
  clamp.thisGameObjectMoveTool_Controller = controller;
  clamp.tagtoCheck = kBone;
  clamp.timeToSetTheBone = 1.2f;
  inHand.Add<NextToolScript>();
  return {tool, inHand};
}

Node& AddFixings(const Panel& panel, const BoneSurgery& surgery, std::vector<Link>& chain) {
  // Under the plate the break knits as the plate goes on: whole bone again, across the zigzag ends
  // that would stand out beside it.
  Node& knit = panel.fixings->Sprite("Knit", Art("bone_knit"));
  knit.image().CrossFadeAlpha(0, 0);

  Ref<Node> plateTool;
  const PlateLook plate = PlateFor(surgery.chips);
  Node& fixedPlate = AddPlate(panel, chain.empty(), surgery.screws, plate, plateTool);
  chain.push_back({plateTool, plateTool});
  ForEachNamed(*panel.root, "CleanChip",
               [&](Node& chip) { chip.Add<KnitsUnderThePlate>().plate = fixedPlate; });
  ForEachNamed(*panel.root, "Sore",
               [&](Node& sore) { sore.Add<SoreUntilPlated>().plate = fixedPlate; });
  auto& knits = knit.Add<KnitsWithThePlate>();
  knits.plate = fixedPlate;
  knits.lower = panel.lowerBone;
  ForEachNamed(*panel.root, "CleanChip", [&](Node& chip) { knits.pieces.emplace_back(chip); });

  // The screws stand one over the other in the tray, big enough to fill it, and come into it fading
  // in.
  const float inTray = ScrewsInTray(surgery.screws);
  Node& tray = panel.tools->Child("ScrewTray").At(kTrayPlace).Scaled(inTray).Hidden();
  const Screws screws = AddScrews(fixedPlate, surgery.screws, tray, inTray, plate);
  Node& waitingScrews = panel.tools->Child("WaitingScrews").At(kTrayPlace).Scaled(inTray);
  for (int i = 0; i < surgery.screws; ++i) {
    Node& picture =
        waitingScrews.Sprite("WaitingScrew", Art("screw")).At(ScrewPlaceInTray(i, surgery.screws));
    picture.image().SetEnabled(false);
    picture.Add<ShownInTray>();
  }
  auto& screwsWait = waitingScrews.Add<ScrewsWaitInTray>();
  screwsWait.plate = fixedPlate;
  screwsWait.screws = tray;
  ShowTheWay(
      panel,
      [screws = screws.screws]() -> Node* {
        for (const Ref<Node>& screw : screws) {
          const auto* controller = screw ? screw->Get<MoveTool_Controller>() : nullptr;
          if (controller && screw->IsActive() && controller->IsWaiting()) return screw.get();
        }
        return nullptr;
      },
      [] { return FirstOpen(kHole); });

  // Under the screwdriver's slot: the screwdriver as it lies waiting once the screws are in, in a
  // frame of its own, which rises with the tile that brings it.
  Node& waiting = panel.tools->Child("WaitingScrewdriverTile")
                      .Sprite("WaitingScrewdriver", Art("screwdriver"))
                      .At(kSlotPlace + kOffTheRim.xy());
  waiting.image().SetEnabled(false);
  waiting.Add<ShownInTray>();
  auto& driver = AddPanelTool(*panel.tools, "Screwdriver", Art("screwdriver"), {30, 30}, false,
                              {0, 100}, false);
  driver.slot->SetLocalPosition(driver.slot->LocalPosition() + kOffTheRim);
  for (const Ref<Node>& head : screws.heads) {
    Node& ring = head->Sprite("DriverRing", Art("hint_ring")).Scaled(1.15f);
    ring.image().SetEnabled(false);
    kit::Pulse(ring, 1.1f, 0.5f);
    auto& shows = ring.Add<RingForTheDriver>();
    shows.waiting = waiting;
    shows.driver = driver.node();
  }
  auto& waits = waiting.Add<WaitsForItsTurn>();
  waits.tool = driver.node();
  waits.holes = screws.holes;
  ShowTheWay(panel, GripOf(driver, {0, 100}), [] { return FirstOpen(kScrew); });
  auto& turns = driver.node().Add<ScrewDriverToolScript>();
  turns.tagtoCheck = kScrew;
  turns.numberOfDirtsToRemove = surgery.screws;
  turns.thisPanel = panel.root;
  // The mended bone shines as the board closes, a burst of sparkles over it and twinkles along it,
  // all inside the leg's outline; the cast goes on the leg itself, after.
  Node& mended = panel.fixings->Child("MendedBone").Hidden();
  auto& twinkles = kit::Twinkles(mended, {160, 360}).style;
  twinkles.burst = 8;
  twinkles.rate = 14;
  auto& shine = kit::SparkleBurst(mended, "MendedShine").style;
  shine.playOnEnable = true;
  shine.burst = 18;
  shine.area = {80, 260};
  shine.speed = {80, 220};
  shine.gravity = {0, 0};
  turns.boneBandage = mended;
  auto& shines = panel.fixings->Add<ShinesOnceAllFlush>();
  shines.heads = screws.heads;
  shines.shine = mended;

  for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
    auto& next = chain[i].out->Require<NextToolScript>();
    next.nextTool = chain[i + 1].in;
    next.nextMethodToCall = "MoveIn";
    WaitInTray(*chain[i + 1].in, *chain[i].in);
  }
  // The plate hands over to the screw tray, whose screws are ready; each points at the driver.
  auto& plateNext = chain.back().out->Require<NextToolScript>();
  plateNext.nextTool = tray;
  plateNext.nextMethodToCall = "";
  for (const Ref<Node>& screw : screws.screws) {
    auto& next = screw->Require<NextToolScript>();
    next.nextTool = driver.node();
    next.nextMethodToCall = "MoveIn";
  }
  return fixedPlate;
}

}  // namespace foot::tool_dirt::bone
