#include "foot/tool_dirt/bone_tools.h"
#include "foot/tool_dirt/scenes/bone_panel_parts.h"
#include "foot/tool_dirt/xray.h"
#include "kit/kit.h"

namespace foot::tool_dirt::bone {
namespace {

// Where the break lies on the leg, under the board's bone.
const Vec2 kBreakOnLeg{0, 40};

// A picture that stays where it lies on the leg, however its parent moves.
class StaysOnLeg final : public Component {
 public:
  Ref<Node> leg;

 private:
  void OnLateUpdate() override { node().SetPosition(leg->LocalToWorld({0, 0, 0})); }
};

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
  Vec3 lastPoint;     // where the sweep ends, its screen clear of the shorts' hem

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
    // Come to its last point, the hoop lights the rest of the shin ahead of it, up to the hem.
    if (glm::length(glm::vec3(last_ - lastPoint)) < 1) {
      edge_ = fromBelow_ ? std::min(kFar, edge_ + spread) : std::max(-kFar, edge_ - spread);
    }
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

// The break itself is what is left to mend on the broken leg, from its coming until the plate holds
// the bone, so that her face stays worried through the scan and as the board shows the break; the
// swelling that marks it goes as the board comes.
class BreakUntilPlated final : public Component {
 public:
  Ref<Node> panel, plate;

 private:
  void OnLateUpdate() override {
    if (panel->IsActive()) node().image().SetEnabled(false);
    if (plate && plate->IsActive()) SwitchOff(node().Get<Collider>());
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

}  // namespace

void AddXRay(const LegRoom& room, const BoneSurgery& surgery, Node& panel) {
  Node& leg = room.Leg(kRight);
  // A leg broken right through is swollen more than a cracked one.
  const float swollen = surgery.chips > 2 ? 1.4f : 1;
  Node& ache = leg.Sprite("Ache", Art("swelling")).At(kBreakOnLeg).Scaled(swollen);
  ache.Tagged(kBreak).BoxTrigger({40, 40}).Add<ToolDirtSupportScript>();
  ache.Add<BreakUntilPlated>().panel = panel;
  // Where the x-ray is laid: the way into the break, not a thing to mend.
  leg.Child("LegArea").At(0, 60).Tagged(kLegArea).BoxTrigger({220, 520});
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
  follows.lastPoint = surgery.sweep.back();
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

void MendedWithThePlate(const LegRoom& room, Node& plate) {
  for (int i = 0; i < room.Leg(kRight).ChildCount(); ++i) {
    Node& child = room.Leg(kRight).ChildAt(i);
    if (auto* mends = child.Get<BreakUntilPlated>()) mends->plate = plate;
  }
}

}  // namespace foot::tool_dirt::bone
