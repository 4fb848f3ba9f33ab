#include "foot/tool_dirt/scenes/bone_panel.h"

#include "foot/tool_dirt/bone_tools.h"
#include "foot/tool_dirt/scenes/tool_builders.h"
#include "foot/tool_dirt/xray.h"
#include "kit/kit.h"
#include "shell/scenes/wiring.h"

namespace foot::tool_dirt {
namespace {

constexpr const char* kLegArea = "XRayArea";
constexpr const char* kChip = "Chip";
constexpr const char* kDish = "Dish";
constexpr const char* kClean = "CleanChip";
constexpr const char* kGap = "Gap";
constexpr const char* kBone = "BoneToSet";
constexpr const char* kPlatePlace = "PlatePlace";
constexpr const char* kHole = "Hole";
constexpr const char* kScrew = "Screw";

// The board is the x-ray of the leg, laid over the leg in its own outline, so that the child sees
// into it; it is drawn smaller than the room, as its bone is.
const Vec2 kPanelPlace{0, -20};
constexpr float kPanelScale = 0.58f;
// The dish stands on its trolley at the bottom right, beside the foot, in a frame of its own in the
// panel's, drawn a twenty-fifth of the size, so that when it slides out to the left, as it does to
// swap its pieces, it only stirs a little, as it would in the wash, and stays where it is. The dish
// itself is drawn at the panel's size again.
const Vec2 kDishShelf{250, -790};
const Vec2 kDishPlace{0, 0};
constexpr float kShelfScale = 0.04f;
// How far the bone tweezers, mirrored in the hand, lean further to the left.
constexpr float kTweezersLean = 25;
// Tools whose tips would lie on the tray's bottom rim rest this much higher.
const Vec3 kOffTheRim{8, 36, 0};
// How much larger than the room's the screws lie in their tray: as large as fits across it.
float ScrewsInTray(int count) {
  return count > 2 ? 1.2f : std::min(1.35f, 164.f / (56.f * (count - 1) + 52));
}
// Where each lies there, by its tip: side by side, or three in a zigzag down the tray, each clear
// of the others.
Vec2 ScrewPlaceInTray(int index, int count) {
  if (count > 2) return {index % 2 == 0 ? -30.f : 30.f, 84.f - 71.f * index};
  return {56.f * index - 28.f * (count - 1), 0};
}
// How far the screwdriver leans on a screw it turns.
constexpr float kDriverLean = 45;
// How far the lower half of a bone to set is bent.
constexpr float kBentBy = 16;
// Where the break lies on the leg, under the board's bone.
const Vec2 kBreakOnLeg{0, 40};
// The pieces lie in the bone, across it, on either side of the break: each in the half of the bone
// it belongs to, so that a piece of the turned lower half turns with it as it is set.
struct ChipPlace {
  bool lower;
  Vec2 place;  // in that half's frame
};
constexpr std::array<ChipPlace, 3> kChipPlaces{{
    {false, {0, 74}},
    {true, {0, -52}},
    {true, {0, -176}},
}};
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

struct Panel {
  Ref<Node> root, bone, upperBone, lowerBone, tools, overlay;
  // Over the bone, whose pieces the tweezers may take up and put back on top.
  Ref<Node> fixings;
};

// A tool in a panel slot of its own; the first lies in it, the rest wait to be handed "MoveIn",
// unseen just below their place, into which they rise, or, `risesIn` false, in that very place,
// where a picture of the tool may lie till then.
// The first of that tag that is there and still takes a tool.
Node* FirstOpen(std::string_view tag) {
  return FindNodeWhere([&](Node& node) {
    const Collider* trigger = node.tag == tag ? node.Get<Collider>() : nullptr;
    return trigger && trigger->IsEnabled() && node.IsActive();
  });
}

// A tool of the board that waits a while in the tray is shown the way by the hand, from where a
// finger takes it to where it goes, as the room's tools are.
void ShowTheWay(const Panel& panel, std::function<Node*()> from, std::function<Node*()> to) {
  kit::GuideHand& guide = kit::Guide(*panel.overlay);
  guide.pace = {.appears = 0.6f, .ends = 3.0f, .resumes = 0.6f};
  guide.patience = 1;
  guide.nextMove = [from = std::move(from), to = std::move(to)]() -> kit::GuideHand::Move {
    Node* grip = from();
    Node* target = grip ? to() : nullptr;
    if (!target) return {};
    return {grip, target};
  };
}

// Where a finger takes the tool, while it waits in its tray and nowhere else.
std::function<Node*()> GripOf(MoveTool_Controller& controller, Vec2 grabOffset) {
  Node& grip = controller.node().Child("Grip").At(grabOffset);
  return [controller = Ref(controller), grip = Ref(grip)]() -> Node* {
    const bool waits = controller && controller->node().IsActive() && controller->IsWaiting() &&
                       controller->node().Require<ScaleTweener>().IsEnabled();
    return waits ? grip.get() : nullptr;
  };
}

template <class Controller = MoveTool_Controller>
Controller& AddPanelTool(Node& tools, const std::string& name, const Picture& picture, Vec2 tip,
                         bool first, Vec2 grabOffset = {50, 90}, bool risesIn = true) {
  Node& slot = tools.Child(name + "Slot").At(kSlotPlace);
  Node& tool = slot.Sprite(name, picture);
  tool.BoxTrigger(tip).WithBody().WithHitArea({160, 220}, grabOffset);
  tool.Require<Collider>().SetEnabled(false);
  kit::Pulse(tool, 1.12f, 0.45f).SetEnabled(first);
  auto& controller = tool.Add<Controller>();
  controller.slot = slot;
  controller.panel = *tools.Parent();
  controller.canMove = true;
  shell::BindToolPointer(controller);
  tool.Add<NextToolScript>();
  if (!first) tool.At(risesIn ? MoveTool_Controller::WaitingPlace({}) : Vec3{}).Hidden();
  return controller;
}

Node& Target(Node& parent, const std::string& name, const std::string& tag, const Picture& picture,
             Vec2 place, Vec2 trigger) {
  Node& target = parent.Sprite(name, picture).At(place).Tagged(tag).BoxTrigger(trigger);
  target.Add<ToolDirtSupportScript>();
  return target;
}

// The dish goes as soon as the last clean piece has been taken from it.
class DishAwayWhenEmpty final : public Component {
 private:
  void OnUpdate() override {
    bool holds = false;
    for (int i = 0; i < node().ChildCount(); ++i) {
      const Node& child = node().ChildAt(i);
      holds = holds || (child.name == "CleanChip" && child.IsActive());
    }
    if (holds) {
      seen_ = true;
      wait_ = 0;
      return;
    }
    if (!seen_ || (wait_ += DeltaTime()) < kEmptyFor) return;
    node().SetActive(false);
  }

  static constexpr float kEmptyFor = 0.3f;
  bool seen_ = false;
  float wait_ = 0;
};

// A dashed outline that marks where something goes is gone once it is there, and shows, when it
// is given the tool that brings it, only once that tool has come.
class OutlineUntilFilled final : public Component {
 public:
  // What fills it; without it, the outline goes with its own trigger.
  Ref<Node> filling;
  Ref<Node> turnOf;

 private:
  void OnLateUpdate() override {
    const Collider* trigger = node().Get<Collider>();
    const bool filled = filling ? filling->IsActive() : !(trigger && trigger->IsEnabled());
    node().image().SetEnabled(!filled && (!turnOf || turnOf->IsActive()));
  }
};

// A group of tools that comes into the tray fades in there, over the tray's own fade.
class FadesInWhenShown final : public Component {
 private:
  void OnCreate() override {
    if (!node().Get<CanvasGroup>()) node().Add<CanvasGroup>(0.f);
  }
  void OnLateUpdate() override {
    CanvasGroup& look = *node().Get<CanvasGroup>();
    look.alpha = std::min(1.f, look.alpha + DeltaTime() / MoveTool_Controller::kComeInTime);
  }
};

// A screw put in its hole stands out of it until the screwdriver turns it: then it sinks in,
// turning, with the screwdriver's tip pressed on its head all the way, and lies flush.
class ScrewSinks final : public Component {
 public:
  // How high its head stands over the hole, the screw being a little way in already, under a mask
  // at the plate's face, so that the screws of a row stand well apart; and how high the head is
  // drawn over the screw's tip.
  static constexpr float kRise = 24;
  static constexpr float kHeadOverTip = 49;
  // Where the standing screw's tip lies, in the hole.
  static inline const Vec3 kTipIn{0, kRise - kHeadOverTip, 0};
  Ref<Node> standing;

 private:
  void OnLateUpdate() override {
    // The first child is the turning ring, shown while the screwdriver turns.
    const bool turning = node().ChildAt(0).IsActive();
    started_ = started_ || turning;
    if (!started_ || done_) return;
    sunk_ = std::min(1.f, sunk_ + DeltaTime() / kSinking);
    const float drop = kRise * sunk_;
    standing->ChildAt(0).SetLocalPosition(kTipIn - Vec3{0, drop, 0});
    const auto* pose = node().Get<ToolDirtSupportScript>();
    if (pose && pose->thisTool && pose->thisTool->Parent() == &node()) {
      pose->thisTool->SetLocalPosition({0, kRise - drop, 0});
    }
    if (turning) return;
    done_ = true;
    standing->SetActive(false);
    node().image().SetEnabled(true);
    // The head covers the hole, whose mark is no longer wanted.
    if (Node* hole = node().Parent()) hole->image().SetEnabled(false);
  }

  static constexpr float kSinking = 0.9f;
  bool started_ = false, done_ = false;
  float sunk_ = 0;
};

// Once every screw is in, the screwdriver lies in the tray, waiting for its turn, until it is
// handed in in that very place.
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

// A picture that stays where it lies on the leg, however its parent moves.
class StaysOnLeg final : public Component {
 public:
  Ref<Node> leg;

 private:
  void OnLateUpdate() override { node().SetPosition(leg->LocalToWorld({0, 0, 0})); }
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

// Once the panel has closed, the mended leg shows its cast.
class CastAfterCloseUp final : public Component {
 public:
  Ref<Node> closeUp;
  // The cast, under a mask that it is wrapped on through.
  Ref<Node> cast;
  Ref<Node> twinkles;

 private:
  void OnLateUpdate() override {
    if (cast->IsActive()) {
      // Wrapped on from the ankle up, solid all the way, under the board's flash.
      wrapped_ = std::min(1.f, wrapped_ + DeltaTime() / kWrapping);
      const float top = kBottom + (kTop - kBottom) * Eased(Ease::OutQuad, wrapped_);
      cast->Require<RectMask>().area = {{-kWide, kBottom}, {kWide, top}};
      return;
    }
    // It goes on as the board goes.
    const auto* look = closeUp->Get<CanvasGroup>();
    const bool open =
        closeUp->IsActive() && closeUp->LocalScale().x > 0 && (!look || look->alpha == 1);
    opened_ = opened_ || open;
    if (!opened_ || open) return;
    cast->Require<RectMask>().area = {{-kWide, kBottom}, {kWide, kBottom}};
    cast->SetActive(true);
    if (twinkles) twinkles->SetActive(true);
  }

  // The cast's reach round its middle, and the time it takes to wrap.
  static constexpr float kWide = 140, kBottom = -170, kTop = 170;
  static constexpr float kWrapping = 0.35f;
  bool opened_ = false;
  float wrapped_ = 0;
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

Panel AddPanel(const LegRoom& room) {
  Panel panel;
  panel.overlay = room.overlay;
  Node& root = room.tools[kRight]
                   ->Sprite("BoneBreakPanel", Art("panel"))
                   .At(kPanelPlace)
                   .Scaled(kPanelScale)
                   .Hidden();
  root.Add<BoneBreakPanelScript>();
  auto& cast = room.Leg(kRight).Add<CastAfterCloseUp>();
  cast.closeUp = root;
  Node& wrap = room.Leg(kRight).Child("LegCast").At(0, 40).Hidden();
  wrap.Add<RectMask>(Vec2{0, 0});
  wrap.Sprite("Cast", Art("leg_cast"));
  cast.cast = wrap;
  cast.twinkles =
      kit::Twinkles(room.Leg(kRight), {260, 320}, "CastTwinkles").node().At(0, 40).Hidden();
  panel.root = root;
  // Behind the bone, the break is still sore on the board, until the plate holds it.
  root.Sprite("Sore", Art("circle_hint")).At(0, 60).Add<SoreUntilPlated>();
  Node& bone = root.Child("Bone").At(0, 60);
  // The lower half first, so that its pieces, the nearer to the tray, come first.
  panel.lowerBone = bone.Sprite("Lower", Art("bone_lower"));
  panel.upperBone = bone.Sprite("Upper", Art("bone_upper"));
  panel.bone = bone;
  panel.fixings = root.Child("Fixings").At(bone.LocalPosition());
  // The tools keep the room's size and places, and stand in the room's tray, beside the board.
  panel.tools = root.Child("Tools").At(-kPanelPlace / kPanelScale).Scaled(1 / kPanelScale);
  return panel;
}

// The inside of the scanning hoop, between its rims.
const Vec2 kScanWindow{176, 46};

// The x-ray as the scanner shows it: the board's leg and its broken bone, drawn still.
void AddFilm(Node& film, const BoneSurgery& surgery) {
  // Named apart from the board's own pieces, which are the tools' targets.
  film.Sprite("FilmLeg", Art("panel"));
  Node& bone = film.Child("FilmBone").At(0, 60);
  Node& lower = bone.Sprite("FilmLower", Art("bone_lower"));
  if (surgery.setsBone) lower.Turned(kBentBy);
  Node& upper = bone.Sprite("FilmUpper", Art("bone_upper"));
  for (int i = 0; i < surgery.chips; ++i) {
    Node& half = kChipPlaces[i].lower ? lower : upper;
    half.Sprite("FilmChip", Art("chip")).At(kChipPlaces[i].place);
  }
}

// Behind the hoop the leg turns to its x-ray as the hoop sweeps over it, up to the hoop's rim,
// under which the edge always lies, and from where it landed on to the leg's far end, quickly; it
// goes as the board, which is the same x-ray, comes.
class XRayTrail final : public Component {
 public:
  Ref<Node> hoop, board;
  // The hoop's picture, which stays where the hoop stopped until the board comes.
  Ref<Node> standIn;
  float towards = 0;  // along the leg, where the hoop goes first
  Vec3 glowAt;        // where the sore glow was left, which the stand-in's glow keeps

 private:
  void OnLateUpdate() override {
    if (board->IsActive()) {
      standIn->SetActive(false);
      node().SetActive(false);
      return;
    }
    Rect& shown = node().Require<RectMask>().area;
    if (!hoop->IsActive() && !started_) {
      shown = {};
      return;
    }
    // The sweep is over: the hoop's picture stays as it was, with the x-ray inside it, until the
    // board comes under the flash.
    if (started_ && !hoop->IsActive()) {
      if (!standIn->IsSwitchedOn()) {
        standIn->SetLocalPosition(last_);
        standIn->ChildAt(0).SetLocalPosition(glowAt - last_);
        standIn->SetActive(true);
        edge_ = fromBelow_ ? std::max(edge_, last_.y + kWindowTop)
                           : std::min(edge_, last_.y - kWindowBottom);
        trailing_ = fromBelow_ ? -kFar : kFar;
        shown = Shown();
      }
      return;
    }
    last_ = hoop->LocalPosition();
    const float at = last_.y;
    if (!std::exchange(started_, true)) {
      fromBelow_ = at < towards;
      edge_ = fromBelow_ ? at - kFrontRim : at + kBackRim;
      trailing_ = edge_;
    }
    // It only ever grows: ahead with the hoop, and behind it, from where the hoop landed, the
    // light spreads quickly on to the leg's end.
    edge_ = fromBelow_ ? std::max(edge_, at - kFrontRim) : std::min(edge_, at + kBackRim);
    const float spread = kSpread * DeltaTime();
    trailing_ =
        fromBelow_ ? std::max(-kFar, trailing_ - spread) : std::min(kFar, trailing_ + spread);
    shown = Shown();
  }

  Rect Shown() const {
    return fromBelow_ ? Rect{{-kWide, trailing_}, {kWide, edge_}}
                      : Rect{{-kWide, edge_}, {kWide, trailing_}};
  }

  // Under the hoop's front and back rims, from its middle, and the window between them.
  static constexpr float kFrontRim = 26, kBackRim = 16;
  static constexpr float kWindowTop = 20, kWindowBottom = 26;
  Vec3 last_;
  static constexpr float kWide = 300, kFar = 1000;
  // How fast the light spreads behind the hoop: from the ankle to the toes in under half a second.
  static constexpr float kSpread = 600;
  bool started_ = false, fromBelow_ = true;
  float edge_ = 0, trailing_ = 0;
};

// Where the bone is broken, the leg is sore from the start, until the x-ray shows why.
class AcheUntilXRay final : public Component {
 public:
  Ref<Node> panel;

 private:
  void OnLateUpdate() override {
    if (panel->IsActive()) node().SetActive(false);
  }
};

// The x-ray is offered only with the broken leg: no picture of it waits in the mended leg's tray,
// which goes with that leg's last tool, so that a child never scans the leg she has just mended.
class OfferedWithItsLeg final : public Component {
 public:
  std::string waiting;

 private:
  void OnLateUpdate() override {
    for (int i = 0; i < node().ChildCount(); ++i) {
      if (Node& child = node().ChildAt(i); child.name == waiting) child.SetActive(false);
    }
  }
};

void AddXRay(const LegRoom& room, const BoneSurgery& surgery, Node& panel) {
  Node& leg = room.Leg(kRight);
  // A leg broken right through is swollen more than a cracked one.
  const float swollen = surgery.chips > 2 ? 1.4f : 1;
  leg.Sprite("Ache", Art("swelling")).At(kBreakOnLeg).Scaled(swollen).Add<AcheUntilXRay>().panel =
      panel;
  Node& area = leg.Child("LegArea").At(0, 60).Tagged(kLegArea).BoxTrigger({220, 520});
  area.Add<ToolDirtSupportScript>();
  Node& trail = leg.Child("XRayTrail");
  trail.Add<RectMask>(Vec2{0, 0});
  AddFilm(trail.Child("TrailFilm").Scaled(kPanelScale), surgery);
  Node& scanner = leg.Child("Scanner").At(surgery.sweep.front()).Hidden();
  auto& follows = trail.Add<XRayTrail>();
  Node& standIn = leg.Child("HoopStandIn").Hidden();
  // Its glow, as the hoop's, stays under the x-ray.
  standIn.Child("Glow");
  standIn.Sprite("Ring", Art("scanner"));
  follows.standIn = standIn;
  follows.hoop = scanner;
  follows.board = panel;
  follows.towards = surgery.sweep.front().y;
  // The glow shows where the hoop arrives at its last point but one.
  follows.glowAt = surgery.sweep[surgery.sweep.size() < 2 ? 0 : surgery.sweep.size() - 2];
  auto& sweep = scanner.Add<XRayToolSupportScript>();
  sweep.TweenPositions = surgery.sweep;
  // The sore glow marks the break on the skin, under the x-ray, which covers it as it comes: it
  // never hides the break that the x-ray shows.
  Node& hint = leg.Sprite("CircleHint", Art("circle_hint")).At(follows.glowAt).Hidden();
  hint.SetSiblingIndex(trail.SiblingIndex());
  hint.Add<XRayPositionController>();
  hint.Add<AcheUntilXRay>().panel = panel;
  sweep.circleHint = hint;
  // Inside the hoop the leg shows its bones, as the board will, wherever the hoop is: the film
  // stays on the leg while the hoop's window slides over it, and a line of light runs up and down;
  // behind it the trail keeps them.
  Node& window = scanner.Child("Window");
  window.Add<RectMask>(kScanWindow, Vec2{0, -3});
  Node& film = window.Child("Film").Scaled(kPanelScale);
  film.Add<StaysOnLeg>().leg = leg;
  AddFilm(film, surgery);
  Node& line = window.Sprite("ScanLine", Art("scan_line"));
  line.Add<PositionTweener>(Vec3{0, -22, 0}, Vec3{0, 16, 0},
                            TweenerOptions{.time = 0.5f, .loop = Loop::PingPong});
  scanner.Sprite("Hoop", Art("scanner"));

  const ToolParts parts = AddTool(room, kRight,
                                  {.name = "XRay",
                                   .picture = Art("xray"),
                                   .tipSize = {120, 80},
                                   .grabOffset = {0, 0},
                                   .grabSize = {200, 160},
                                   // The hoop lies in the middle of the tray.
                                   .restShift = {14, 150},
                                   .target = kLegArea},
                                  true);
  room.tools[kLeft]->Add<OfferedWithItsLeg>().waiting = parts.node->name + "Waiting";
  auto& xray = parts.node->Add<XRayToolScript>();
  xray.tagtoCheck = kLegArea;
  xray.xRayDirt = scanner;
  xray.boneBreakPanel = panel;
  sweep.thisTool = parts.node;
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
const Vec2 kOnDish{56, 50};
// The tweezers let a piece go into the dish only once it is over the dish's bowl.
const Vec2 kDishTrigger{130, 70};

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

// Broken pieces out to the dish, clean ones back in.
Node& AddChipTweezers(const Panel& panel, int chips, bool first) {
  Node& dish = panel.root->Child("DishShelf")
                   .At(kDishShelf)
                   .Scaled(kShelfScale)
                   .Sprite("HandPlate", Art("dish"))
                   .At(kDishPlace)
                   .Scaled(1 / kShelfScale)
                   .Tagged(kDish)
                   .BoxTrigger(kDishTrigger);
  dish.Hidden();
  // The tools waiting in the tray lie over the dish, which comes back beside them.
  panel.tools->BringToFront();
  auto& plate = dish.Add<HandPlateScript>();
  plate.tagtoCheck = kChip;
  plate.totalDirtsToCollect = chips;
  plate.trayMoveInPosition = kDishPlace;
  plate.hasToDisableDirtOnMoveOut = true;
  plate.hasToEnableCleanDirtOnMoveIn = true;
  // Side by side, well inside the dish's rim.
  plate.restingPlaces = {{-78, -4, 0}, {0, 0, 0}, {78, -4, 0}};
  // A little foam over the bowl, which leaves the pieces in sight.
  plate.washBubbles = kit::Bubbles(dish.Child("WashBubbles").At(0, 30).Scaled(1.3f));
  plate.washBubbles->style.playOnEnable = false;
  plate.washBubbles->style.rate = 0;
  plate.washBubbles->style.burst = 26;
  plate.cleanSparkle = kit::SparkleBurst(dish.Child("CleanSparkle").At(0, 20).Scaled(1.6f));
  plate.cleanSparkle->style.playOnEnable = false;

  auto& controller =
      AddPanelTool(*panel.tools, "BoneTweezers", Art("bone_tweezer_pair"), {40, 40}, first);
  // Its hinge clear of the tray's right rim, and its arms of the left.
  controller.slot->SetLocalPosition(controller.slot->LocalPosition() + Vec3{-32, 30, 0});
  Node& tool = controller.node();
  // In the hand they lean to the left and low, so that on the upper pieces they keep below the
  // shorts and away from the portrait.
  Node& inHand = tool.Child("InHand").Scaled(-1, 1).Turned(kTweezersLean).Hidden();
  inHand.Add<LeansClearOfTheEdge>().lean = kTweezersLean;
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
  tweezers.rotationToPickDirt = 8;
  tweezers.rotationToLeaveDirt = 0;
  tweezers.trayMoveInPosition = kDishPlace;

  dish.Add<DishAwayWhenEmpty>();
  // The lowest piece first, in each half and in the bone, so that the piece the tweezers are
  // brought to from the tray is the first they pass, and they pass no other on the way.
  for (int i = chips - 1; i >= 0; --i) {
    Node& half = kChipPlaces[i].lower ? *panel.lowerBone : *panel.upperBone;
    const Vec2 place = kChipPlaces[i].place;
    Node& gap = Target(half, "Gap", kGap, Art("gap"), place, {90, 80});
    gap.Add<OutlineUntilFilled>();
    Node& chip = Target(half, "Chip", kChip, Art("chip"), place, {90, 80});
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
  auto& wash = dish.Add<WashesInSight>();
  wash.broken = plate.dirtToMoveOut;
  wash.clean = plate.dirtToMoveIn;
  wash.Lay(plate.restingPlaces, chips);
  return tool;
}

// The tool it comes in as, and the picture in hand that hands over.
struct Link {
  Ref<Node> in, out;
};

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
  static constexpr float kFrom = 240;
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
  std::vector<Ref<Node>> screws, holes;
};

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
                     .Tagged(kScrew)
                     .BoxTrigger({44, 44}, {0, ScrewSinks::kRise})
                     .Hidden();
    head.image().SetEnabled(false);
    head.Sprite("Turning", Art("screw_turning")).Hidden().SetSiblingIndex(0);
    kit::Spin(head.ChildAt(0), 1);
    Node& standing = head.Child("Standing");
    // Its shaft goes into the hole as it sinks.
    standing.Add<RectMask>(Vec2{90, 80}, Vec2{0, 34});
    standing.Sprite("StandingScrew", Art("screw")).At(ScrewSinks::kTipIn);
    head.Add<ScrewSinks>().standing = standing;
    auto& pose = head.Add<ToolDirtSupportScript>();
    pose.thisToolHasToStay = true;
    pose.toolPositionOnThisDirt = {0, ScrewSinks::kRise, 0};
    // Leaning away from the other screws, and from the portrait and the shorts above.
    pose.toolRotationOnThisDirt = kDriverLean;
    support.thisScrew = head;

    Node& screw = tray.Sprite("Screw", Art("screw")).At(ScrewPlaceInTray(i, count));
    // Its tip, which goes into the hole.
    screw.BoxTrigger({20, 20}).WithBody().WithHitArea({100, 150}, {0, 50});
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
    script.settleScale = kPanelScale / inTray;
    script.settleAt = ScrewSinks::kTipIn;
    auto& nears = screw.Add<NearsItsSize>();
    nears.byTheHole = std::min(1.f, kByTheHole * script.settleScale);
    screw.Add<NextToolScript>();
    made.screws.emplace_back(screw);
    made.holes.emplace_back(hole);
  }
  for (const Ref<Node>& screw : made.screws) screw->Require<NearsItsSize>().holes = made.holes;
  return made;
}

}  // namespace

void AddBoneSurgery(const LegRoom& room, const BoneSurgery& surgery) {
  const Panel panel = AddPanel(room);
  AddXRay(room, surgery, *panel.root);

  std::vector<Link> chain;
  if (surgery.chips > 0) {
    Node& tweezers = AddChipTweezers(panel, surgery.chips, chain.empty());
    chain.push_back({tweezers, tweezers});
  }
  if (surgery.setsBone) chain.push_back(AddSettingTweezer(panel, chain.empty()));
  Ref<Node> plateTool;
  const PlateLook plate = PlateFor(surgery.chips);
  Node& fixedPlate = AddPlate(panel, chain.empty(), surgery.screws, plate, plateTool);
  chain.push_back({plateTool, plateTool});
  ForEachNamed(*panel.root, "CleanChip",
               [&](Node& chip) { chip.Add<KnitsUnderThePlate>().plate = fixedPlate; });
  ForEachNamed(*panel.root, "Sore",
               [&](Node& sore) { sore.Require<SoreUntilPlated>().plate = fixedPlate; });

  // The screws stand side by side in the middle of the tray, big enough to fill it, and come into
  // it fading in.
  const float inTray = ScrewsInTray(surgery.screws);
  Node& tray =
      panel.tools->Child("ScrewTray").At(kTrayPlace + Vec2{0, -60}).Scaled(inTray).Hidden();
  tray.Add<FadesInWhenShown>();
  const Screws screws = AddScrews(fixedPlate, surgery.screws, tray, inTray, plate);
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

  // Under the screwdriver's slot: the screwdriver as it lies waiting once the screws are in.
  Node& waiting = panel.tools->Sprite("WaitingScrewdriver", Art("screwdriver"))
                      .At(kSlotPlace + kOffTheRim.xy());
  waiting.image().SetEnabled(false);
  waiting.Add<ShownInTray>();
  auto& driver = AddPanelTool(*panel.tools, "Screwdriver", Art("screwdriver"), {30, 30}, false,
                              {0, 100}, false);
  driver.slot->SetLocalPosition(driver.slot->LocalPosition() + kOffTheRim);
  auto& waits = waiting.Add<WaitsForItsTurn>();
  waits.tool = driver.node();
  waits.holes = screws.holes;
  ShowTheWay(panel, GripOf(driver, {0, 100}), [] { return FirstOpen(kScrew); });
  auto& turns = driver.node().Add<ScrewDriverToolScript>();
  turns.tagtoCheck = kScrew;
  turns.numberOfDirtsToRemove = surgery.screws;
  turns.thisPanel = panel.root;
  // The mended bone twinkles as the board closes; the cast goes on the leg itself, after.
  turns.boneBandage = kit::Twinkles(*panel.fixings, {160, 300}).node().Hidden();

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
}

}  // namespace foot::tool_dirt
