#include "minigames/tunnel/scenes/world.h"

#include <algorithm>
#include <optional>

#include "engine/render/shapes.h"
#include "minigames/arcade/shared_model.h"

#include "minigames/tunnel/effects.h"
#include "minigames/tunnel/keys.h"
#include "minigames/tunnel/player_controller.h"
#include "minigames/tunnel/tunnel_manager.h"

namespace tunnel {
namespace {

using Shape = ModelPart::Shape;

constexpr Color kInk = Color::Hex(0x33425b);
constexpr Color kWhite = Color::Hex(0xffffff);
constexpr Color kBlush = Color::Hex(0xff9fb2);

// The toys are rimmed in a darker tone of each part, as drawn toys are; the tube's wall is not.
// In each model's own units: the rider and his board are drawn at 0.8 of theirs.
// The board's is thinner: seen from in front, its rim's outline behind the rider's legs stood up
// either side of them in dark flaps.
constexpr float kBoardOutline = 0.035f;
constexpr float kRiderOutline = 0.06f, kGermOutline = 0.06f, kPickupOutline = 0.05f;

// Each ring of the tube stands out of the wall at the far end of its segment, this deep along the
// tube and reaching this near the axis.
constexpr float kRingDepth = 0.6f, kRingAt = kSegmentLength / 2 - kRingDepth / 2;
constexpr float kRingLip = kTubeRadius - 0.15f;

// A flat round sticker facing +z, for eyes and cheeks: a quarter of a ball's triangles. Only an
// eye's white is rimmed; what lies on it would be blotted.
ModelPart Sticker(float width, float height, Color colour, Vec3 at, bool outlined = false) {
  ModelPart sticker{Shape::Cylinder, {width, 0.04f, height}, colour, at, {90, 0, 0}};
  sticker.outlined = outlined;
  return sticker;
}

// Small detail lying on a toy, drawn without a rim of its own.
ModelPart Plain(ModelPart part) {
  part.outlined = false;
  return part;
}

// Turns its toy as the camera is turned, so that what is drawn on the toy's front stays upright
// and faces the rider wherever on the wall it lies.
class UprightToTheRider final : public Component {
  void OnLateUpdate() override {
    if (const Camera* camera = Camera::Main()) node().SetOrientation(camera->node().Orientation());
  }
};

// A gem in the tube keeps its upright to the camera's, tipped a little toward it so that its
// table shows over its crown, and turns about that upright: seen from anywhere on the wall it
// reads as a cut gem with its facets going round, never edge on as a flat arrowhead.
class TurnsFacingTheCamera final : public Component {
  void OnLateUpdate() override {
    turned_ = std::fmod(turned_ + DeltaTime() * kTurnSpeed, 360.f);
    const Camera* camera = Camera::Main();
    if (!camera) return;
    node().SetOrientation(camera->node().Orientation() *
                          glm::angleAxis(glm::radians(kTipped), Vec3{1, 0, 0}) *
                          glm::angleAxis(glm::radians(turned_), Vec3{0, 1, 0}));
  }
  static constexpr float kTipped = -28, kTurnSpeed = 120;
  float turned_ = 0;
};

// A pale blue halo behind a bottle in the tube, swelling and shrinking while the rider's bottle
// runs low, so that the bottles ahead draw the eye; shown only while its bottle is. Once his
// bottle is empty the pale halo gives way to one in the meter's own blue, which beats wider and
// quicker: that is what fills the empty meter.
class GlowsWhileLow final : public Component {
 public:
  bool whileEmpty = false;

 private:
  void OnStart() override {
    if (Node* bottle = node().Parent()) look = bottle->Get<MeshRenderer>();
    halo = node().Get<MeshRenderer>();
  }
  void OnLateUpdate() override {
    const bool wanted =
        whileEmpty ? PlayerShooting::empty : PlayerShooting::runningLow && !PlayerShooting::empty;
    const bool shown = wanted && look && look->IsEnabled();
    if (halo && halo->IsEnabled() != shown) halo->SetEnabled(shown);
    if (!shown) return;
    beat_ += DeltaTime();
    const float swing = whileEmpty ? 0.3f : 0.18f, rate = whileEmpty ? 12.f : 9.f;
    node().SetLocalScale(Uniform(1 + swing * std::sin(beat_ * rate)));
  }

  Ref<MeshRenderer> look, halo;
  float beat_ = 0;
};

// A toy comes out of the tube's far end behind the bar across the top of the screen: it shows
// only once it lies wholly below the bar, not cut in half by the bar's edge, and stays in sight
// from then on as it rides past. A pickup also goes out of sight where the screen's edge would cut
// it, rather than show there cut straight off, as it does when the rider stops with one just
// overhead. It is judged where it is drawn: the tube's bend moves the far toys aside, the nearer
// not at all. And a pickup is never drawn as if inside a germ or another pickup: while a nearer
// toy in sight covers its picture, it waits out of sight behind it, rather than stick out of it.
class KeptWholeOnScreen final : public Component {
 public:
  // Half the toy's size across, as it tumbles, with its rim.
  float reach = 0.65f;
  bool keptFromTheEdges = true;
  // Where the bar across the top ends, in screen pixels up from the bottom.
  static constexpr float kBarFoot = kScreenSize.y - 282;

 private:
  void OnStart() override {
    if (Node* feet = FindNode("OnTheWall")) riderFeet = *feet;
    if (auto* controller = Find<PlayerController>()) rider = *controller;
    looks = {node().Get<MeshRenderer>()};
    if (Node* face = node().Descendant("GermFace")) looks.push_back(face->Get<MeshRenderer>());
  }
  void OnEnable() override {
    if (resized_ < 1) node().SetLocalScale(fullSize_);
    kept_ = barKept_ = roomKept_ = resized_ = 1;
    shrinkingAtTheBar_ = false;
    lastTop_.reset();
    cleared = shown = false;
    inTheTube.push_back(this);
  }
  void OnDisable() override { std::erase(inTheTube, this); }
  void OnDestroy() override { std::erase(inTheTube, this); }
  void OnLateUpdate() override {
    // The germ he crashed into no longer rides the tube: it is left where the knock threw it,
    // beside him, in sight and whole while the camera pulls back over them both.
    if (rider && rider->dazed && rider->crashedInto.get() == &node()) return;
    const TubeView* view = TubeView::ThisFrame(riderFeet.get());
    if (!view) return;
    place = node().Position();
    const Vec3 at = view->bend(place);
    depth = glm::dot(at - view->eye, view->forward);
    const bool ahead = depth > 0;
    bool whole = ahead, belowTheBar = ahead;
    pixel = view->toScreen(at);
    pixelReach = 0;
    float top = pixel.y;
    for (const Vec3 side : {view->up, Vec3(-view->up), view->right, Vec3(-view->right)}) {
      const Vec2 edge = view->toScreen(at + reach * side);
      whole =
          whole && edge.x >= 0 && edge.y >= 0 && edge.x <= kScreenSize.x && edge.y <= kScreenSize.y;
      belowTheBar = belowTheBar && edge.y <= kBarFoot;
      pixelReach = std::max(pixelReach, glm::length(edge - pixel));
      top = std::max(top, edge.y);
    }
    // Left behind, it is laid out again at the far end.
    cleared = ahead && (cleared || belowTheBar);
    shown = cleared && (whole || !keptFromTheEdges) && !AtTheRidersBack(*view) &&
            !PassedBy(*view) && !BehindANearerToy(*view) && !BehindARing(*view, at);
    for (const Ref<MeshRenderer>& look : looks) {
      if (look) look->SetEnabled(shown);
    }
    if (!keptFromTheEdges) ShrinkAtTheEdge(*view, whole);
    ShrinkBeforeTheBar(top);
    Resize();
  }

  // What every toy in the tube is judged by in a frame, worked out by the first of them: the
  // camera's pose and mapping, and where the rider's feet and helmet are.
  struct TubeView {
    Camera::ScreenMapping toScreen;
    ShaderBend bend;
    Vec3 eye, up, right, forward;
    bool hasRider = false;
    Vec3 feet;
    Vec2 helmet;  // the helmet's middle on the screen
    float helmetReach = 0;
    // The middles of the rings' near and far faces ahead of the camera, as they are drawn.
    std::vector<Vec3> lips;

    static const TubeView* ThisFrame(const Node* riderFeet) {
      static TubeView view;
      static std::int64_t madeOnFrame = -1;
      static const Camera* madeWith = nullptr;
      const Camera* camera = Camera::Main();
      if (!camera) return nullptr;
      if (madeOnFrame != FrameCount() || madeWith != camera) {
        madeOnFrame = FrameCount(), madeWith = camera;
        view.Take(*camera, riderFeet);
      }
      return &view;
    }

    // The helmet stands this high over the board, and this wide with its rim.
    void Take(const Camera& camera, const Node* riderFeet) {
      constexpr float kHeadHeight = 1.05f, kHeadReach = 0.42f;
      const Node& lens = camera.node();
      toScreen = camera.ToScreen();
      bend = TheShadersBend();
      eye = lens.Position(), up = lens.Up(), right = lens.Right(), forward = lens.Forward();
      lips.clear();
      for (const Ref<TunnelSegment>& segment : TunnelManager::activeTunnelSegments) {
        if (!segment) continue;
        const Vec3 middle = segment->node().Position() + Vec3(0, 0, kRingAt);
        for (const float face : {-kRingDepth / 2, kRingDepth / 2}) {
          const Vec3 lip = bend(middle + Vec3(0, 0, face));
          if (lip.z > eye.z + 1) lips.push_back(lip);
        }
      }
      hasRider = riderFeet != nullptr;
      if (!hasRider) return;
      feet = riderFeet->Position();
      const Vec3 head = feet + kHeadHeight * riderFeet->Up();
      helmet = toScreen(head);
      helmetReach = glm::length(toScreen(head + kHeadReach * right) - helmet);
    }
  };

  // A pickup waits more readily than a germ, which is drawn whenever it is near. Each toy's picture
  // is taken as a round of a little less than its reach, since neither fills its square. A pickup
  // waits behind a nearer pickup, and behind any germ whose picture it would touch, nearer or
  // further: drawn in front of a germ it would read as stuck in its face. It also waits while its
  // picture would touch the rider's helmet, as if passing through it.
  bool BehindANearerToy(const TubeView& view) const {
    if (!ahead()) return false;
    if (!keptFromTheEdges) return BehindANearerGerm(view);
    constexpr float kDrawnShare = 0.8f, kGermShare = 1.0f;
    const bool covered = std::ranges::any_of(inTheTube, [&](const KeptWholeOnScreen* other) {
      if (other == this || !other->shown) return false;
      const float apart = glm::length(other->pixel - pixel);
      if (!other->keptFromTheEdges) return apart < kGermShare * (other->pixelReach + pixelReach);
      return other->depth < depth && apart < kDrawnShare * (other->pixelReach + pixelReach);
    });
    return covered || OverTheHelmet(view);
  }
  bool ahead() const { return depth > 0; }

  // Where the tube bends away, a ring between the camera and a toy further down can stand across
  // the view of it, and would show it sliced by the ring's edge. It waits out of sight while any
  // part of its round, drawn at `at`, would lie beyond the lip of a nearer ring, seen from the
  // camera; in a straight tube no ring ever does.
  bool BehindARing(const TubeView& view, Vec3 at) const {
    if (!ahead()) return false;
    return std::ranges::any_of(view.lips, [&](const Vec3& lip) {
      if (lip.z > at.z - reach) return false;
      const float share = (lip.z - view.eye.z) / (at.z - view.eye.z);
      const Vec3 crossing = view.eye + share * (at - view.eye);
      return glm::length(glm::vec2(crossing.x - lip.x, crossing.y - lip.y)) + share * reach >
             kRingLip;
    });
  }

  // Far down the tube, a germ whose picture a nearer germ would touch waits behind it, so
  // that a row of germs does not show as one lumpy heap; it comes out well before it could meet
  // the rider, who by then sees it whole.
  bool BehindANearerGerm(const TubeView& view) const {
    if (!view.hasRider || place.z - view.feet.z < kFarDownTheTube) return false;
    return std::ranges::any_of(inTheTube, [&](const KeptWholeOnScreen* other) {
      return other != this && other->shown && !other->keptFromTheEdges && other->depth < depth &&
             glm::length(other->pixel - pixel) < 0.85f * (other->pixelReach + pixelReach);
    });
  }
  static constexpr float kFarDownTheTube = 10;

  // The helmet's round on the screen.
  bool OverTheHelmet(const TubeView& view) const {
    return view.hasRider && glm::length(view.helmet - pixel) < view.helmetReach + 0.8f * pixelReach;
  }

  // A pickup that the rider is about to catch would be drawn behind his helmet, as if through it:
  // it goes out of sight there, and the catch shows as a sparkle. Only one already within his
  // reach across (its volume and his sensor's), and only a moment ahead, so that one he steers
  // away from at the last moment is still seen to pass him by.
  bool AtTheRidersBack(const TubeView& view) const {
    if (!keptFromTheEdges || !view.hasRider) return false;
    const float ahead = place.z - view.feet.z;
    return ahead < kAboutToCatch && ahead > -1 &&
           glm::length(glm::vec2(place.x - view.feet.x, place.y - view.feet.y)) < kCaughtAcross;
  }
  static constexpr float kAboutToCatch = 1.2f, kCaughtAcross = 0.85f;

  // A germ the rider has passed would go on towards the camera behind him, growing until it
  // filled the view as if it had hit him, and sweep over his board as he turns into its slot. Once
  // it lies further behind his feet than any contact reaches (its half depth and his sensor's
  // size), it is no longer drawn: by then it is off the screen's edge unless he has turned into
  // its slot, and it can no longer meet him. Only its look goes; it stays where it is.
  bool PassedBy(const TubeView& view) const {
    return !keptFromTheEdges && view.hasRider && place.z < view.feet.z - kPassedBy;
  }
  static constexpr float kPassedBy = 0.8f;

  // A germ passing beside the rider shrinks away where the screen's edge would cut it, as the
  // pickups go, and is whole again as soon as it is in or by his slot, where it can meet him.
  void ShrinkAtTheEdge(const TubeView& view, bool whole) {
    const bool beside = view.hasRider && glm::length(glm::vec2(place.x - view.feet.x,
                                                               place.y - view.feet.y)) > kBesideHim;
    const bool away = cleared && ahead() && !whole && beside;
    if (!away && kept_ >= 1) return;
    const float step = DeltaTime() / kShrinkTime;
    kept_ = away ? std::max(kept_ - step, 0.f) : beside ? std::min(kept_ + step, 1.f) : 1.f;
  }
  static constexpr float kBesideHim = 1.4f, kShrinkTime = 0.15f;

  // A toy riding the upper wall rises on the screen as it comes near, towards the bar across the
  // top: it shrinks quickly away before it can meet the bar's edge, timed by how fast it rises,
  // and however fast that is it is never drawn reaching under the bar. Steered round out of the
  // bar's way again, it grows back. `top` is where its whole picture reaches up to.
  void ShrinkBeforeTheBar(float top) {
    const float room = kBarFoot - kBarGap - top;
    const float rise = lastTop_ ? (top - *lastTop_) / std::max(DeltaTime(), 1e-4f) : 0.f;
    lastTop_ = top;
    // Only one that rises goes away: far down the tube the toys come out from behind the bar,
    // sinking, and stay whole.
    const bool out = cleared && ahead();
    const bool soon = rise > 0 && (room < kBarWarning || room < rise * 2 * kShrinkTime);
    shrinkingAtTheBar_ = out && (soon || (shrinkingAtTheBar_ && room < 2 * kBarWarning));
    const float step = DeltaTime() / kShrinkTime;
    barKept_ = shrinkingAtTheBar_ ? std::max(barKept_ - step, 0.f) : std::min(barKept_ + step, 1.f);
    // What it may keep of its size with its middle where it is, its top clear of the bar; its
    // reach is a round, which a tumbling germ's spikes or a pickup's corner can pass a little.
    const float reachUp = 1.15f * (top - pixel.y);
    // It is drawn where the camera has moved it by then: as much higher again as it rose.
    const float below = kBarFoot - kBarGap - std::max(rise, 0.f) * DeltaTime() - pixel.y;
    roomKept_ = !out || reachUp <= 0 ? 1.f : std::clamp(below / reachUp, 0.f, 1.f);
  }
  static constexpr float kBarWarning = 24, kBarGap = 12;

  // Its size, as the screen's edge and the bar let it keep it; left alone while it keeps it all,
  // so that its own shrinking away as the run ends goes on.
  void Resize() {
    const float size = Smooth(kept_) * std::min(Smooth(barKept_), roomKept_);
    if (size >= 1 && resized_ == 1) return;
    if (resized_ == 1) fullSize_ = node().LocalScale();
    resized_ = size;
    node().SetLocalScale(fullSize_ * size);
  }
  static float Smooth(float share) { return share * share * (3 - 2 * share); }

  std::vector<Ref<MeshRenderer>> looks;
  Ref<Node> riderFeet;
  Ref<PlayerController> rider;
  bool cleared = false, shown = false;
  // How much of its size a germ keeps at the screen's edge, and its size when whole.
  float kept_ = 1;
  Vec3 fullSize_{1, 1, 1};
  // How much it keeps nearing the bar, and how much the room below the bar leaves it; the size it
  // was last given, as a share of its full size; and where its top was last frame, in pixels.
  float barKept_ = 1, roomKept_ = 1, resized_ = 1;
  bool shrinkingAtTheBar_ = false;
  std::optional<float> lastTop_;
  // Where it is in the world, where it was drawn last, in screen pixels, how far its picture
  // reaches there, and how far ahead of the camera it lies.
  Vec3 place{};
  Vec2 pixel{};
  float pixelReach = 0, depth = 0;
  // The toys out in the tube, to be judged against each other.
  static inline std::vector<KeptWholeOnScreen*> inTheTube;
};

// The tube repeats its toys hundreds of times: each look is built once.
Node& Toy(Node& parent, std::string name, std::initializer_list<ModelPart> parts, float outline,
          std::shared_ptr<Material> material = nullptr, const std::optional<Box3>& eyes = {}) {
  Node& node = parent.Child(std::move(name));
  node.Add<MeshRenderer>(arcade::SharedModel(std::span(parts.begin(), parts.end()), outline, eyes),
                         std::move(material));
  return node;
}

// The rings take turns in these bright bands.
constexpr std::array kRingColours{Color::Hex(0x4db5f5), Color::Hex(0xffc62e), Color::Hex(0xff7eb6),
                                  Color::Hex(0x6fd673), Color::Hex(0xb77cf2)};

// A slot's place on the wall, turned as the rider is when it rides there. Every other slot lies a
// little further along the ring, so that toys in slots side by side stand apart, not through each
// other; and they sit out near enough to the wall that, seen down the tube, neighbours stand clear
// of each other too, never one blob. Each stands a little up off the wall, so that where the tube
// bends away the raised ring nearer the rider, which hides the wall behind it, never hides a slice
// of what lies there.
Node& Slot(Node& segment, std::string name, int slot) {
  constexpr float kStagger = 0.9f, kOffTheWall = 0.2f;
  Node& pivot = segment.Child(name + "Slot").At({0, 0, 0});
  pivot.SetLocalRotation({0, 0, 45.f * static_cast<float>(slot)});
  return pivot.Child(std::move(name))
      .At({0, -kWallReach + kOffTheWall, slot % 2 == 0 ? -kStagger : kStagger});
}

// Three kinds of germ, in the run's threat colour (white takes it whole, grey a darker tone):
// one with knobbed feelers, a lumpy blob with feelers and a bumpy round one. Each wears the same
// grumpy face, a mesh of its own in true colours, looking back along the tube at the rider.
Node& GermLook(Node& slot, int kind, const std::shared_ptr<Material>& material) {
  constexpr float kGermMiddle = 0.55f;
  const Color white = Color::Hex(0xffffff);
  const Color shade = Color::Hex(0xc4c4c4);
  std::vector<ModelPart> parts;
  const auto around = [&](int count, float reach, auto&& add) {
    for (int i = 0; i < count; ++i) {
      const float degrees = 360.f * static_cast<float>(i) / static_cast<float>(count) + 30;
      const float angle = glm::radians(degrees);
      add(Vec3{reach * std::sin(angle), 0.55f + reach * std::cos(angle), 0}, degrees);
    }
  };
  const char* name = "Spiky";
  switch (kind % 3) {
    case 0:
      // Short soft feelers, each with a round knob at its tip, as germs are drawn.
      parts.push_back({Shape::Sphere, Uniform(1.2f), white, {0, 0.55f, 0}});
      around(6, 0.62f, [&](Vec3 at, float degrees) {
        parts.push_back({Shape::Cone, {0.26f, 0.3f, 0.26f}, shade, at, {0, 0, -degrees}});
      });
      around(6, 0.8f, [&](Vec3 at, float) {
        parts.push_back(Plain({Shape::Sphere, Uniform(0.22f), white, at}));
      });
      break;
    case 1:
      name = "Blob";
      parts = {{Shape::Sphere, {1.45f, 0.95f, 1.0f}, white, {0, 0.45f, 0}},
               {Shape::Sphere, {0.7f, 0.6f, 0.7f}, shade, {0.2f, 0.85f, 0.15f}}};
      for (const float side : {-1.f, 1.f}) {
        parts.push_back({Shape::Cylinder,
                         {0.08f, 0.4f, 0.08f},
                         shade,
                         {side * 0.22f, 1.2f, 0},
                         {0, 0, -side * 20}});
        parts.push_back({Shape::Sphere, Uniform(0.18f), white, {side * 0.3f, 1.4f, 0}});
      }
      break;
    default:
      name = "Knobbly";
      // Soft round bumps half sunk all round it: a wobbly blob, never a cog's square teeth.
      parts.push_back({Shape::Sphere, Uniform(1.15f), white, {0, 0.55f, 0}});
      around(6, 0.5f, [&](Vec3 at, float) {
        parts.push_back({Shape::Sphere, {0.42f, 0.42f, 0.36f}, shade, at});
      });
  }
  // Drawn sitting on the wall; the germ's middle is the slot's, where its volume is. A little
  // smaller than its volume, so that germs in slots side by side, or one ring apart, stand clear
  // of each other and of the pickups between them.
  constexpr float kGermSize = 0.78f;
  for (ModelPart& part : parts) {
    part.position.y -= kGermMiddle;
    part.position *= kGermSize;
    part.size *= kGermSize;
  }
  Node& threat = slot.Child(name);
  threat.Add<MeshRenderer>(arcade::SharedModel(parts, kGermOutline), material);
  // Flat stickers on the germ's front: this face is drawn on every germ in sight.
  Toy(threat, "GermFace",
      {Sticker(0.36f, 0.36f, white, {-0.2f, 0.68f, -0.62f}, true),
       Sticker(0.36f, 0.36f, white, {0.2f, 0.68f, -0.62f}, true),
       Sticker(0.18f, 0.18f, kInk, {-0.18f, 0.65f, -0.65f}),
       Sticker(0.18f, 0.18f, kInk, {0.18f, 0.65f, -0.65f}),
       // cross brows and a toothy grin
       Plain({Shape::Box, {0.28f, 0.07f, 0.05f}, kInk, {-0.2f, 0.89f, -0.62f}, {0, 0, -18}}),
       Plain({Shape::Box, {0.28f, 0.07f, 0.05f}, kInk, {0.2f, 0.89f, -0.62f}, {0, 0, 18}}),
       Sticker(0.38f, 0.17f, Color::Hex(0x7a2040), {0, 0.36f, -0.6f}),
       Plain({Shape::Box, {0.08f, 0.07f, 0.04f}, white, {-0.07f, 0.41f, -0.63f}}),
       Plain({Shape::Box, {0.08f, 0.07f, 0.04f}, white, {0.07f, 0.41f, -0.63f}})},
      0.03f)
      .At({0, -kGermMiddle * kGermSize, 0})
      .SetLocalScale(Uniform(kGermSize));
  return threat;
}

Node& ThreatToy(Node& slot, int kind, const std::shared_ptr<Material>& material) {
  Node& threat = GermLook(slot, kind, material);
  threat.Tagged(kObstacleTag).OnLayer(kThreatLayer).BoxVolume({1.3f, 1.3f, 0.8f}).Hidden();
  threat.Add<Threat>().threatMaterials = {material};
  auto& kept = threat.Add<KeptWholeOnScreen>();
  kept.reach = 0.85f;
  kept.keptFromTheEdges = false;
  return threat;
}

// A cut jewel, as on the gem counter: an eight-sided table on a sloping crown over a deep point.
// Each facet is flat and its own tone of lilac, light on the crown and deeper on the point, with
// one pale facet on each as its glint, so that it reads as cut as it turns toward the camera.
// Smaller than a germ and well below the rider's helmet, so that neither seems to pass through it.
// It is rimmed as the other toys are.
std::shared_ptr<const Mesh> CutGemModel() {
  static const std::shared_ptr<const Mesh> model = [] {
    constexpr float kReach = 0.35f, kCrown = 0.22f, kPoint = 0.48f, kTable = 0.62f;
    constexpr float kFoot = -0.08f;  // where the crown meets the point, below the middle
    constexpr int kSides = 8;
    const Vec3 middle{0, kFoot, 0};
    const auto at = [&](int i, float reach, float y) {
      const float angle = glm::two_pi<float>() * static_cast<float>(i) / kSides;
      return Vec3{reach * std::cos(angle), y, reach * std::sin(angle)};
    };
    struct Facet {
      std::vector<Vec3> corners;
      Color colour;
    };
    std::vector<Facet> facets;
    const float tableHeight = kFoot + kCrown * kTable, tableReach = kReach * (1 - kTable);
    const Vec3 point{0, kFoot - kPoint, 0};
    std::vector<Vec3> table;
    for (int i = 0; i < kSides; ++i) {
      const Vec3 a = at(i, kReach, kFoot), b = at(i + 1, kReach, kFoot);
      const bool light = i % 2 == 0;
      facets.push_back({{a, b, at(i + 1, tableReach, tableHeight), at(i, tableReach, tableHeight)},
                        i == 1  ? Color::Hex(0xffffff)
                        : light ? Color::Hex(0xd4b0ff)
                                : Color::Hex(0xb77cf2)});
      facets.push_back({{b, a, point},
                        i == 5  ? Color::Hex(0xfaf4ff)
                        : light ? Color::Hex(0xa470ec)
                                : Color::Hex(0x7440c0)});
      table.push_back(at(i, tableReach, tableHeight));
    }
    facets.push_back({table, Color::Hex(0xe4ceff)});

    auto gem = std::make_shared<Mesh>();
    // Each facet wound to face away from the middle.
    for (const Facet& facet : facets) {
      const std::vector<Vec3>& p = facet.corners;
      Vec3 normal = glm::normalize(glm::cross(glm::vec3(p[1] - p[0]), glm::vec3(p[2] - p[0])));
      const bool flip = glm::dot(glm::vec3(normal), glm::vec3(p[0] - middle)) < 0;
      if (flip) normal = -normal;
      std::vector<std::uint32_t> ids;
      for (const Vec3& corner : p) ids.push_back(gem->AddVertex(corner, normal, facet.colour));
      for (std::size_t k = 1; k + 1 < ids.size(); ++k) {
        if (flip) {
          gem->AddTriangle(ids[0], ids[k + 1], ids[k]);
        } else {
          gem->AddTriangle(ids[0], ids[k], ids[k + 1]);
        }
      }
    }
    gem->Append(RimOf(*gem, middle, kPickupOutline, OutlineTone(Color::Hex(0x9559dc))),
                glm::mat4(1));
    gem->JoinEqualCorners();
    return std::shared_ptr<const Mesh>(gem);
  }();
  return model;
}

// What lies in the slot when the segment gets its pickup: mostly gems, sometimes energy or bullets.
Node& PickupToy(Node& slot, int kind) {
  switch (kind) {
    case 1:
    case 6: {
      const Color bolt = Color::Hex(0xffc62e);
      Node& cell = Toy(
          slot, "EnergyCell",
          // A chunky battery standing up, its side turned to the rider: a green body under a
          // dark blue head, a bold silver nub on top and a big gold bolt down its front.
          {{Shape::Cylinder, {0.76f, 0.7f, 0.76f}, Color::Hex(0x6fd673), {0, -0.13f, 0}},
           {Shape::Cylinder, {0.76f, 0.3f, 0.76f}, Color::Hex(0x3d4f9a), {0, 0.37f, 0}},
           {Shape::Cylinder, {0.32f, 0.18f, 0.32f}, Color::Hex(0xeef1f6), {0, 0.6f, 0}},
           Plain({Shape::Box, {0.14f, 0.36f, 0.06f}, bolt, {-0.03f, 0.06f, -0.38f}, {0, 0, -24}}),
           Plain({Shape::Box, {0.3f, 0.12f, 0.06f}, bolt, {0, -0.1f, -0.38f}}),
           Plain({Shape::Box, {0.14f, 0.36f, 0.06f}, bolt, {0.03f, -0.27f, -0.38f}, {0, 0, -24}}),
           Plain(
               {Shape::Box, {0.05f, 0.5f, 0.04f}, Color::Hex(0xc9f5cb), {-0.25f, -0.13f, -0.3f}})},
          kPickupOutline);
      cell.Tagged(kEnergyTag).SphereVolume(0.5f);
      cell.Add<UprightToTheRider>();
      // It glows on and off, to be seen from afar.
      auto& glow = cell.Add<FadeColor>();
      glow.material2.color = Color::Hex(0xfff07a);
      glow.duration = 0.35f;
      return cell;
    }
    case 3: {
      // A bottle of the blue medicine the rider throws, as a toy chemist's bottle: round
      // shoulders, a neck and a red screw cap, a white label round its middle with a red cross
      // that stays upright to the rider, and a shine down its side.
      const Color medicine = Color::Hex(0x4db5f5), cap = Color::Hex(0xff5d6c);
      Node& bottle =
          Toy(slot, "Refill",
              {{Shape::Cylinder, {0.56f, 0.56f, 0.56f}, medicine, {0, -0.08f, 0}},
               {Shape::Sphere, {0.56f, 0.34f, 0.56f}, medicine, {0, 0.2f, 0}},
               {Shape::Cylinder, {0.26f, 0.16f, 0.26f}, Color::Hex(0x8fd3fb), {0, 0.4f, 0}},
               {Shape::Cylinder, {0.36f, 0.2f, 0.36f}, cap, {0, 0.55f, 0}},
               Plain({Shape::Cylinder, {0.24f, 0.03f, 0.24f}, kWhite, {0, 0.66f, 0}}),
               Plain({Shape::Cylinder, {0.58f, 0.3f, 0.58f}, kWhite, {0, -0.1f, 0}}),
               Plain({Shape::Box, {0.22f, 0.07f, 0.04f}, cap, {0, -0.1f, -0.3f}}),
               Plain({Shape::Box, {0.07f, 0.22f, 0.04f}, cap, {0, -0.1f, -0.3f}}),
               Plain({Shape::Sphere,
                      {0.07f, 0.26f, 0.04f},
                      Color::Hex(0xdff4ff),
                      {-0.17f, 0.12f, -0.24f}})},
              kPickupOutline)
              .Tagged(kRefillTag)
              .SphereVolume(0.5f);
      bottle.Add<UprightToTheRider>();
      // A flat ring behind the bottle, of `size` across and deep, `thick` of it its band.
      const auto halo = [&bottle](const char* name, Vec3 size, Color colour, float behind,
                                  float thick) -> GlowsWhileLow& {
        return Toy(bottle, name,
                   {Plain({Shape::Tube, size, colour, {0, 0.05f, behind}, {}, 0, thick})}, 0)
            .Add<GlowsWhileLow>();
      };
      halo("LowHalo", {1.5f, 1.5f, 0.04f}, Color::Hex(0xbfe6ff), 0.3f, 0.72f);
      halo("EmptyHalo", {1.7f, 1.7f, 0.05f}, Color::Hex(0x4db5f5), 0.32f, 0.66f).whileEmpty = true;
      return bottle;
    }
    default: {
      Node& gem = slot.Child("Gem");
      gem.Add<MeshRenderer>(CutGemModel());
      gem.Tagged(kGemTag).SphereVolume(0.45f);
      gem.Add<TurnsFacingTheCamera>();
      return gem;
    }
  }
}

}  // namespace

TunnelSegment& Segment(Node& parent, int number, const std::shared_ptr<Material>& threatMaterial) {
  Node& segment = parent.Child("Segment");
  const auto colour = static_cast<std::size_t>(number) % kRingColours.size();
  const Color band = kRingColours[colour];
  // The wall is cream but for two stripes of the band's colour, a fifth of a turn further round
  // each ring: the tube is a bright spiral to look at before anything lies in it. The stripes are
  // pieces of the wall, not laid over it, so that no pixel is drawn twice. The rider only ever
  // looks along +z, so no piece has the flat end that faces that way, and the pieces' ends, where
  // they meet each other within the wall, lie behind its inner face.
  constexpr float kStripe = 40;
  const float turned = 72.f * static_cast<float>(colour);
  const auto wall = [&](float from, float to, Color colour) {
    return ModelPart{Shape::Tube,
                     {2 * kTubeRadius + 0.6f, 2 * kTubeRadius + 0.6f, kSegmentLength - 0.6f},
                     colour,
                     {},
                     {},
                     0,
                     kTubeRadius / (kTubeRadius + 0.3f),
                     from,
                     to,
                     false,
                     false,
                     false};
  };
  // Between the stripes the cream is laid in panels, every other one tinted with the band's
  // colour and each ring's begun the other way from the last: under and beside the rider the
  // tiles run past, and show how fast he goes. Arcs side by side cost no more than one.
  const Color cream = Color::Hex(0xfffaf0);
  const auto tinted = [&](float share) {
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return Color{mix(cream.r, band.r), mix(cream.g, band.g), mix(cream.b, band.b)};
  };
  const Color tile = tinted(0.5f);
  constexpr int kPanels = 4;
  constexpr float kPanel = (180 - kStripe) / kPanels;
  std::vector<ModelPart> parts;
  for (const float half : {0.f, 180.f}) {
    parts.push_back(wall(turned + half, turned + half + kStripe, band));
    for (int panel = 0; panel < kPanels; ++panel) {
      const float from = turned + half + kStripe + kPanel * static_cast<float>(panel);
      const bool tint = (panel + number) % 2 == 0;
      parts.push_back(wall(from, from + kPanel, tint ? tile : cream));
    }
  }
  parts.push_back({Shape::Tube,
                   {2 * kTubeRadius + 0.6f, 2 * kTubeRadius + 0.6f, kRingDepth},
                   band,
                   {0, 0, kRingAt},
                   {},
                   0,
                   kRingLip / (kTubeRadius + 0.3f),
                   0,
                   360,
                   false,
                   false});
  segment.Child("Ring").Add<MeshRenderer>(arcade::SharedModel(parts));
  segment.BoxVolume({2 * kTubeRadius, 2 * kTubeRadius, kSegmentLength});
  auto& ring = segment.Add<TunnelSegment>();
  for (int slot = 0; slot < kSlots; ++slot) {
    ring.segments.emplace_back(segment);
    ring.threats.emplace_back(
        ThreatToy(Slot(segment, "Threat", slot), slot + number, threatMaterial));
    Node& pickup = PickupToy(Slot(segment, "Pickup", slot), slot).Hidden();
    pickup.Add<KeptWholeOnScreen>();
    ring.Gems.emplace_back(pickup);
  }
  return ring;
}

namespace {

// A drop of blue medicine that knocks a germ away: round below and drawn up to a point, as a drop
// is drawn, with a white cross on the side the rider sees, as on the bottles, and a shine.
std::shared_ptr<const Mesh> BulletModel() {
  static const std::vector<ModelPart> parts{
      {Shape::Sphere, {0.44f, 0.44f, 0.44f}, Color::Hex(0x4db5f5)},
      {Shape::Cone, {0.34f, 0.3f, 0.34f}, Color::Hex(0x4db5f5), {0, 0.3f, 0}},
      Plain({Shape::Box, {0.22f, 0.07f, 0.04f}, kWhite, {0, -0.02f, -0.22f}}),
      Plain({Shape::Box, {0.07f, 0.22f, 0.04f}, kWhite, {0, -0.02f, -0.22f}}),
      Plain({Shape::Sphere, {0.08f, 0.12f, 0.05f}, Color::Hex(0xdff4ff), {-0.11f, 0.14f, -0.17f}})};
  return arcade::SharedModel(parts, kPickupOutline);
}

}  // namespace

// The drop is drawn coming out of the sprayer's tip: small at first, at the nozzle and a little
// behind the flying drop, which flies up the middle of his lane, it swells and comes in to it
// within a moment, so that it is never first seen far ahead of the rider nor over his helmet, and
// is seen to fly at the germ in his way.
class OutOfTheNozzle final : public Component {
 public:
  float speed = 0;
  Ref<Node> nozzle;

 private:
  static constexpr float kEmerging = 0.25f;
  void OnStart() override {
    const Node* flight = node().Parent();
    if (!nozzle || !flight) return;
    // Where the nozzle is, seen from the drop's own flight.
    from_ = glm::inverse(flight->Orientation()) * (nozzle->Position() - flight->Position());
  }
  void OnLateUpdate() override {
    elapsed_ = std::min(elapsed_ + DeltaTime(), kEmerging);
    const float grown = elapsed_ / kEmerging;
    // Flown `speed * t`, drawn as if flown `speed * t * share` from the nozzle, the share rising
    // slowly at first so that the drop is seen leaving the nozzle before it speeds away.
    const float share = grown * grown;
    node().SetLocalPosition((from_ + Vec3{0, 0, -speed * elapsed_}) * (1 - share));
    // No bigger than the sprayer as it leaves it.
    node().SetLocalScale(Uniform(0.2f + 0.8f * grown));
  }

  Vec3 from_{};
  float elapsed_ = 0;
};

Node& PracticeGermToy(Node& parent, const std::shared_ptr<Material>& material) {
  Node& germ = GermLook(parent, 0, material);
  germ.name = "PracticeGerm";
  // A drop heals it as it heals any germ; off the threats' layer, the rider rides through it.
  germ.Tagged(kObstacleTag).BoxVolume({1.3f, 1.3f, 0.8f});
  return germ;
}

Node& BulletToy(Node& parent, Node* nozzle) {
  Node& bullet = parent.Child("Bullet");
  Node& drop = bullet.Child("Drop");
  drop.Add<MeshRenderer>(BulletModel());
  drop.SetLocalScale(Uniform(0.2f));
  bullet.Tagged(kBulletTag).SphereVolume(0.3f);
  auto& body = bullet.Add<Body>();
  body.kinematic = true;
  body.continuous = true;
  auto& flight = bullet.Add<Bullet>();
  flight.fireAudio = Clip("minigames/tunnel/fire");
  flight.hitAudio = Clip("minigames/tunnel/hit");
  flight.hitBurst = SplashBurst;
  auto& out = drop.Add<OutOfTheNozzle>();
  out.speed = flight.flightSpeed;
  if (nozzle) out.nozzle = *nozzle;
  return bullet;
}

namespace {

// Grows out of the point, turns a little and shrinks away, first turned upright to the rider as
// the camera is; a twinkle hardly stays before it goes.
Node& Burst(Vec3 at, std::shared_ptr<const Mesh> model, float size, float turn, float stay = 0.15f,
            float shrinkTime = 0.25f) {
  Node& burst = SceneRoot().Child("Burst");
  burst.SetPosition(at);
  if (const Camera* camera = Camera::Main()) burst.SetOrientation(camera->node().Orientation());
  burst.Add<MeshRenderer>(std::move(model));
  burst.SetLocalScale(Uniform(0.2f * size));
  const auto shrink = [burst = Ref(burst), stay, shrinkTime] {
    if (burst)
      ScaleTo(*burst, {0, 0, 0}, {.time = shrinkTime, .delay = stay, .ease = Ease::InBack});
  };
  ScaleTo(burst, Uniform(size), {.time = 0.2f, .ease = Ease::OutBack, .onComplete = shrink});
  RotateAdd(burst, {0, 0, turn}, {.time = 0.6f, .ease = Ease::Linear});
  burst.Destroy(0.7f);
  return burst;
}

// `count` parts round a ring facing the camera, which looks along +z.
std::vector<ModelPart> Ring(int count, float reach, auto&& part) {
  std::vector<ModelPart> parts;
  for (int i = 0; i < count; ++i) {
    const float degrees = 360.f * static_cast<float>(i) / static_cast<float>(count);
    const float angle = glm::radians(degrees);
    parts.push_back(part(Vec3{reach * std::cos(angle), reach * std::sin(angle), 0}, degrees));
  }
  return parts;
}

// A small four-pointed twinkle at `at`, facing the camera: four slim points out of one spot, the
// upright ones longer, narrow where they meet so that it reads as a sparkle, never a cross.
void FourPointed(std::vector<ModelPart>& parts, Vec3 at, float reach, Color color) {
  for (int point = 0; point < 4; ++point) {
    const float length = reach * (point % 2 == 0 ? 1.f : 0.7f);
    const float angle = glm::radians(90.f * static_cast<float>(point));
    const Vec3 out{-std::sin(angle), std::cos(angle), 0};
    parts.push_back(Plain({Shape::Cone,
                           {reach * 0.42f, length, reach * 0.2f},
                           color,
                           at + out * (length / 2),
                           {0, 0, 90.f * static_cast<float>(point)}}));
  }
}

// A soft bump: a ring of little cream clouds, each a big puff with two smaller ones low at its
// sides, so that its edge is bumpy as a drawn cloud's, and a shine on its upper side, with bright
// yellow four-pointed stars between them. The clouds go unrimmed: a dark rim makes a puff smoke.
std::shared_ptr<const Mesh> CrashStars() {
  static const std::vector<ModelPart> puffs = [] {
    std::vector<ModelPart> parts;
    const Color cloud = Color::Hex(0xfffcf4);
    for (const ModelPart& middle : Ring(5, 0.52f, [&](Vec3 spot, float) {
           return ModelPart{Shape::Sphere, {0.36f, 0.32f, 0.26f}, cloud, spot};
         })) {
      parts.push_back(Plain(middle));
      for (const float side : {-1.f, 1.f}) {
        ModelPart bump = Plain(middle);
        bump.size = {0.24f, 0.22f, 0.2f};
        bump.position = bump.position + Vec3{side * 0.2f, -0.07f, 0.02f};
        parts.push_back(bump);
      }
      parts.push_back(Plain({Shape::Sphere,
                             {0.12f, 0.08f, 0.05f},
                             kWhite,
                             middle.position + Vec3{-0.06f, 0.08f, -0.13f}}));
    }
    // Bright yellow stars between the clouds, a tenth of a turn on from them.
    for (const ModelPart& star : Ring(5, 0.84f, [](Vec3 spot, float) {
           return ModelPart{Shape::Sphere, {}, {}, spot};
         })) {
      const float c = std::cos(glm::radians(36.f)), s = std::sin(glm::radians(36.f));
      const Vec3 at{c * star.position.x - s * star.position.y,
                    s * star.position.x + c * star.position.y, -0.05f};
      FourPointed(parts, at, 0.2f, Color::Hex(0xffe45c));
      parts.push_back(Plain({Shape::Sphere, {0.1f, 0.1f, 0.06f}, Color::Hex(0xfff6b0), at}));
    }
    return parts;
  }();
  return arcade::SharedModel(puffs, kPickupOutline);
}

// A germ the medicine reaches is washed clean as it goes: its round bright-green face, smiling
// with happy closed eyes and a shine, in a splash of blue drops flying out from it, each a round
// head with its point trailing back towards the face and a glint, between them a few pale
// bubbles and gold four-pointed twinkles.
std::shared_ptr<const Mesh> SplashDrops() {
  static const std::vector<ModelPart> drops = [] {
    std::vector<ModelPart> parts;
    const Color medicine = Color::Hex(0x4db5f5);
    for (int i = 0; i < 6; ++i) {
      const float degrees = 60.f * static_cast<float>(i) + 15;
      const float angle = glm::radians(degrees);
      const Vec3 out{std::cos(angle), std::sin(angle), 0};
      const Vec3 head = out * (i % 2 == 0 ? 0.66f : 0.74f);
      parts.push_back({Shape::Sphere, Uniform(0.24f), medicine, head});
      // the point, turned to lie along the way back in
      parts.push_back(Plain({Shape::Cone,
                             {0.23f, 0.24f, 0.16f},
                             medicine,
                             head - out * 0.16f,
                             {0, 0, degrees + 90}}));
    }
    for (int i = 0; i < 3; ++i) {
      const float angle = glm::radians(120.f * static_cast<float>(i) + 45);
      const Vec3 out{std::cos(angle), std::sin(angle), 0};
      // a bubble: a clear blue ring round a paler middle, as a drawn one
      ModelPart ring{Shape::Tube, {0.22f, 0.22f, 0.04f}, Color::Hex(0x4db5f5), out * 0.82f};
      ring.hole = 0.72f;
      ring.outside = false;
      ring.farEnd = false;
      parts.push_back(Plain(ring));
      parts.push_back(Sticker(0.17f, 0.17f, Color::Hex(0xd6efff), out * 0.82f + Vec3{0, 0, 0.01f}));
      parts.push_back(
          Sticker(0.07f, 0.07f, Color::Hex(0xffffff), out * 0.82f + Vec3{-0.04f, 0.04f, -0.09f}));
      const float between = glm::radians(120.f * static_cast<float>(i) + 105);
      FourPointed(parts, Vec3{std::cos(between), std::sin(between), 0} * 0.8f, 0.15f,
                  Color::Hex(0xffc62e));
    }
    // the washed face, looking back at the rider
    parts.push_back({Shape::Sphere, {0.7f, 0.7f, 0.4f}, Color::Hex(0x8fe07f)});
    parts.push_back(Sticker(0.14f, 0.09f, Color::Hex(0xe4ffd9), {-0.16f, 0.18f, -0.19f}));
    for (const float side : {-1.f, 1.f}) {
      parts.push_back(Plain({Shape::Tube,
                             {0.13f, 0.13f, 0.04f},
                             kInk,
                             {side * 0.12f, 0.04f, -0.2f},
                             {},
                             0,
                             0.5f,
                             20,
                             160}));
      parts.push_back(Sticker(0.1f, 0.06f, kBlush, {side * 0.19f, -0.06f, -0.19f}));
    }
    parts.push_back(Plain(
        {Shape::Tube, {0.22f, 0.22f, 0.04f}, kInk, {0, -0.05f, -0.2f}, {}, 0, 0.6f, 200, 340}));
    return parts;
  }();
  return arcade::SharedModel(drops, kPickupOutline);
}

// A catch: a ring of four-pointed twinkles, the bigger ones in `main` and the smaller between
// them in `between`.
std::vector<ModelPart> Twinkles(Color main, Color between) {
  std::vector<ModelPart> parts;
  for (const ModelPart& spot : Ring(8, 0.62f, [&](Vec3 at, float degrees) {
         const bool bigger = static_cast<int>(degrees) % 90 == 0;
         return ModelPart{Shape::Sphere, Uniform(bigger ? 0.13f : 0.085f), bigger ? main : between,
                          at};
       }))
    FourPointed(parts, spot.position, spot.size.x, spot.color);
  return parts;
}

// Gold and lilac, as the gem.
std::shared_ptr<const Mesh> GemSparkle() {
  static const std::vector<ModelPart> twinkles =
      Twinkles(Color::Hex(0xffc62e), Color::Hex(0xd4b0ff));
  return arcade::SharedModel(twinkles);
}

// A battery's: gold as its bolt, green as its body.
std::shared_ptr<const Mesh> EnergySparkle() {
  static const std::vector<ModelPart> twinkles =
      Twinkles(Color::Hex(0xffc62e), Color::Hex(0x6fd673));
  return arcade::SharedModel(twinkles);
}

// A bottle's: blue as its medicine, white as its cap.
std::shared_ptr<const Mesh> RefillSparkle() {
  static const std::vector<ModelPart> twinkles =
      Twinkles(Color::Hex(0x4db5f5), Color::Hex(0xffffff));
  return arcade::SharedModel(twinkles);
}

// A small cloud of pale grey balls, no drop among them.
std::shared_ptr<const Mesh> DryCloud() {
  static const std::vector<ModelPart> puffs = [] {
    std::vector<ModelPart> parts = Ring(5, 0.34f, [](Vec3 spot, float) {
      return ModelPart{Shape::Sphere, Uniform(0.34f), Color::Hex(0xd9dde6), spot};
    });
    parts.push_back({Shape::Sphere, Uniform(0.44f), Color::Hex(0xeceff4)});
    return parts;
  }();
  return arcade::SharedModel(puffs);
}

}  // namespace

void CrashBurst(Vec3 at) { Burst(at, CrashStars(), 1.1f, 40); }

Node& GemBurst(Vec3 at) { return Burst(at, GemSparkle(), 1.1f, 45, 0.03f, 0.2f); }
Node& EnergyBurst(Vec3 at) { return Burst(at, EnergySparkle(), 1.1f, 45, 0.03f, 0.2f); }
Node& RefillBurst(Vec3 at) { return Burst(at, RefillSparkle(), 1.1f, 45, 0.03f, 0.2f); }

// The healed face only rocks a little, so that it stays upright.
Node& SplashBurst(Vec3 at) { return Burst(at, SplashDrops(), 1.2f, 10); }
Node& DryPuff(Vec3 at) { return Burst(at, DryCloud(), 0.65f, 20); }

void HoldShotsAndBursts(Node& node) {
  node.Add<arcade::HeldModels>().meshes = {BulletModel(), CrashStars(),    SplashDrops(),
                                           GemSparkle(),  EnergySparkle(), RefillSparkle(),
                                           DryCloud()};
}

namespace {
struct BoardLook {
  Color deck, trim;
  // Its edge, a darker tone of its deck unless given.
  std::optional<Color> rim;
};
constexpr std::array kBoards{
    BoardLook{Color::Hex(0xff5d6c), Color::Hex(0xffc62e)},
    // the comet's blue would melt into the blue of its stand and of the
    // tube's rings: its rim is gold, so that its edge shows from every side
    BoardLook{Color::Hex(0x4db5f5), Color::Hex(0xfff8e8), Color::Hex(0xffc62e)},
    BoardLook{Color::Hex(0x6fd673), Color::Hex(0xb77cf2)},
    // the best, in starry night blue and gold
    BoardLook{Color::Hex(0x2c3e9e), Color::Hex(0xffc62e)}};
constexpr int kComet = 1, kRocket = 2, kStarlight = 3;

constexpr Color kSkin = Color::Hex(0xffd2ad);

// The darker tone of a colour, for the rim a picture would draw as its outline.
Color Darker(Color c) { return {c.r * 0.68f, c.g * 0.62f, c.b * 0.66f, c.a}; }
}  // namespace

int BoardCount() { return static_cast<int>(kBoards.size()); }

// A locked board in the shop is dimmed: half its colour taken out and paled well towards the
// shop's light lilac, so that beside a bought board it plainly is not yet his, while a gold or a
// pink board still shows a hint of itself, never a grey or black shape. A dark colour, as the
// best board's night blue, is first lifted towards white and keeps more of its colour, so that it
// too washes light in its own colour and never reads as a muddy shadow.
Color Washed(Color c) {
  const float dark = std::max(0.f, 0.45f - (0.3f * c.r + 0.59f * c.g + 0.11f * c.b)) / 0.45f;
  const auto lift = [dark](float channel) { return channel + (1 - channel) * dark; };
  c = {lift(c.r), lift(c.g), lift(c.b), c.a};
  const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b, greyShare = 0.5f * (1 - dark);
  const auto wash = [grey, greyShare](float channel, float lilac) {
    return 0.5f * ((1 - greyShare) * channel + greyShare * grey) + 0.5f * lilac;
  };
  return {wash(c.r, 0.9f), wash(c.g, 0.87f), wash(c.b, 0.96f), c.a};
}

// A hoverboard: a long flat deck with straight sides and round ends, its rim a darker tone
// under it, a stripe down its middle, a raised nose in the deck's colour, and two gold jets with
// flames at its tail, each with a dark mouth and a bright heart to its flame, so that from
// behind it reads as a board with engines. Boxes and discs: a rounded box costs hundreds of
// triangles.
std::shared_ptr<const Mesh> BoardModel(int index, bool locked, const std::optional<Box3>& eyes) {
  const BoardLook& look = kBoards.at(static_cast<std::size_t>(index));
  const auto tone = [locked](Color c) { return locked ? Washed(c) : c; };
  const Color deck = tone(look.deck), trim = tone(look.trim);
  const Color rim = tone(look.rim.value_or(Darker(look.deck)));
  const Color jet = tone(Color::Hex(0xffc62e)), mouth = tone(Color::Hex(0x8a5a08));
  // A flame keeps its own bright colours on a locked board too: paled, it would read as a pink
  // lump on the jet rather than as fire.
  const Color flame = Color::Hex(0xffc62e), heart = Color::Hex(0xfff07a);
  // Its tail stops just behind the rider's heels, so that from the camera behind the board shows
  // whole, above the meters.
  constexpr float kWide = 1.04f, kLong = 0.5f, kRim = 0.12f;
  constexpr float kTail = -0.32f, kNose = kTail + kLong;
  std::vector<ModelPart> parts{
      Plain({Shape::Box, {kWide + kRim, 0.12f, kLong}, rim, {0, -0.06f, (kTail + kNose) / 2}}),
      {Shape::Cylinder, Vec3(kWide + kRim, 0.12f, kWide + kRim), rim, {0, -0.06f, kNose}},
      Plain({Shape::Cylinder, Vec3(kWide + kRim, 0.12f, kWide + kRim), rim, {0, -0.06f, kTail}}),
      // the deck lies flush on the rim and on itself, so it goes unrimmed: rims of parts that
      // nearly meet would poke through it in slivers; the rim under it draws its edge
      Plain({Shape::Box, {kWide, 0.12f, kLong}, deck, {0, 0.02f, (kTail + kNose) / 2}}),
      Plain({Shape::Cylinder, Vec3(kWide, 0.12f, kWide), deck, {0, 0.02f, kNose}}),
      Plain({Shape::Cylinder, Vec3(kWide, 0.12f, kWide), deck, {0, 0.02f, kTail}}),
      Plain({Shape::Box,
             {0.26f, 0.13f, kLong + kWide - 0.2f},
             trim,
             {0, 0.03f, (kTail + kNose) / 2}}),
      // the nose, turned up in front of the rider's toes, with its trim across it
      Plain({Shape::Cylinder, {0.86f, 0.1f, 0.36f}, deck, {0, 0.1f, kNose + 0.32f}, {-22, 0, 0}}),
      Plain({Shape::Box, {0.56f, 0.11f, 0.08f}, trim, {0, 0.13f, kNose + 0.38f}, {-22, 0, 0}}),
      // two lamps in the trim's colour at the tail, either side of the stripe
      Plain({Shape::Cylinder, {0.16f, 0.14f, 0.16f}, trim, {-0.32f, 0.03f, kTail - 0.1f}}),
      Plain({Shape::Cylinder, {0.16f, 0.14f, 0.16f}, trim, {0.32f, 0.03f, kTail - 0.1f}}),
      // the jets, their dark mouths and their flames; the jets go unrimmed, as a rim round a
      // short drum seen end on breaks into slivers
      Plain(
          {Shape::Cylinder, {0.3f, 0.3f, 0.3f}, jet, {-0.26f, -0.02f, kTail - 0.42f}, {90, 0, 0}}),
      Plain({Shape::Cylinder, {0.3f, 0.3f, 0.3f}, jet, {0.26f, -0.02f, kTail - 0.42f}, {90, 0, 0}}),
      Plain({Shape::Cylinder,
             {0.18f, 0.04f, 0.18f},
             mouth,
             {-0.26f, -0.02f, kTail - 0.57f},
             {90, 0, 0}}),
      Plain({Shape::Cylinder,
             {0.18f, 0.04f, 0.18f},
             mouth,
             {0.26f, -0.02f, kTail - 0.57f},
             {90, 0, 0}})};
  // Each flame a round puff in layers, unrimmed as a glow is, red round the outside, orange, and a
  // yellow heart, each a little further out of the mouth than the last, so that from behind it
  // shows as rings of flame colours rather than a spike.
  const Color outer = Color::Hex(0xff8a1e);
  for (const float side : {-0.26f, 0.26f}) {
    parts.push_back(
        Plain({Shape::Sphere, {0.24f, 0.24f, 0.3f}, outer, {side, -0.02f, kTail - 0.66f}}));
    parts.push_back(
        Plain({Shape::Sphere, {0.18f, 0.18f, 0.24f}, flame, {side, -0.02f, kTail - 0.71f}}));
    parts.push_back(
        Plain({Shape::Sphere, {0.1f, 0.1f, 0.16f}, heart, {side, -0.02f, kTail - 0.76f}}));
  }
  // Each board past the first has a shape of its own, as its picture has: the comet a gold fin
  // swept back at its tail, the rocket two round wings out at its sides, the best two small gold
  // fins at its tail's corners. The wings and the small fins are discs half sunk in the deck, so
  // that each shows as a rounded fin in a bright colour of the board's, never as a slab.
  const auto fin = [&](Vec3 size, Color colour, Vec3 at, Vec3 turned) {
    parts.push_back({Shape::Cylinder, size, colour, at, turned});
  };
  // The comet's is a tail fin, a flat gold wedge swept back, as a rocket's or a plane's.
  if (index == kComet) {
    parts.push_back({Shape::Cone, {0.09f, 0.5f, 0.6f}, jet, {0, 0.24f, kTail - 0.1f}, {-20, 0, 0}});
  }
  if (index == kRocket) {
    for (const float side : {-1.f, 1.f}) {
      fin({0.5f, 0.06f, 0.36f}, trim, {side * 0.62f, 0.02f, -0.12f}, {0, side * 24, side * 10});
    }
  }
  if (index == kStarlight) {
    for (const float side : {-1.f, 1.f}) {
      fin({0.4f, 0.06f, 0.36f}, jet, {side * 0.4f, 0.06f, kTail - 0.24f}, {0, 0, 90 + side * 18});
    }
  }
  if (index == kStarlight) {
    // Little gold stars over the night blue deck either side of the stripe, each a long upright
    // cross with a short slanted one through it, so that it twinkles as a drawn star does, and a
    // white glint along its nose. Gold as the flames, and kept so on a locked board too: its
    // stars are what tell it from the others.
    const Color star = Color::Hex(0xffe45c);
    for (const Vec3 at : {Vec3{-0.34f, 0.09f, 0.2f}, Vec3{0.36f, 0.09f, -0.05f},
                          Vec3{-0.3f, 0.09f, -0.38f}, Vec3{0.3f, 0.09f, 0.36f}}) {
      for (const float turn : {0.f, 90.f}) {
        parts.push_back(Plain({Shape::Box, {0.3f, 0.03f, 0.065f}, star, at, {0, turn, 0}}));
      }
      for (const float turn : {45.f, -45.f}) {
        parts.push_back(Plain({Shape::Box, {0.16f, 0.03f, 0.05f}, star, at, {0, turn, 0}}));
      }
      parts.push_back(Plain({Shape::Box, {0.1f, 0.035f, 0.1f}, star, at, {0, 45, 0}}));
    }
    parts.push_back(Plain(
        {Shape::Box, {0.4f, 0.12f, 0.05f}, kWhite, {0.12f, 0.17f, kNose + 0.3f}, {-22, 0, 0}}));
  }
  return arcade::SharedModel(parts, kBoardOutline, eyes);
}

namespace {
// A flame's bright heart grows and shrinks, quick and uneven, as a flame licks.
class Flicker final : public Component {
 public:
  float phase = 0;

 private:
  void OnUpdate() override {
    phase += DeltaTime();
    const float lick = 0.5f * std::sin(phase * 23) + 0.35f * std::sin(phase * 37 + 1.3f);
    node().SetLocalScale({1 + 0.15f * lick, 1 + 0.15f * lick, 1 + 0.4f * lick});
  }
};
}  // namespace

void FlickeringFlames(Node& board) {
  // Yellow as the flame's heart and a little further out of each jet, so that as it grows it
  // licks out of the flame and as it shrinks it sinks back into it.
  static const std::vector<ModelPart> heart{
      Plain({Shape::Sphere, {0.09f, 0.09f, 0.13f}, Color::Hex(0xffe45c), {0, 0, -0.02f}})};
  constexpr float kTail = -0.32f;
  float phase = 0;
  for (const float side : {-0.26f, 0.26f}) {
    Node& flame = board.Child("Flame").At({side, -0.02f, kTail - 0.76f});
    flame.Add<MeshRenderer>(arcade::SharedModel(heart));
    flame.Add<Flicker>().phase = phase;
    phase += 0.7f;
  }
}

Node& Board(Node& parent, int index, const std::optional<Box3>& eyes) {
  Node& board = parent.Child("Board" + std::to_string(index));
  board.Add<MeshRenderer>(BoardModel(index, false, eyes));
  return board;
}

// A child in a round helmet with goggles pushed up, a red scarf and arms out for balance. It faces
// +z: the camera sees its face in the menu and its helmet, scarf and jetpack while it rides.
Node& DizzyStars(Node& character) {
  // Three little gold stars, each of thin spindles across each other, in a ring round the top of
  // the helmet.
  std::vector<ModelPart> parts;
  for (int i = 0; i < 3; ++i) {
    const float angle = glm::radians(120.f * static_cast<float>(i));
    const Vec3 at{0.42f * std::cos(angle), 0, 0.42f * std::sin(angle)};
    // Along all three axes, so that it shows as a star from any side as the ring goes round.
    for (const Vec3 turn : {Vec3{0, 0, 0}, Vec3{0, 0, 90}, Vec3{90, 0, 0}}) {
      parts.push_back({Shape::Sphere, {0.08f, 0.3f, 0.08f}, Color::Hex(0xffc62e), at, turn});
    }
  }
  // A thin rim, so that the gold and not its darker tone is what shows.
  Node& stars = character.Child("DizzyStars").At({0, 1.8f, 0});
  stars.Add<MeshRenderer>(arcade::SharedModel(parts, 0.5f * kPickupOutline));
  return stars.Hidden();
}

Node& RiderToy(Node& parent, const std::optional<Box3>& eyes) {
  const Color hoodie = Color::Hex(0xff9a3c);
  const Color helmet = Color::Hex(0x4db5f5), helmetPeak = Color::Hex(0x2f8fd6);
  const Color trousers = Color::Hex(0x1d6aa3);
  const Color scarf = Color::Hex(0xff5d6c);
  const Color mitt = kWhite, cuff = Color::Hex(0xff5d6c);
  const Color shoe = Color::Hex(0xff5d6c);
  const Vec3 head{0, 1.16f, 0};
  Node& character = Toy(
      parent, "Character",
      {// legs apart on the board
       {Shape::Cylinder, {0.17f, 0.42f, 0.17f}, trousers, {-0.14f, 0.26f, 0}, {0, 0, 8}},
       {Shape::Cylinder, {0.17f, 0.42f, 0.17f}, trousers, {0.14f, 0.26f, 0}, {0, 0, -8}},
       // sneakers on the deck, toes forward, on white soles
       {Shape::Sphere, {0.22f, 0.16f, 0.34f}, shoe, {-0.17f, 0.07f, 0.05f}},
       {Shape::Sphere, {0.22f, 0.16f, 0.34f}, shoe, {0.17f, 0.07f, 0.05f}},
       Plain({Shape::Box, {0.2f, 0.05f, 0.3f}, kWhite, {-0.17f, 0.01f, 0.05f}}),
       Plain({Shape::Box, {0.2f, 0.05f, 0.3f}, kWhite, {0.17f, 0.01f, 0.05f}}),
       // body, arms out and hands
       {Shape::Capsule, {0.5f, 0.56f, 0.4f}, hoodie, {0, 0.64f, 0}},
       // The thin arms go unrimmed: a rim as thick as they are, drawn behind them, stood off
       // above them from the camera's height like a pair of brown slats.
       Plain({Shape::Capsule, {0.14f, 0.44f, 0.14f}, hoodie, {-0.36f, 0.7f, 0}, {0, 0, -60}}),
       Plain({Shape::Capsule, {0.14f, 0.44f, 0.14f}, hoodie, {0.36f, 0.7f, 0}, {0, 0, 60}}),
       Plain({Shape::Cylinder, {0.13f, 0.06f, 0.13f}, cuff, {-0.5f, 0.6f, 0}, {0, 0, -60}}),
       Plain({Shape::Cylinder, {0.13f, 0.06f, 0.13f}, cuff, {0.5f, 0.6f, 0}, {0, 0, 60}}),
       // a purple jetpack on the back: a darker plate, and on it two round tanks with
       // gold caps, gold nozzles and little flames; the plate and the flames go unrimmed, whose
       // rims peeked as dark slivers between the tanks, the back and the nozzles
       Plain({Shape::Box, {0.4f, 0.44f, 0.08f}, Color::Hex(0x7b4cc0), {0, 0.7f, -0.18f}}),
       {Shape::Capsule, {0.2f, 0.4f, 0.2f}, Color::Hex(0xb77cf2), {-0.11f, 0.7f, -0.27f}},
       {Shape::Capsule, {0.2f, 0.4f, 0.2f}, Color::Hex(0xb77cf2), {0.11f, 0.7f, -0.27f}},
       Plain(
           {Shape::Cylinder, {0.12f, 0.06f, 0.12f}, Color::Hex(0xffc62e), {-0.11f, 0.92f, -0.27f}}),
       Plain(
           {Shape::Cylinder, {0.12f, 0.06f, 0.12f}, Color::Hex(0xffc62e), {0.11f, 0.92f, -0.27f}}),
       Plain({Shape::Cone, {0.14f, 0.14f, 0.14f}, Color::Hex(0xffc62e), {-0.11f, 0.46f, -0.27f}}),
       Plain({Shape::Cone, {0.14f, 0.14f, 0.14f}, Color::Hex(0xffc62e), {0.11f, 0.46f, -0.27f}}),
       Plain({Shape::Cone,
              {0.1f, 0.16f, 0.1f},
              Color::Hex(0xff8a1e),
              {-0.11f, 0.34f, -0.27f},
              {180, 0, 0}}),
       Plain({Shape::Cone,
              {0.1f, 0.16f, 0.1f},
              Color::Hex(0xff8a1e),
              {0.11f, 0.34f, -0.27f},
              {180, 0, 0}}),
       // the scarf round the neck, snug over the shoulders
       {Shape::Cylinder, {0.44f, 0.11f, 0.42f}, scarf, {0, 0.87f, 0}},
       // the head with its face, big and round
       {Shape::Sphere, {0.62f, 0.6f, 0.56f}, kSkin, head},
       // the face: round eyes and a button nose that stand out from the head, so that a face
       // reads from the side too (small balls, made coarse), and round blush cheeks on it
       {Shape::Sphere, {0.17f, 0.17f, 0.12f}, kWhite, head + Vec3{-0.12f, 0.03f, 0.25f}},
       {Shape::Sphere, {0.17f, 0.17f, 0.12f}, kWhite, head + Vec3{0.12f, 0.03f, 0.25f}},
       Plain({Shape::Sphere, {0.095f, 0.095f, 0.05f}, kInk, head + Vec3{-0.12f, 0.025f, 0.305f}}),
       Plain({Shape::Sphere, {0.095f, 0.095f, 0.05f}, kInk, head + Vec3{0.12f, 0.025f, 0.305f}}),
       Plain({Shape::Sphere, {0.08f, 0.07f, 0.1f}, kSkin, head + Vec3{0, -0.04f, 0.29f}}),
       Plain({Shape::Sphere, {0.1f, 0.065f, 0.05f}, kBlush, head + Vec3{-0.19f, -0.07f, 0.205f}}),
       Plain({Shape::Sphere, {0.1f, 0.065f, 0.05f}, kBlush, head + Vec3{0.19f, -0.07f, 0.205f}}),
       // an ear at either side, so that the head is a head from behind and from the side
       {Shape::Sphere, {0.07f, 0.13f, 0.1f}, kSkin, head + Vec3{-0.305f, -0.01f, 0.02f}},
       {Shape::Sphere, {0.07f, 0.13f, 0.1f}, kSkin, head + Vec3{0.305f, -0.01f, 0.02f}},
       // an open smile: a dark half round, flat along its top, with a pink tongue in it (a thin
       // arc of a smile read as a curly moustache under the nose)
       {Shape::Tube,
        {0.19f, 0.15f, 0.04f},
        kInk,
        head + Vec3{0, -0.085f, 0.262f},
        {},
        0,
        0,
        180,
        360},
       Plain({Shape::Tube,
              {0.1f, 0.07f, 0.04f},
              Color::Hex(0xff7a8a),
              head + Vec3{0, -0.122f, 0.268f},
              {},
              0,
              0,
              180,
              360}),
       // the helmet: a round shell over the top and the whole back of the head down to the
       // scarf, so that from behind, where the camera rides, it reads as the back of a head,
       // with a white stripe over it from front to back; in front it stops above the eyes,
       // where a peak stands out over the face. The peak goes unrimmed: its thin rim showed at
       // the corners of his eyes, under the shell's sides, as a second pair of closed eyes.
       {Shape::Sphere, {0.7f, 0.72f, 0.62f}, helmet, head + Vec3{0, 0.07f, -0.08f}},
       Plain({Shape::Sphere, {0.13f, 0.74f, 0.64f}, kWhite, head + Vec3{0, 0.07f, -0.08f}}),
       Plain({Shape::Cylinder,
              {0.5f, 0.05f, 0.22f},
              helmetPeak,
              head + Vec3{0, 0.16f, 0.21f},
              {-12, 0, 0}}),
       // the goggles' strap round the shell, and the goggles on its front above the peak, each a
       // solid pale lens in a dark rim, low enough to show only from the front and the side; the
       // rim is dark enough to go without a rim of its own, which would peek over the helmet
       Plain({Shape::Sphere, {0.66f, 0.06f, 0.6f}, kInk, head + Vec3{0, 0.235f, -0.08f}}),
       Plain({Shape::Cylinder,
              {0.17f, 0.06f, 0.17f},
              kInk,
              head + Vec3{-0.11f, 0.235f, 0.2f},
              {90, 0, 0}}),
       Plain({Shape::Cylinder,
              {0.17f, 0.06f, 0.17f},
              kInk,
              head + Vec3{0.11f, 0.235f, 0.2f},
              {90, 0, 0}}),
       Plain({Shape::Cylinder,
              {0.12f, 0.03f, 0.12f},
              Color::Hex(0x8fe8ff),
              head + Vec3{-0.11f, 0.235f, 0.225f},
              {90, 0, 0}}),
       Plain({Shape::Cylinder,
              {0.12f, 0.03f, 0.12f},
              Color::Hex(0x8fe8ff),
              head + Vec3{0.11f, 0.235f, 0.225f},
              {90, 0, 0}})},
      kRiderOutline, nullptr, eyes);
  // The sprayer is a toy of its own in the mitt, so that it can kick as it shoots.
  Toy(character, "Sprayer",
      {// a toy medicine sprayer held in the right mitt: a round blue bottle with a white label
       // and a red cross on it, front and back, so that it reads as medicine from the menu too,
       // a pink trigger head on it, a gold trigger under the head and a short white nozzle
       // pointing forward off the head, up the tube where the drops fly, clear of the label from
       // the front and from above, whose tip is where the drops come out, one hanging there
       // Only the bottle is rimmed, one dark blue line round its shape: every piece on it lies
       // within that rim, so no paler shell of a label's or a cap's own rim stands off it.
       {Shape::Capsule, {0.26f, 0.32f, 0.24f}, Color::Hex(0x4db5f5), {0.6f, 0.7f, 0.04f}},
       // the label a thick white band right round the bottle, so that it reads from the side
       // too, a red cross on each of its four faces
       Plain({Shape::Cylinder, {0.27f, 0.16f, 0.25f}, kWhite, {0.6f, 0.68f, 0.04f}}),
       Plain({Shape::Box, {0.12f, 0.04f, 0.03f}, Color::Hex(0xff5d6c), {0.6f, 0.68f, -0.09f}}),
       Plain({Shape::Box, {0.04f, 0.12f, 0.03f}, Color::Hex(0xff5d6c), {0.6f, 0.68f, -0.09f}}),
       Plain({Shape::Box, {0.12f, 0.04f, 0.03f}, Color::Hex(0xff5d6c), {0.6f, 0.68f, 0.17f}}),
       Plain({Shape::Box, {0.04f, 0.12f, 0.03f}, Color::Hex(0xff5d6c), {0.6f, 0.68f, 0.17f}}),
       Plain({Shape::Box, {0.03f, 0.04f, 0.12f}, Color::Hex(0xff5d6c), {0.735f, 0.68f, 0.04f}}),
       Plain({Shape::Box, {0.03f, 0.12f, 0.04f}, Color::Hex(0xff5d6c), {0.735f, 0.68f, 0.04f}}),
       Plain({Shape::Box, {0.03f, 0.04f, 0.12f}, Color::Hex(0xff5d6c), {0.465f, 0.68f, 0.04f}}),
       Plain({Shape::Box, {0.03f, 0.12f, 0.04f}, Color::Hex(0xff5d6c), {0.465f, 0.68f, 0.04f}}),
       Plain({Shape::Cylinder, {0.17f, 0.1f, 0.17f}, Color::Hex(0xff7eb6), {0.6f, 0.86f, 0.06f}}),
       Plain({Shape::Cylinder, {0.08f, 0.2f, 0.08f}, kWhite, {0.6f, 0.93f, 0.16f}, {80, 0, 0}}),
       Plain({Shape::Cylinder,
              {0.1f, 0.05f, 0.1f},
              Color::Hex(0xff5d6c),
              {0.6f, 0.947f, 0.258f},
              {80, 0, 0}}),
       Plain({Shape::Box,
              {0.05f, 0.1f, 0.05f},
              Color::Hex(0xffc62e),
              {0.6f, 0.84f, 0.17f},
              {-30, 0, 0}}),
       Plain({Shape::Sphere, {0.07f, 0.07f, 0.09f}, Color::Hex(0x6cc8f8), {0.6f, 0.955f, 0.307f}})},
      kRiderOutline, nullptr, eyes);
  // White mittens at the arms' outer, lower ends, flat as a hand and along the arm, each with its
  // thumb up, rimmed with a thin line of their own: the rider's thick grey rim round so small a
  // white piece read as a smudge.
  Toy(character, "Mittens",
      {{Shape::Capsule, {0.18f, 0.28f, 0.12f}, mitt, {-0.62f, 0.55f, 0}, {0, 0, -60}},
       {Shape::Capsule, {0.18f, 0.28f, 0.12f}, mitt, {0.62f, 0.55f, 0}, {0, 0, 60}},
       {Shape::Capsule, {0.08f, 0.14f, 0.08f}, mitt, {-0.58f, 0.64f, 0.02f}, {0, 0, -15}},
       {Shape::Capsule, {0.08f, 0.14f, 0.08f}, mitt, {0.58f, 0.64f, 0.02f}, {0, 0, 15}}},
      kRiderOutline / 3, nullptr, eyes);
  return character;
}

}  // namespace tunnel
