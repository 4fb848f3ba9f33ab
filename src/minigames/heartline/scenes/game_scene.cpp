#include "minigames/heartline/scenes/game_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>

#include "kit/kit.h"
#include "minigames/heartline/camera_controller.h"
#include "minigames/heartline/challenge_generator.h"
#include "minigames/heartline/circle_movement.h"
#include "minigames/heartline/fader.h"
#include "minigames/heartline/heart_look.h"
#include "minigames/heartline/keys.h"
#include "minigames/heartline/menu_controller.h"
#include "minigames/heartline/parallax_effect.h"
#include "minigames/heartline/scenes/course.h"
#include "minigames/heartline/scenes/pictures.h"
#include "shell/scene_names.h"
#include "shell/scenes/popups.h"
#include "shell/sound/music_bank.h"
#include "shell/tween_player.h"

namespace heartline {
namespace {

using kit::Hue;

// The heart's shapes as drawn, each a circle round its middle: its body as its two round tops and
// its point, within a few hundredths of a unit of its outline; and each wing, raised and beating
// down (the left wing's: the right one is its mirror).
struct Round {
  Vec2 middle;
  float radius;
};
constexpr std::array<Round, 3> kHeartBody{
    {{{-0.25f, 0.18f}, 0.33f}, {{0.25f, 0.18f}, 0.33f}, {{0, -0.12f}, 0.34f}}};
constexpr Round kWingRaised{{-0.8f, 0.17f}, 0.2f};
constexpr Round kWingLowered{{-0.77f, -0.1f}, 0.17f};
constexpr float kCameraSize = 9;

// How far the top wall has risen on the screen, in the canvas's units, with the view at `eyeY`:
// below where the level began, the wall goes up with the floor and the germs, so that the vein
// keeps its height on the screen as the view follows the heart down; at the start and above, it
// lies right under the card.
inline float TopWallRise(float eyeY) { return std::max(0.f, -eyeY) * (640 / kCameraSize); }
constexpr float kCameraZ = -10;
// The inside of the vein lies far below the course, where only its own camera looks.
constexpr float kBackdropY = -1000;

// Calls `visit` with each germ of the course's chunks that are shown.
template <typename Visit>
void ForEachGerm(Node& course, Visit visit) {
  for (int c = 0; c < course.ChildCount(); ++c) {
    Node& chunk = course.ChildAt(c);
    if (!chunk.IsActive()) continue;
    for (int g = 0; g < chunk.ChildCount(); ++g) {
      Node& germ = chunk.ChildAt(g);
      if (germ.name.ends_with("Germ")) visit(germ);
    }
  }
}

// The inside of the vein's colour: each level of a row of three has its own, with its own germs,
// so that a new level is seen to be new. Lilac, then rose, then sky.
struct VeinTint {
  Color clear;
  Color rows;
};
VeinTint VeinTintOf(int level) {
  static const std::array<VeinTint, 3> kTints{{
      {Color::Hex(0xdfe3ff), Color::Hex(0xffffff)},
      {Color::Hex(0xffd6e6), Color::Hex(0xffcadd)},
      {Color::Hex(0xd2f0ff), Color::Hex(0xc8f0ff)},
  }};
  return kTints[static_cast<std::size_t>(std::max(level - 1, 0)) % kTints.size()];
}

// The red cells drifting nearest, on each tile of the near row, in the tile's picture units from
// its top left corner as drawn: all in the open vein between the top wall's edge under the card
// and the floor's edge at its highest on the screen, so that none is ever seen half sunk in a wall.
struct NearCell {
  Vec2 at;
  float degrees;
  float size;
};
constexpr std::array<NearCell, 5> kNearCells{{{{160, 330}, -20, 0.9f},
                                              {{640, 390}, 15, 1.1f},
                                              {{420, 890}, 30, 1.f},
                                              {{790, 690}, -10, 0.8f},
                                              {{60, 620}, 5, 0.75f}}};
constexpr Vec2 kTileMiddle{432, 648};

// The nearest cells drift by behind the course at their own pace, and a stalk or a germ would seem
// to run them through as it passed over one, or one would seem to pass over the heart: each cell
// fades away as a germ, its stalk or the heart comes near it on the screen, and comes back once
// that has gone by.
class CellsClearOfTheCourse final : public Component {
 public:
  Ref<Node> eye, course, heart;
  std::vector<Ref<Node>> cells;

 private:
  static constexpr float kPerUnit = 640 / kCameraSize;
  // The heart's reach, wings and all, on the screen.
  static constexpr float kHeartReach = 70;
  // A cell's reach at its own size, a germ's head's and a stalk's half width, on the screen; how
  // near they may come before it has gone; and how long it takes to go or come back.
  static constexpr float kCellReach = 46 * kPerUnit / 72;
  static constexpr float kHeadReach = 58;
  static constexpr float kStalkReach = 16;
  static constexpr float kMargin = 90;
  static constexpr float kFades = 0.2f;

  void OnLateUpdate() override {
    if (!eye || !course) return;
    heads_.clear();
    ForEachGerm(*course, [&](Node& germ) {
      if (const Node* head = germ.Descendant("Head")) {
        const Vec3 at = head->Position() - eye->Position();
        heads_.push_back({Vec2(at.x, at.y) * kPerUnit, germ.name.starts_with("Floor")});
      }
    });
    const Vec2 heartAt = heart ? Vec2(heart->Position().x - eye->Position().x,
                                      heart->Position().y - eye->Position().y) *
                                     kPerUnit
                               : Vec2(1e6f);
    const Vec3 backEye = node().Position();
    const float step = DeltaTime() / kFades;
    for (const Ref<Node>& each : cells) {
      if (!each || !each->IsActive()) continue;
      const Vec3 at = each->Position() - backEye;
      const Vec2 on = Vec2(at.x, at.y) * kPerUnit;
      const float reach = kCellReach * each->LocalScale().x + kMargin;
      const bool near = glm::length(on - heartAt) < reach + kHeartReach ||
                        std::any_of(heads_.begin(), heads_.end(), [&](const Head& head) {
                          if (glm::length(on - head.at) < reach + kHeadReach) return true;
                          const bool alongTheStalk =
                              head.floor ? on.y - reach < head.at.y : on.y + reach > head.at.y;
                          return alongTheStalk && std::abs(on.x - head.at.x) < reach + kStalkReach;
                        });
      Color& colour = each->image().color;
      colour.a = std::clamp(colour.a + (near ? -step : step), 0.f, 1.f);
    }
  }

  struct Head {
    Vec2 at;
    bool floor;
  };
  std::vector<Head> heads_;
};

// Three rows of tiles, far to near; the near row's tiles carry the red cells, each a picture of its
// own, in place of a picture of the row.
CellsClearOfTheCourse& Backdrop(Scene& scene, const VeinTint& tint) {
  Node& backdrop = scene.Child("Backdrop");
  Node& eye = backdrop.Child("BackgroundCamera").At({0, kBackdropY, kCameraZ});
  auto& camera = eye.Add<Camera>();
  camera.size = kCameraSize;
  camera.clearColor = tint.clear;
  camera.order = 0;
  camera.ShowOnly(backdrop);
  auto& parallax = eye.Add<ParallaxEffect>();
  parallax.scrollSpeed = 6;
  parallax.choke = 0.02f;
  auto& clear = eye.Add<CellsClearOfTheCourse>();
  struct Layer {
    const char* name;
    const char* picture;
    float depth;
  };
  for (const Layer& layer :
       {Layer{"Back", pictures::kBack, 100}, Layer{"FarCells", pictures::kFarCells, 30},
        Layer{"NearCells", pictures::kBack, 15}}) {
    Node& row = backdrop.Sprite(layer.name, layer.picture)
                    .At({0, kBackdropY, layer.depth})
                    .Scaled(kArtScale);
    // The far cells keep their own red, which a tint would muddy on a blue vein.
    if (layer.picture != pictures::kFarCells) row.image().color = tint.rows;
    parallax.levels.push_back(row);
  }
  parallax.dress = [&clear](Node& row, Node& tile) {
    if (row.name != "NearCells") return;
    // The tile only spaces the cells out.
    tile.image().SetEnabled(false);
    for (const NearCell& each : kNearCells) {
      const Vec2 at{each.at.x - kTileMiddle.x, kTileMiddle.y - each.at.y};
      Node& cell = tile.Sprite("Cell", pictures::kCell).At(at.x, at.y);
      // In their own red on every vein: a tint would muddy them on a blue one.
      cell.SetLocalRotation({0, 0, -each.degrees});
      cell.SetLocalScale({each.size, each.size * 0.8f, 1});
      clear.cells.emplace_back(cell);
    }
  };
  return clear;
}

// The blood's flow, which carries the heart along while a level is under way.
BackgroundMoveScript& Flow(Scene& scene) {
  Node& flow = scene.Child("Flow").At(-10, 0).Scaled(kArtScale);
  flow.Add<Image>(pictures::kFlow).color.a = 0.8f;
  auto& drift = flow.Add<BackgroundMoveScript>();
  drift.scrollSpeed = 2;
  drift.Start_Post = scene.Child("FlowStart").At(-10, 0);
  drift.End_Post = scene.Child("FlowEnd").At(0, 0);
  return drift;
}

CameraController& MainCamera(Scene& scene) {
  Node& eye = scene.Child("MainCamera").At({0, 0, kCameraZ}).Tagged("MainCamera");
  auto& camera = eye.Add<Camera>();
  camera.size = kCameraSize;
  camera.clearsColor = false;
  camera.order = 1;
  return eye.Add<CameraController>();
}

// The heart, a root of the scene with its body, sensors, sound and bursts; it feels a germ of the
// course in the frame their touch is drawn in.
CircleMovement& Heart(Scene& scene, Node& course) {
  Node& heart = scene.Child("Heart");
  heart.Add<Body>().gravityScale = 0;
  heart.Add<AudioSource>();
  // The bump's sparkles burst from behind the heart, so that its wince stays in sight.
  Node& bursts = heart.Child("Bursts").Scaled(kArtScale);
  Node& look = heart.Sprite("Look", pictures::kHeartFlying).Scaled(kArtScale);
  look.Add<FrameAnimation>(std::vector<Picture>{pictures::kHeartFlying, pictures::kHeartFlapping},
                           0.2f);
  Node& sensor = heart.Child("Sensor");
  for (const Round& part : kHeartBody) sensor.CircleTrigger(part.radius, part.middle);
  auto& movement = heart.Add<CircleMovement>();
  auto& wince = look.Add<HeartLook>();
  wince.heart = movement;
  wince.flying = pictures::kHeartFlying;
  wince.worried = pictures::kHeartWorried;
  wince.hurt = pictures::kHeartHurt;
  wince.flapping = pictures::kHeartFlapping;
  wince.flappingAlert = pictures::kHeartFlappingAlert;
  wince.course = course;
  // The wings reach past the body: a wing tip that touches a germ has touched it.
  auto& wings = look.Add<WingReach>();
  wings.lowering = {pictures::kHeartFlapping, pictures::kHeartFlappingAlert};
  std::vector<Ref<CollisionSensor>> sensors{sensor.Add<CollisionSensor>()};
  struct WingPair {
    const char* name;
    Round shape;
    Ref<Node> WingReach::*shownWith;
  };
  for (const WingPair& each : {WingPair{"WingsRaised", kWingRaised, &WingReach::raised},
                               WingPair{"WingsLowered", kWingLowered, &WingReach::lowered}}) {
    Node& pair = heart.Child(each.name);
    pair.CircleTrigger(each.shape.radius, each.shape.middle);
    pair.CircleTrigger(each.shape.radius, {-each.shape.middle.x, each.shape.middle.y});
    sensors.emplace_back(pair.Add<CollisionSensor>());
    wings.*each.shownWith = pair;
  }
  movement.jump = "minigames/heartline/jump";
  movement.crash = "minigames/heartline/crash";

  // A bump throws out little white puffs, not the gold stars that count what was won. They go with
  // the heart as it is thrown off the wall or the germ, and are gone within a breath, so that none
  // is left lying on the floor while the dazed heart bounces up.
  auto& ouch = kit::SparkleBurst(bursts, "Ouch");
  ouch.style.pictures = {"minigames/heartline/puff"};
  ouch.style.burst = 7;
  ouch.style.life = {0.25f, 0.38f};
  ouch.style.followsNode = true;
  ouch.style.speed = {140, 280};
  ouch.style.gravity = {0, 0};
  ouch.style.scale = {0.18f, 0.3f};
  ouch.style.endScale = 1.5f;
  ouch.style.spin = {-40, 40};
  for (const Ref<CollisionSensor>& each : sensors) {
    each->Particals = ouch;
    each->course = course;
  }
  // The hearts of a win burst from above the heart, up toward the prize, not over its face.
  Node& joyBursts = heart.Child("JoyBursts").At({0, 1.1f, 0}).Scaled(kArtScale);
  auto& joy = kit::HeartBurst(joyBursts, "Joy");
  joy.style.playOnEnable = true;
  // Fewer and wider apart, so that each reads as a heart of its own rather than a clump.
  joy.style.burst = 6;
  joy.style.direction = {15, 165};
  joy.style.speed = {420, 640};
  joy.node().Hidden();
  movement._bloodParticals = joy;
  return movement;
}

// The heart takes the prize with a burst of sparkles as the star reaches it, a moment before the
// end panel comes, and cheers until the panel comes: it hops up, swelling, with a new burst of
// hearts, and bobs for joy, so that nothing in the vein stands still while the panel waits.
class TakenByTheHeart final : public Component {
 public:
  Ref<Particles> sparkles, hearts;
  Ref<Node> look;
  float takenAt = 0;

 private:
  static constexpr float kHop = 0.45f, kHopFor = 0.4f;

  void OnEnable() override { age_ = 0; }
  void OnUpdate() override {
    const bool was = age_ >= takenAt;
    age_ += DeltaTime();
    if (!was && age_ >= takenAt) {
      if (sparkles) sparkles->Play();
      if (hearts) hearts->Play();
      if (look) {
        size_ = look->LocalScale().x;
        rest_ = look->LocalPosition();
      }
    }
    if (age_ < takenAt || !look) return;
    const float t = age_ - takenAt;
    // One hop up and down, then a little bob; a swell that springs back.
    const float hop = t < kHopFor ? kHop * std::sin(std::numbers::pi_v<float> * t / kHopFor)
                                  : 0.08f * std::sin(9 * (t - kHopFor));
    const float swell = 0.18f * std::exp(-5 * t) * std::sin(16 * t);
    look->SetLocalPosition({rest_.x, rest_.y + hop, rest_.z});
    look->SetLocalScale({size_ * (1 - swell * 0.5f), size_ * (1 + swell), 1});
  }

  float age_ = 0, size_ = 1;
  Vec3 rest_{0, 0, 0};
};

// Where the prize stops above the heart, and when it gets there from the bar; and where it lands
// by the heart at last, from the heart's middle.
constexpr float kPrizeAbove = 2.7f;
constexpr Vec2 kPrizeLandsAt{1.5f, 1.1f};
constexpr float kPrizeArrives = 0.5f;

// The prize, a smiling gold star, pops up above the heart at the end of a won level, wobbles there
// in sight, then flies down to the heart, which takes it with a sparkle; the level is complete a
// moment later, and the end panel shows the same star beside the heart.
Node& Magnet(Scene& scene, CircleMovement& heart) {
  Node& magnet = scene.Child("Magnet").Hidden();
  Node& look = magnet.Sprite("Look", pictures::kPrize).Scaled(kArtScale);
  look.Add<AudioSource>(Clip("minigames/heartline/magnet")).playOnEnable = true;
  constexpr float kTaken = 1.4f;
  // Where the star lands, above the heart's right wing, wholly clear of its face, however high
  // the heart hops as it takes it; the sparkles burst there.
  const Vec3 kLandsAt{kPrizeLandsAt.x, kPrizeLandsAt.y, 0};
  auto& motion = magnet.Add<KeyframeAnimation>(
      Keyframes{
          // It leaves the end of the bar on the card and flies, on the card, to above the heart,
          // clear of its face (FromTheBar); there it is in the vein, wobbles, and then swoops down
          // to land beside the heart, a good size still, where a burst of sparkles greets it, and
          // it stays there, the heart's own, until the end panel comes.
          .position = {{0, {0, kPrizeAbove, 0}},
                       {1.0f, {0, kPrizeAbove, 0}},
                       {kTaken, kLandsAt, Ease::InQuad}},
          .degrees = {{0.5f, 0}, {0.65f, 8}, {0.8f, -8}, {0.95f, 0}, {kTaken, -10}},
          .scale = {{0, {0, 0, 1}},
                    {kPrizeArrives - 0.001f, {0, 0, 1}},
                    {kPrizeArrives, {1, 1, 1}},
                    {1.0f, {1, 1, 1}},
                    {kTaken - 0.15f, {0.8f, 0.8f, 1}},
                    {kTaken, {0.6f, 0.6f, 1}, Ease::InQuad},
                    {kTaken + 0.45f, {0.6f, 0.6f, 1}}}},
      Loop::Once);
  motion.onFinished.Add(heart, &CircleMovement::levelComplete);
  // Used, it goes.
  motion.onFinished.Add(magnet, &Node::SetActive, false);
  // Gold sparkles where the heart takes it, under the heart so that they outlast the star.
  Node& at = heart.node().Child("Taken").At(kLandsAt).Scaled(kArtScale);
  auto& taken = magnet.Add<TakenByTheHeart>();
  taken.sparkles = kit::SparkleBurst(at, "Sparkles");
  taken.hearts = heart._bloodParticals;
  taken.look = heart.node().Descendant("Look");
  // The burst starts a frame before the star lands.
  taken.takenAt = kTaken - 0.03f;
  return magnet;
}

// Keeps its node beside the heart on the screen, in the open vein to its left where the germs
// have already passed, within the screen below the progress bar; and hides `look` while a germ
// touches the hint or comes near it, so that the hand never seems to point at a germ, and while a
// germ hangs right above the heart, where a tap would lift it into the spikes.
class BesideTheHeart final : public Component {
 public:
  Ref<Node> heart, eye, course;
  Ref<CanvasGroup> look;
  Vec2 offset;

  // How large the hint is drawn: small, low at the heart's side, out of its way.
  static constexpr float kSize = 0.7f;
  // What the hint draws, round its node, in the canvas's units: the ring, the hand with its cuff
  // and the word above.
  static constexpr Rect kDrawn{{-80 * kSize, -132 * kSize}, {112 * kSize, 140 * kSize}};
  // Come back as a tap ends, it waits this long before it is drawn again, so that it is not seen
  // while the child is already tapping.
  static constexpr float kBackAfter = 0.6f;

 private:
  static constexpr float kPerUnit = 640 / kCameraSize;
  // A germ's head to the tips of its bumps and its stalk's half width, on the canvas; and how near
  // to the hint a germ may come.
  static constexpr float kHeadReach = 58;
  static constexpr float kStalkReach = 16;
  static constexpr float kMargin = 24;
  // Above the heart, in world units: how far a tap lifts it; how far to either side a hanging germ
  // can be met, wing tips and bumps together; and how far the course comes on while a tap lifts
  // the heart, so that a germ still ahead is met too.
  static constexpr float kLift = 1.3f;
  static constexpr float kHeartTop = 0.56f;
  static constexpr float kAbove = 0.8f;
  static constexpr float kBeside = 2;
  static constexpr float kComesOn = 2.5f;
  // How far the floor's waves stand above its top, in world units.
  static constexpr float kFloorWaves = 0.3f;

  bool NearAGerm(Vec2 at) const {
    if (!course) return false;
    const Vec3 eyeAt = eye->Position();
    const Vec3 heartAt = heart->Position();
    const Rect near{kDrawn.min + at - Vec2(kMargin), kDrawn.max + at + Vec2(kMargin)};
    bool found = false;
    ForEachGerm(*course, [&](Node& germ) {
      const Node* head = germ.Descendant("Head");
      if (found || !head) return;
      const Vec3 world = head->Position();
      const Vec2 on{(world.x - eyeAt.x) * kPerUnit, (world.y - eyeAt.y) * kPerUnit};
      const bool floor = germ.name.starts_with("Floor");
      // The head, as a square round its bumps, and the stalk from it to its wall, off the screen.
      const Rect headDrawn = Rect::Around(on, Vec2(2 * kHeadReach));
      const Rect stalkDrawn{{on.x - kStalkReach, floor ? -2000.f : on.y},
                            {on.x + kStalkReach, floor ? on.y : 2000.f}};
      found = !near.Overlap(headDrawn).Empty() || !near.Overlap(stalkDrawn).Empty();
      // Above the heart or coming to it, low enough for one tap to lift the heart into the germ
      // or its stalk: the heart must keep low to pass under it.
      const float ahead = world.x - heartAt.x;
      if (!floor && ahead > -kBeside && ahead < kBeside + kComesOn) {
        const float gap = (world.y - kAbove) - (heartAt.y + kHeartTop);
        found = found || gap < kLift + 0.5f;
      }
    });
    return found;
  }

  void OnLateUpdate() override {
    if (!heart || !eye) return;
    const float eyeY = eye->Position().y;
    const float y = (heart->Position().y - eyeY) * kPerUnit + offset.y;
    // Never so low that the hand or its cuff dips into the floor's waves.
    const float floor = (kFloorTop + kFloorWaves - eyeY) * kPerUnit - kDrawn.min.y;
    const Vec2 at{offset.x, std::clamp(std::max(y, floor), -540.f, 260.f)};
    node().SetLocalPosition({at.x, at.y, 0});
    // Switched off by a tap and on again as it ends: it waits before it is drawn.
    const int frame = FrameCount();
    if (lastFrame_ >= 0 && frame != lastFrame_ + 1) away_ = 0;
    lastFrame_ = frame;
    away_ += DeltaTime();
    // Not while a finger is down: the child is already tapping.
    if (PointerHeld() || PointerPressed()) away_ = 0;
    if (look) {
      // It goes and comes back at once, so that no pale ghost of the hand is ever seen.
      look->alpha = NearAGerm(at) || away_ < kBackAfter ? 0.f : 1.f;
    }
  }

  int lastFrame_ = -1;
  float away_ = kBackAfter;
};

// At a loss the course runs on a little way as one, slowing to a stop where no germ stands cut by
// a side of the screen: every germ keeps its place among the others, and none moves on its own.
// It runs on the way it was going when it can, else it eases back a little.
class RunsOnAtALoss final : public Component {
 public:
  Ref<CircleMovement> heart;
  Ref<Node> eye;

  // The screen's half width and a head's reach from its middle to the tips of its bumps, in
  // world units, with the outline's width to spare.
  static constexpr float kHalfWidth = 360 / (640 / kCameraSize);
  static constexpr float kHeadReach = (58 + 4) / (640 / kCameraSize);

 private:
  static constexpr float kFarthest = 4;
  static constexpr float kStep = 0.02f;
  static constexpr float kEasesBack = 0.5f;

  bool Cut(float shift, const std::vector<float>& heads) const {
    const float eyeX = eye->Position().x;
    return std::any_of(heads.begin(), heads.end(), [&](float x) {
      const float side = std::abs(x - shift - eyeX);
      return side + kHeadReach > kHalfWidth && side - kHeadReach < kHalfWidth;
    });
  }

  // How far the course runs on: the least way on with no germ cut, or else the least way back.
  float Distance() {
    std::vector<float> heads;
    ForEachGerm(node(), [&](Node& germ) {
      if (const Node* head = germ.Descendant("Head")) heads.push_back(head->Position().x);
    });
    for (float on = 0; on <= kFarthest; on += kStep) {
      if (!Cut(on, heads)) return on;
    }
    for (float back = -kStep; back >= -kFarthest; back -= kStep) {
      if (!Cut(back, heads)) return back;
    }
    return 0;
  }

  void OnLateUpdate() override {
    if (!heart || !eye || !heart->isOver) return;
    if (!started_) {
      // Whether the level was lost is seen as it ends: a win raises the target a little later.
      if (heart->score >= heart->_score_Required) {
        SetEnabled(false);
        return;
      }
      started_ = true;
      distance_ = Distance();
      from_ = node().LocalPosition();
      // It runs on at the speed it scrolled at, then slows.
      const auto* scroll = node().Get<ChallengeGenerator>();
      const float speed = scroll ? std::max(scroll->scrollSpeed, 0.1f) : 5.f;
      takes_ = distance_ >= 0 ? 2 * distance_ / speed : kEasesBack;
    }
    age_ = std::min(age_ + DeltaTime(), takes_);
    const float t = takes_ > 0 ? age_ / takes_ : 1;
    // On the way it went, slowing evenly from its own speed; back, gently in and out.
    const float share = distance_ >= 0 ? t * (2 - t) : t * t * (3 - 2 * t);
    node().SetLocalPosition(from_ - Vec3(distance_ * share, 0, 0));
    if (age_ >= takes_) SetEnabled(false);
  }

  bool started_ = false;
  float distance_ = 0, takes_ = 0, age_ = 0;
  Vec3 from_{0, 0, 0};
};

// At a loss, before the "Oh no!" card comes, the view eases a little way so that the crashed heart
// and what it hit, the germ's head whole or the floor where it lies, stand in the room between the
// card at the foot of the screen and the top wall, with space to spare: the card never covers why
// the level was lost. It moves only as far as it must, and never higher than the view may go.
class FramesTheLoss final : public Component {
 public:
  Ref<CircleMovement> heart;
  Ref<Node> course;
  float highest = 1.65f, lowest = -2.2f;

  // Where the view comes to rest, worked out once, at the moment of the bump.
  float Goal() {
    Start();
    return goal_;
  }

 private:
  static constexpr float kPerUnit = 640 / kCameraSize;
  // The room, in the canvas's units from the screen's middle: above the card's ribbon and below
  // where a hanging germ's head would be held under the top wall.
  static constexpr float kRoomBottom = -60, kRoomTop = 330;
  // The heart's half height and a head's reach to the tips of its bumps, in world units; the floor
  // shown under the heart where it lies.
  static constexpr float kHeartHalf = 0.8f, kHeadReach = 62 / kPerUnit, kFloorShown = 0.35f;
  static constexpr float kTouchedWithin = 2.5f, kTakes = 0.3f;

  void Start() {
    if (started_ || !heart) return;
    started_ = true;
    from_ = goal_ = node().Position().y;
    const Vec2 at = Vec2(heart->node().Position());
    float low = at.y - kHeartHalf, high = at.y + kHeartHalf;
    float nearest = kTouchedWithin;
    std::optional<float> head;
    if (course) {
      ForEachGerm(*course, [&](Node& germ) {
        const Node* each = germ.Descendant("Head");
        if (!each) return;
        const float far = glm::length(at - Vec2(each->Position()));
        if (far < nearest) {
          nearest = far;
          head = each->Position().y;
        }
      });
    }
    if (head) {
      low = std::min(low, *head - kHeadReach);
      high = std::max(high, *head + kHeadReach);
    } else if (at.y < 0) {
      low = std::min(low, kFloorTop - kFloorShown);
    }
    if (goal_ + kRoomTop / kPerUnit < high) goal_ = std::min(high - kRoomTop / kPerUnit, highest);
    // Never lower than the view may follow: the heart bumped off the floor rests above the card
    // instead, the floor's edge where it struck still in sight below it.
    if (goal_ + kRoomBottom / kPerUnit > low)
      goal_ = std::max(low - kRoomBottom / kPerUnit, lowest);
  }

  void OnLateUpdate() override {
    if (!heart || !heart->isOver) return;
    if (!started_ && heart->score >= heart->_score_Required) {
      SetEnabled(false);
      return;
    }
    Start();
    age_ = std::min(age_ + DeltaTime(), kTakes);
    const float t = age_ / kTakes;
    const Vec3 here = node().Position();
    node().SetPosition({here.x, from_ + (goal_ - from_) * t * t * (3 - 2 * t), here.z});
    if (age_ >= kTakes) SetEnabled(false);
  }

  bool started_ = false;
  float from_ = 0, goal_ = 0, age_ = 0;
};

// At a loss the heart's body stops where it was hit, as the game has it; its picture takes the
// bump: it winces, squashed for an instant, and bounces back from what it touched, back the way it
// came, tilting back as it goes; it drops a little way, bounces once where it lands, and sways
// there dazed, so that it is not seen stuck to the germ nor floating in the vein.
//
// Once it has taken the bump it is dazed: its eyes swirl and a ring of little stars circles its
// head, tilting with it, beside the end panel. The stars are made with the heart, each a
// picture of its own under the heart's picture, and shown from the moment the daze begins.
class TumbleAtALoss final : public Component {
 public:
  Ref<CircleMovement> heart;
  Ref<Node> course, eye;
  Ref<FramesTheLoss> framing;
  // The lowest its middle comes to rest on the screen, in the canvas's units below the screen's
  // middle: above the "Oh no!" card, which always opens at the foot of the screen, so that off the
  // floor it bounces up into sight above the card.
  static constexpr float kRestsAbove = -12;
  Picture dizzy;
  std::vector<Ref<Node>> stars;

 private:
  static constexpr float kKnock = 4;
  static constexpr float kDrag = 5;
  static constexpr float kHop = 2;
  static constexpr float kGravity = 16;
  // How far it drops below where it was hit; off a germ below it, it lands a little above.
  static constexpr float kDrops = 1.5f;
  // Knocked back, it turns head over heels once as it tumbles, the turn slowing as it ends.
  static constexpr float kTurnsFor = 0.75f;
  static constexpr float kLandsAboveAGerm = 0.35f;
  static constexpr float kBounce = 0.35f;
  static constexpr float kTilt = 26;
  // A head within this of the heart's middle is what it touched; the heart's picture at rest keeps
  // this far from that head's middle, the head's bumps and the heart's half width, and goes back at
  // most so far.
  static constexpr float kTouchedWithin = 2.5f;
  static constexpr float kClearOfTheHead = 1.5f, kFarthestBack = 2.2f;

  // From the middle of the head it touched to the heart's, if it touched a germ.
  std::optional<Vec2> Touched() const {
    const Vec3 at = node().Position();
    std::optional<Vec2> nearest;
    float best = kTouchedWithin;
    if (course) {
      ForEachGerm(*course, [&](Node& germ) {
        const Node* head = germ.Descendant("Head");
        if (!head) return;
        const Vec2 from = Vec2(at) - Vec2(head->Position());
        if (glm::length(from) < best) {
          best = glm::length(from);
          nearest = from;
        }
      });
    }
    return nearest;
  }

  Vec2 Away() const {
    const std::optional<Vec2> touched = Touched();
    if (touched && glm::length(*touched) > 1e-3f) return glm::normalize(*touched);
    // A wall: away from the floor, or from the top.
    return {0, node().Position().y < 0 ? 1.f : -1.f};
  }

  // How far back it is knocked: far enough off a germ that the dazed picture comes to rest beside
  // the head, not drawn through it, however near the head's middle the bump was.
  float Knock(float settlesAbove) const {
    const std::optional<Vec2> touched = Touched();
    if (!touched) return kKnock;
    const float up = touched->y + settlesAbove;
    const float across = std::sqrt(std::max(0.f, kClearOfTheHead * kClearOfTheHead - up * up));
    const float back = std::clamp(touched->x + across, kKnock / kDrag, kFarthestBack);
    return back * kDrag;
  }

  void OnLateUpdate() override {
    if (!heart || !heart->isOver) return;
    // Whether the level was lost is seen as it ends: a win raises the target a little later.
    if (!started_ && heart->score >= heart->_score_Required) {
      SetEnabled(false);
      return;
    }
    const float dt = DeltaTime();
    if (!started_) {
      started_ = true;
      // Back the way it came, where the germs have passed and the vein is open, up off a germ
      // or the floor below it, and never up into one above it.
      const Vec2 away = Away();
      const float settles = away.y > 0.3f ? kLandsAboveAGerm : -kDrops;
      velocity_ = {-Knock(settles), std::max(0.f, away.y * kKnock / 2 + kHop)};
      start_ = node().LocalPosition();
      size_ = node().LocalScale().x;
      lowest_ = std::max(start_.y + settles, InSight());
      // Low on the screen, it bounces up high enough to come down above the card.
      const float rise = lowest_ - start_.y;
      if (rise > 0) velocity_.y = std::max(velocity_.y, std::sqrt(2 * kGravity * (rise + 0.3f)));
      courseX_ = CourseX();
    }
    age_ += dt;
    FadeUnderThePanel();
    Daze(dt);
    // The wince: squashed by the bump, it springs back to its shape.
    const float squash = 0.2f * std::exp(-9 * age_) * std::cos(22 * age_);
    node().SetLocalScale({size_ * (1 + squash), size_ * (1 - squash), 1});
    // It goes with the course as that runs on, so that it stays clear of what it touched.
    const float along = CourseX() - courseX_;
    courseX_ += along;
    const float turned = Eased(Ease::OutQuad, Clamp01(age_ / kTurnsFor));
    const float tilt = kTilt * (1 - std::exp(-10 * age_)) + 360 * turned;
    if (resting_) {
      // Dazed where it settled: it sways and bobs a little, never frozen in the vein.
      dazed_ += dt;
      const Vec3 rest = node().LocalPosition();
      node().SetLocalPosition({rest.x + along, restY_ + 0.06f * std::sin(4 * dazed_), rest.z});
      node().SetLocalRotation({0, 0, tilt + 8 * std::sin(5 * dazed_)});
      return;
    }
    velocity_.x *= std::exp(-kDrag * dt);
    velocity_.y -= kGravity * dt;
    Vec3 at = node().LocalPosition() + Vec3(velocity_.x * dt + along, velocity_.y * dt, 0);
    // It lands a little below where it was hit, and never in the floor.
    const float lowest =
        std::max({lowest_, kFloorTop + 0.6f - heart->node().Position().y, InSight()});
    node().SetLocalRotation({0, 0, tilt});
    if (at.y < lowest && velocity_.y < 0) {
      at.y = lowest;
      if (!bounced_) {
        bounced_ = true;
        velocity_.y *= -kBounce;
      } else {
        resting_ = true;
        restY_ = at.y;
      }
    }
    node().SetLocalPosition(at);
  }

  // The ring of stars, in the picture's own units: round a point above the head, flattened so
  // that it reads as a ring seen from the side; the stars grow in as the wince ends and go round
  // about once a second, larger and brighter on the near side of the ring.
  static constexpr float kDazedAfter = 0.12f;
  static constexpr float kRingAbove = 62, kRingWide = 66, kRingDeep = 13;
  static constexpr float kTurns = 5.2f;
  static constexpr float kStarSize = 0.72f;

  void Daze(float dt) {
    if (age_ < kDazedAfter) return;
    if (!dazedLook_ && dizzy) {
      dazedLook_ = true;
      node().image().picture = dizzy;
    }
    const float grown = Clamp01((age_ - kDazedAfter) / 0.2f);
    // The ring stays level above the head however the heart tilts, and above it as it turns over.
    if (!stars.empty() && stars.front() && stars.front()->Parent()) {
      Node& ring = *stars.front()->Parent();
      const float turn = glm::radians(node().LocalRotation().z);
      ring.SetLocalPosition({kRingAbove * std::sin(turn), kRingAbove * std::cos(turn), 0});
      ring.SetLocalRotation({0, 0, -node().LocalRotation().z});
    }
    spin_ += kTurns * dt;
    const float each =
        2 * std::numbers::pi_v<float> / static_cast<float>(std::max<std::size_t>(stars.size(), 1));
    for (std::size_t i = 0; i < stars.size(); ++i) {
      if (!stars[i]) continue;
      Node& star = *stars[i];
      star.SetActive(true);
      const float turn = spin_ + each * static_cast<float>(i);
      // Below the ring's middle is its near side.
      const float near = -std::sin(turn);
      star.SetLocalPosition({kRingWide * std::cos(turn), kRingDeep * std::sin(turn), 0});
      star.SetLocalScale(Uniform(grown * kStarSize * (0.85f + 0.25f * near)));
      star.SetLocalRotation({0, 0, -90 * spin_});
      star.image().color.a = (0.75f + 0.25f * near) * shown_;
    }
  }

  // The crashed heart stays in sight beside the "Oh no!" card, which opens away from it, so that
  // the child sees where and why the level was lost.
  void FadeUnderThePanel() { node().image().color.a = shown_; }

  float CourseX() const { return course ? course->Position().x : 0; }
  // The lowest it may rest, in its own place under the heart, for it to be seen above the card.
  float InSight() const {
    if (!eye) return -1e9f;
    // Where the view comes to rest, for it eases on as the heart tumbles.
    const float eyeY = framing ? framing->Goal() : eye->Position().y;
    return eyeY + kRestsAbove / (640 / kCameraSize) - heart->node().Position().y;
  }

  bool dazedLook_ = false;
  float spin_ = 0, shown_ = 1;
  bool started_ = false, resting_ = false, bounced_ = false;
  Vec2 velocity_{0};
  float age_ = 0, dazed_ = 0, restY_ = 0, courseX_ = 0, size_ = 1, lowest_ = 0;
  Vec3 start_{0, 0, 0};
};

// The heart that won is seen on the "Well done!" card, laughing: once the card is up, the game's
// own heart behind it is not drawn, so that none of it peeks out under the card.
class IntoTheCardAtAWin final : public Component {
 public:
  Ref<CircleMovement> heart;

 private:
  // Whether the level was won is seen as it ends: a win raises the target a little later.
  void OnLateUpdate() override {
    if (!heart || !heart->isOver) return;
    if (!seen_) {
      seen_ = true;
      won_ = heart->score >= heart->_score_Required;
    }
    if (won_ && heart->_levelComplete_Panal && heart->_levelComplete_Panal->IsActive()) {
      node().SetActive(false);
    }
  }

  bool seen_ = false, won_ = false;
};

// Each tap that scores shows on the heart: a little puff of hearts and sparkles pops from under
// its wings as it lifts, spreads and fades behind it, so that a child sees that the taps, and not
// the germs going by, are what the card counts. It is nothing like the hint's dashed ring, it is
// drawn wholly in the open vein, between the floor and the card, and never while the tap hint is
// up: one hint at a time.
class TapRings final : public Component {
 public:
  Ref<CircleMovement> heart;
  Ref<Node> eye;
  std::vector<Ref<Node>> rings;

 private:
  static constexpr float kLife = 0.35f;
  static constexpr float kSize = 60.f / 51 * kArtScale;
  // The ripple's reach from its middle at its largest, and the open vein it keeps to: above the
  // floor's wavy edge, below the top wall's edge under the card and within the screen's sides.
  static constexpr float kReach = 1.15f;
  static constexpr float kFloorEdge = kFloorTop + 0.3f;
  static constexpr float kTopEdge = 380 / (640 / kCameraSize);
  static constexpr float kHalfWidth = 5;
  // From the heart's middle down to under its wings.
  static constexpr float kUnderTheWings = 0.85f;

  Vec3 InTheOpen(Vec3 at) const {
    if (!eye) return at;
    const Vec3 view = eye->Position();
    at.x = std::clamp(at.x, view.x - kHalfWidth + kReach, view.x + kHalfWidth - kReach);
    at.y = std::clamp(at.y, kFloorEdge + kReach,
                      std::max(kFloorEdge + kReach, view.y + kTopEdge - kReach));
    return at;
  }

  void OnLateUpdate() override {
    if (!heart) return;
    const bool hinted = heart->TapToJump && heart->TapToJump->IsActive();
    if (heart->score > counted_ && !rings.empty()) {
      Node& ring = *rings[next_++ % rings.size()];
      const Vec3 at = InTheOpen(heart->node().Position() - Vec3(0, kUnderTheWings, 0));
      ring.SetPosition({at.x, at.y, 0});
      ring.SetActive(true);
      ages_[&ring] = 0;
    }
    counted_ = heart->score;
    for (const Ref<Node>& each : rings) {
      if (!each->IsActive()) continue;
      float& age = ages_[each.get()];
      const float t = Clamp01(age / kLife);
      each->SetLocalScale(Uniform(kSize * (0.7f + 0.6f * t)));
      each->image().color.a = 1 - t;
      age += DeltaTime();
      if (t >= 1 || hinted) each->SetActive(false);
    }
  }

  int counted_ = 0;
  std::size_t next_ = 0;
  std::map<const Node*, float> ages_;
};

// A panel comes in as the game's panels do: its shade, if it has one, darkens and its card springs
// up from small, rather than snapping in whole. While the card of the level that ended is still
// leaving over it, it waits unseen, so that one card is seen at a time. It stays until the scene is
// covered and goes with it.
class ComesIn final : public Component {
 public:
  Ref<Node> shade, card;
  // How large the card stands once it has sprung up, and how far the shade darkens the vein.
  float size = 1, shadeShare = 1;

 private:
  static constexpr float kDarkens = 0.3f;

  void SpringUp() {
    waiting_ = false;
    card->SetLocalScale(Uniform(size));
    ScaleFrom(*card, Uniform(0.4f * size), {.time = 0.4f, .ease = Ease::OutBack});
  }
  void OnEnable() override {
    if (card) {
      if (ACardIsLeaving()) {
        waiting_ = true;
        card->SetLocalScale(Uniform(0));
      } else {
        SpringUp();
      }
    }
    if (shade && shade->Get<Image>()) {
      if (dark_ < 0) dark_ = shade->image().color.a;
      shade->image().color.a = 0;
    }
    age_ = 0;
  }
  void OnUpdate() override {
    if (waiting_ && card && !ACardIsLeaving()) SpringUp();
    if (!shade || !shade->Get<Image>() || age_ > kDarkens) return;
    age_ += DeltaTime();
    const float t = Clamp01(age_ / kDarkens);
    shade->image().color.a = dark_ * shadeShare * t;
  }

  float dark_ = -1, age_ = 0;
  bool waiting_ = false;
};

// At a loss the child sees why: the germ the heart hit is lit by a soft glow pulsing behind it
// while the heart lies dazed, and the "Oh no!" card, a little smaller, opens in one place at every
// loss, at the foot of the screen, the dazed heart resting in sight above it and the vein only a
// little shaded. The card's own heart is left off then, so that one heart is seen at a time.
class CrashStaysInSight final : public Component {
 public:
  Ref<CircleMovement> heart;
  Ref<Node> course, eye, look, card, badge;
  Ref<ComesIn> comesIn;
  // What stands on the card at a loss, raised into the room the badge leaves, and its ribbon,
  // lowered onto the card's shorter top.
  std::vector<Ref<Node>> raised;
  Ref<Node> ribbon;

  // The size the card takes, its buttons still large enough for a finger; and
  // how far the shade darkens the vein.
  static constexpr float kSizes[] = {0.92f};
  static constexpr float kShade = 0.55f;
  // With no badge the card is shorter, its rows raised by as much as it loses at its foot.
  static constexpr float kShorter = 104, kWidth = 580, kHeight = 560;
  // The card's reach below its middle, buttons in, in its own units; and where it may reach at the
  // foot, over the room kept there for a banner, in the canvas's units.
  static constexpr float kBelow = 232, kFoot = -560;

 private:
  static constexpr float kTouchedWithin = 2.5f;

  void OnLateUpdate() override {
    if (!heart || !heart->isOver || !eye || !look || !card) return;
    if (!started_) {
      started_ = true;
      if (heart->score >= heart->_score_Required) {
        SetEnabled(false);
        return;
      }
      Light();
      if (badge) badge->SetActive(false);
      kit::Stretch(card->image(), {kWidth, kHeight - kShorter}, {80, 80});
      for (const Ref<Node>& each : raised) {
        if (!each) continue;
        const Vec3 at = each->LocalPosition();
        each->SetLocalPosition({at.x, at.y + kShorter / 2, at.z});
      }
      if (ribbon) {
        const Vec3 at = ribbon->LocalPosition();
        ribbon->SetLocalPosition({at.x, at.y - kShorter / 2, at.z});
      }
      if (comesIn) comesIn->shadeShare = kShade;
    }
    age_ += DeltaTime();
    if (glow_ && hit_) {
      glow_->SetLocalPosition(hit_->LocalPosition());
      const float beat = 0.5f + 0.5f * std::cos(9 * age_);
      glow_->SetLocalScale(hit_->LocalScale() * (1.5f + 0.25f * beat));
      glow_->image().color.a = 0.55f + 0.45f * beat;
    }
    // Placed until the card has come.
    if (!placed_) Place();
    if (heart->_levelComplete_Panal && heart->_levelComplete_Panal->IsActive()) placed_ = true;
  }

  // The head nearest the heart's middle, if it touched one, a glow behind it.
  void Light() {
    if (!course) return;
    const Vec2 at = Vec2(heart->node().Position());
    float best = kTouchedWithin;
    ForEachGerm(*course, [&](Node& germ) {
      Node* head = germ.Descendant("Head");
      if (!head) return;
      const float far = glm::length(at - Vec2(head->Position()));
      if (far < best) {
        best = far;
        hit_ = head;
      }
    });
    if (!hit_ || !hit_->Parent()) return;
    Node& lit = hit_->Parent()->Sprite("Lit", "kit/glow");
    lit.image().color = Color::Hex(0xfff3b0);
    lit.SetSiblingIndex(hit_->SiblingIndex());
    glow_ = lit;
  }

  // At every loss in the same place, at the foot of the screen over the room kept for a banner,
  // where the dazed heart comes to rest above it.
  void Place() {
    const float size = kSizes[0];
    const Vec3 was = card->LocalPosition();
    card->SetLocalPosition({was.x, kFoot + kBelow * size, was.z});
    if (comesIn) comesIn->size = size;
  }

  Ref<Node> hit_, glow_;
  bool started_ = false, placed_ = false;
  float age_ = 0;
};

// Draws its node's canvas group not at all once the level is over, won or lost, nor while the
// start card is still fading away: one card at a time. It changes only whether the node is seen.
class HiddenOnceOver final : public Component {
 public:
  Ref<CircleMovement> heart;
  Ref<Node> startCardLeaving;

 private:
  void OnLateUpdate() override {
    const bool over = heart && heart->isOver;
    const bool carded = startCardLeaving && startCardLeaving->IsActive();
    node().Require<CanvasGroup>().alpha = over || carded ? 0.f : 1.f;
  }
};

// A white puff that swells and fades where it is switched on, then switches itself off.
class Puff final : public Component {
 public:
  // Its size against a germ's whole puff.
  float size = 1;

 private:
  // Small and whole from the frame it is switched on, before its first update.
  void OnEnable() override {
    age_ = 0;
    Show(0);
  }
  void Show(float t) {
    node().SetLocalScale(Uniform(size * kArtScale * (0.7f + 0.9f * t)));
    if (Image* look = node().Get<Image>()) look->color.a = 1 - t * t;
  }
  void OnUpdate() override {
    constexpr float kLife = 0.45f;
    age_ += DeltaTime();
    const float t = Clamp01(age_ / kLife);
    Show(t);
    if (t >= 1) node().SetActive(false);
  }

  float age_ = 0;
};

// At a win the course goes at once, as the game has it: each germ in sight pops where it stands in
// a puff of its own colour and a burst of sparkles, and its stalk in a few little puffs of the
// vein's flesh toward its wall, none of them over the heart, so that none seems simply to vanish
// and no pale column is left standing through the heart.
class CoursePops final : public Component {
 public:
  Ref<Node> course, eye, heart;
  std::vector<Ref<Particles>> bursts;
  std::vector<Ref<Node>> puffs, stalkPuffs;

 private:
  struct Seen {
    Vec3 head;
    bool floor;
    Color colour;
  };

  // A germ's puff in the colour of its head, told by the head's picture; the stalk's in its flesh.
  static Color ColourOf(const Node& head) {
    const Image* look = head.Get<Image>();
    const std::string name = look ? std::string(look->picture.Name()) : std::string();
    constexpr std::pair<std::string_view, std::uint32_t> kColours[] = {{"green", 0x8fdc7a},
                                                                       {"orange", 0xffad5c},
                                                                       {"teal", 0x63d6cf},
                                                                       {"purple", 0xc39bf0},
                                                                       {"yellow", 0xffdb5c}};
    for (const auto& [kind, hex] : kColours) {
      if (name.ends_with(kind)) return Color::Hex(hex);
    }
    return Color::Hex(0xffffff);
  }
  static constexpr std::uint32_t kStalkFlesh = 0xc9b8f7;

  void OnLateUpdate() override {
    if (!course || !eye) return;
    const bool shown = course->IsActive();
    if (wasShown_ && !shown) Pop();
    wasShown_ = shown;
    if (!shown) return;
    seen_.clear();
    ForEachGerm(*course, [&](Node& germ) {
      if (Node* head = germ.Descendant("Head")) {
        seen_.push_back({head->Position(), germ.name.starts_with("Floor"), ColourOf(*head)});
      }
    });
  }

  // How far a puff and its sparkles reach from where they pop, and a head's reach, in world units;
  // the screen's half width; the card's lower edge and the top wall's above the screen's middle;
  // and how far apart a stalk's puffs pop.
  static constexpr float kPopReach = 1.7f;
  static constexpr float kHeadReach = 0.87f;
  static constexpr float kHalfWidth = 5;
  static constexpr float kUnderTheCard = 420 / (640 / kCameraSize);
  static constexpr float kTopWall = 380 / (640 / kCameraSize);
  static constexpr float kAlongTheStalk = 1.6f;
  // How near the heart no stalk's puff pops.
  static constexpr float kClearOfTheHeart = 1.6f;
  static constexpr float kStalkPuffReach = 1;

  void Pop() {
    const Vec3 at = eye->Position();
    std::size_t next = 0, nextOnAStalk = 0;
    for (const Seen& germ : seen_) {
      const Vec3 head = germ.head;
      // Only those in sight, at most one burst each.
      if (std::abs(head.x - at.x) > kHalfWidth + kHeadReach ||
          std::abs(head.y - at.y) > kCameraSize + kHeadReach) {
        continue;
      }
      if (next >= bursts.size()) break;
      // Where it was, or as near as the whole pop fits on the screen, under the card.
      const Vec3 pop{
          std::clamp(head.x, at.x - kHalfWidth + kPopReach, at.x + kHalfWidth - kPopReach),
          std::clamp(head.y, at.y - kCameraSize + kPopReach, at.y + kUnderTheCard - kPopReach), 0};
      Particles& burst = *bursts[next];
      burst.node().SetPosition(pop);
      burst.Play();
      if (next < puffs.size() && puffs[next]) {
        puffs[next]->SetPosition(pop);
        if (Image* look = puffs[next]->Get<Image>()) look->color = germ.colour;
        puffs[next]->SetActive(true);
      }
      ++next;
      // The stalk, from beyond the head's puff to its wall where that is in sight, each puff whole
      // on the screen.
      if (std::abs(head.x - at.x) > kHalfWidth) continue;
      const float x = std::clamp(head.x, at.x - kHalfWidth + kStalkPuffReach,
                                 at.x + kHalfWidth - kStalkPuffReach);
      const float wall = germ.floor ? std::max(kFloorTop, at.y - kCameraSize)
                                    : std::min(std::max(at.y, 0.f) + kTopWall, at.y + kCameraSize);
      const float way = germ.floor ? -1.f : 1.f;
      for (float y = head.y + way * kAlongTheStalk; (wall - y) * way > 0.2f;
           y += way * kAlongTheStalk) {
        if (nextOnAStalk >= stalkPuffs.size()) break;
        if (heart && glm::length(Vec2(x, y) - Vec2(heart->Position())) < kClearOfTheHeart) continue;
        Node& puff = *stalkPuffs[nextOnAStalk++];
        puff.SetPosition({x, y, 0});
        if (Image* look = puff.Get<Image>()) look->color = Color::Hex(kStalkFlesh);
        puff.SetActive(true);
      }
    }
  }

  std::vector<Seen> seen_;
  bool wasShown_ = false;
};

// At a win the heart is drawn back to where it started and the camera stops following it; wherever
// the heart flew, the view glides back with it to where the level began, so that the prize that
// pops up above it and the hearts bursting toward the prize are seen below the top wall, never
// behind it.
class BackToTheStartAtAWin final : public Component {
 public:
  Ref<CircleMovement> heart;
  Vec3 start;

 private:
  static constexpr float kGlide = 0.6f;
  // How far below the start the view may stand with the prize still whole under the top wall.
  static constexpr float kLowest = 0.8f;

  void OnLateUpdate() override {
    if (!heart || !heart->isOver || heart->score < heart->_score_Required) return;
    SetEnabled(false);
    // A view that already shows it stays still; a lower one glides up just far enough.
    const Vec3 at = node().Position();
    if (at.y >= start.y - kLowest) return;
    MoveTo(node(), {start.x, start.y - kLowest, at.z}, {.time = kGlide, .ease = Ease::InOutQuad});
  }
};

// Shows `shown` while `with` is shown, or with `without` while it is not: the progress card comes
// with the bar it holds, not empty before it.
class ShownWith final : public Component {
 public:
  Ref<Node> shown, with;
  bool without = false;

 private:
  void OnLateUpdate() override {
    if (shown) shown->SetActive((with && with->IsActive()) != without);
  }
};

// The top wall lies across the top of the screen, under the card with the level and the taps:
// what hangs from the vein's top comes out of its lower edge, whose waves and lumps always show
// wholly below the card. When the camera follows the heart down below where the level began, the
// wall stays, and the germs going up toward it stop with their heads whole a little under its
// edge, their stalks running up into their roots at the wall, so that none is seen behind the
// wall or the card, nor hanging from nothing. A germ so held is four units and more above the
// heart, out of its way; it goes back to its place as the camera comes up again.
class HangFromTheTopWall final : public Component {
 public:
  Ref<Node> course, eye, wall, lip;

  // The wall's wavy lower edge at its lowest, in the canvas's units above the screen's middle; a
  // head's reach above its middle, to the tips of its bumps; and how much stalk shows between the
  // two when a germ is held, the lump it grows from and a piece below it.
  static constexpr float kEdge = 380;
  static constexpr float kHead = 58;
  static constexpr float kStalkShown = 40;
  // Where the lump a hanging stalk grows from stands: on the edge, just under the card.
  static constexpr float kRootAt = 388;
  // Where the wall's picture stands under the card's middle, with the view at the start or above.
  static constexpr float kWallAt = -45;
  // How far the wall may rise before its lip would slip under the card: past that, the lip and a
  // band of the wall's tissue stay drawn just under the card, over the stalks running up to the
  // wall behind it, so that what shows under the card is the vein's wall, never the bare card.
  static constexpr float kLipRise = 36;

 private:
  static constexpr float kPerUnit = 640 / kCameraSize;

  void OnLateUpdate() override {
    if (!course || !eye) return;
    const float eyeY = eye->Position().y;
    // Below the start the wall rises with the floor, as one vein, into the card's shade; each
    // held germ is held as far from the wall as it was, so that all moves up together.
    const float rise = TopWallRise(eyeY);
    const float seen = std::min(rise, kLipRise);
    if (wall) wall->SetLocalPosition({wall->LocalPosition().x, kWallAt + rise, 0});
    if (lip) {
      lip->SetActive(rise > kLipRise);
      lip->SetLocalPosition({lip->LocalPosition().x, kWallAt + seen, 0});
    }
    ForEachGerm(*course, [&](Node& germ) {
      Node* head = germ.Descendant("Head");
      Node* stalk = germ.Descendant("Stalk");
      if (!head || !stalk) return;
      // A head is held under the wall's lip as it is seen.
      const float top = (germ.Position().y - eyeY) * kPerUnit - seen + kHead;
      const float shift = -std::max(0.f, top - (kEdge - kStalkShown)) / kPerUnit;
      for (Node* part : {head, stalk}) part->SetLocalPosition({0, shift, 0});
      // The stalk's lump of wall stays on the wall's edge.
      if (Node* root = germ.Descendant("StalkRoot")) {
        root->SetLocalPosition({0, eyeY + (kRootAt + rise) / kPerUnit - germ.Position().y, 0});
      }
    });
  }
};

// The best run as a child reads it, with no figure: the gold cup standing on a bar of the run's
// own look, at the point the best run reached. The bar's red tells a run alone: after a loss the
// one just played, with its heart; on the start card, where none is played yet, the best one.
// A little gold tick runs from the cup's foot down across the bar at exactly the point the best
// reached, so that the cup reads as "your best got this far", the same on the start card and the
// loss card.
struct BestReached {
  Ref<Slider> run;
  Ref<Node> cup, tick;
  float width = 0;

  // The best as a share of the target; none draws nothing, a best past the target stands at the
  // bar's end.
  void Show(float share) const {
    share = Clamp01(share);
    if (run) run->SetValue(share);
    const float tip = -width / 2 + width * share;
    if (cup) {
      cup->SetActive(share > 0);
      cup->SetLocalPosition({std::clamp(tip, -width / 2 + 16, width / 2 - 16), kCupAbove, 0});
    }
    if (tick) {
      tick->SetActive(share > 0);
      tick->SetLocalPosition({std::clamp(tip, -width / 2 + 5, width / 2 - 5), kTickAt, 0});
    }
  }
  // Where the cup's middle stands above the bar's, its foot on the bar's top edge; and the tick's
  // middle, from under the cup's foot to a little below the bar, which is 44 high.
  static constexpr float kCupAbove = 46;
  static constexpr float kTickAt = -2;
};

// The cup on `bar`, its tick under it; `showsTheBest` when no run is told on the bar, which then
// fills to the cup.
BestReached BestOn(Slider& bar, float width, bool showsTheBest) {
  // In the cup's own dark gold round a bright core, as every part of the game is outlined.
  Node& tick = bar.node().Child("BestTick").Hidden();
  tick.Add<Image>(Color::Hex(0xb8741a), Vec2{9, 56});
  tick.Child("Core").Add<Image>(Color::Hex(0xffd23f), Vec2{4, 50});
  Node& cup =
      bar.node().Sprite("BestCup", "minigames/heartline/best_trophy").Scaled(0.62f).Hidden();
  return {showsTheBest ? Ref<Slider>(bar) : Ref<Slider>(), cup, tick, width};
}

// The end panel tells the taps as the run did, by the bar the heart rode: full, its star reached,
// after a win; after a loss filled as far as the heart got, its star hollow, so that nothing
// gold rewards it, and the best's gold cup standing where the best run reached. It reads
// the taps as the level ends, before a win raises the target for the next level.
class TapsOnTheBar final : public Component {
 public:
  Ref<CircleMovement> heart;
  Ref<Slider> bar;
  Ref<Node> star, row;
  BestReached best;

 private:
  void OnUpdate() override {
    if (!heart || !bar || !heart->isOver) return;
    SetEnabled(false);
    const bool lost = heart->score < heart->_score_Required;
    const float required = static_cast<float>(std::max(heart->_score_Required, 1));
    bar->SetValue(lost ? static_cast<float>(heart->score) / required : 1);
    // The hollow star is drawn as large as the prize it stands for.
    // At a win the big star in the card's middle is the prize: none stands at the bar's end.
    if (star) {
      star->SetActive(lost);
      star->image().picture = lost ? Picture("kit/star_empty") : Picture(pictures::kPrize);
      star->SetLocalScale(Uniform(lost ? 0.62f : 0.4f));
    }
    // The best reached on this level alone: a best made on another tells nothing of this one.
    const int most = settings::GetInt(BestOnLevelKey(heart->_currentLevel));
    best.Show(lost ? static_cast<float>(most) / required : 0);
    // The bar stands in the middle of the room, a little higher after a loss for the cup above it.
    if (row) {
      const Vec3 at = row->LocalPosition();
      row->SetLocalPosition({at.x, lost ? -30.f : -40.f, at.z});
    }
  }
};

// The start card tells the best so far on this level on its own row, on a bar of the run's look;
// with no best yet the row is not drawn and the pictures above it stand lower, in the middle of the
// room between the ribbon and the buttons. It reads the best once the heart has filled it in,
// before the card is first drawn.
class BestOnTheStartCard final : public Component {
 public:
  Ref<CircleMovement> heart;
  Ref<Node> row;
  BestReached best;
  // The pictures above the row, and how low they stand when there is no row.
  std::vector<Ref<Node>> above;
  float aloneAt = 0;

 private:
  void OnUpdate() override {
    if (!row) return;
    SetEnabled(false);
    // The best reached on the level now shown; on a level never played there is none.
    const int most = heart ? settings::GetInt(BestOnLevelKey(heart->_currentLevel)) : 0;
    const bool any = most > 0;
    row->SetActive(any);
    if (heart) {
      const int required =
          settings::GetInt(heart->_score_Required_Pref, heart->_requiredFirstLevelScore);
      best.Show(static_cast<float>(most) / static_cast<float>(std::max(required, 1)));
    }
    if (any) return;
    for (const Ref<Node>& each : above) {
      const Vec3 at = each->LocalPosition();
      each->SetLocalPosition({at.x, aloneAt, at.z});
    }
  }
};

// At a win the star at the end of the bar is the prize: it leaves the bar and flies on the card
// down to where the prize waits above the heart, growing to the prize's size and rocking, and
// the prize in the vein takes its place as it arrives. So the child sees the star that was
// played for come to the heart, rather than one coming from nowhere.
class FromTheBar final : public Component {
 public:
  Ref<Node> magnet, eye, barStar, canvas, star;
  float fromScale = 1;

 private:
  static constexpr float kPerUnit = 640 / kCameraSize;
  // The prize in the vein is drawn 72 of its units to a world unit.
  static constexpr float kPrizeScale = kPerUnit / 72;

  void OnLateUpdate() override {
    if (!magnet || !eye || !barStar || !canvas || !star) return;
    if (!flying_ && magnet->IsActive() && age_ == 0) {
      flying_ = true;
      // Where the bar's star stands on the canvas, through the card's nodes, which only move
      // and scale.
      Vec3 at{0, 0, 0};
      for (const Node* up = barStar.get(); up && up != canvas.get(); up = up->Parent()) {
        at = up->LocalPosition() + up->LocalScale() * at;
      }
      from_ = {at.x, at.y};
      barStar->SetActive(false);
      star->SetActive(true);
    }
    if (!flying_) return;
    age_ += DeltaTime();
    const float t = Clamp01(age_ / kPrizeArrives);
    // Where the prize's keys put it above the heart, drawn back to the start at a win.
    const Vec3 goal = Vec3(0, kPrizeAbove, 0) - eye->Position();
    const Vec2 to{goal.x * kPerUnit, goal.y * kPerUnit};
    const float along = Eased(Ease::InOutQuad, t);
    // A gentle arc, out to the side of the straight way and back.
    const Vec2 bulge{-60 * std::sin(std::numbers::pi_v<float> * along), 0};
    const Vec2 at = from_ + (to - from_) * along + bulge;
    star->SetLocalPosition({at.x, at.y, 0});
    star->SetLocalScale(Uniform(fromScale + (kPrizeScale - fromScale) * along));
    // It rocks a little as it goes, its smiling face always upright.
    star->SetLocalRotation({0, 0, 14 * std::sin(2 * std::numbers::pi_v<float> * along)});
    // It hands over to the prize in the vein once that is drawn in its place, a frame or so on.
    if (t >= 1 && (!magnet->IsActive() || magnet->LocalScale().x > 0.5f)) {
      flying_ = false;
      star->SetActive(false);
    }
  }

  bool flying_ = false;
  float age_ = 0;
  Vec2 from_{0};
};

// A little heart on the score bar's tip, which moves along as the bar fills.
class RidesTheBar final : public Component {
 public:
  Ref<Slider> bar;
  Ref<Node> heart;
  // The bar's width, and how near its ends the heart keeps.
  float width = 0, from = 0, to = 0;

 private:
  void OnLateUpdate() override {
    if (!bar || !heart) return;
    const float share = bar->Maximum() > 0 ? bar->Value() / bar->Maximum() : 0;
    const float tip = -width / 2 + width * share;
    heart->SetLocalPosition({std::clamp(tip - 6, from, to), 2, 0});
  }
};

// The little flying heart on a bar `width` wide, its wings kept on the bar and clear of the star
// at its end when it is full.
void HeartRides(Slider& bar, float width, float scale) {
  auto& rider = bar.node().Add<RidesTheBar>();
  rider.bar = bar;
  rider.width = width;
  rider.from = -width / 2 + 34;
  rider.to = width / 2 - 30;
  rider.heart = bar.node().Sprite("Rider", pictures::kHeartFlying).Scaled(scale);
}

// The start card goes with the press on Go as the level begins, fading and shrinking a little over
// the vein rather than gone in one frame: once the start panel is put away, its card is carried out
// of it onto this node, which takes no presses, and this node goes once the card has faded. The
// counters of the level under way fade in only once the card is gone, so that the two are never
// seen over each other.
class LeavesWithGo final : public Component {
 public:
  Ref<Node> panel, card;
  std::vector<Ref<Node>> after;
  static constexpr float kFades = 0.3f, kAfterComes = 0.2f;

 private:
  void OnLateUpdate() override {
    if (!panel || !card) return;
    if (age_ < 0) {
      if (panel->IsActive()) {
        seen_ = true;
        return;
      }
      if (!seen_) return;
      age_ = 0;
      card->SetParent(node());
      size_ = card->LocalScale().x;
    }
    age_ += DeltaTime(Clock::Real);
    const float t = Clamp01(age_ / kFades);
    node().Require<CanvasGroup>().alpha = 1 - Eased(Ease::OutQuad, t);
    card->SetLocalScale(Uniform(size_ * (1 - 0.08f * Eased(Ease::OutQuad, t))));
    const float comes = Clamp01((age_ - kFades) / kAfterComes);
    for (const Ref<Node>& each : after) {
      if (CanvasGroup* group = each ? each->Get<CanvasGroup>() : nullptr) group->alpha = comes;
    }
    if (comes >= 1) node().SetActive(false);
  }

  bool seen_ = false;
  float age_ = -1, size_ = 1;
};

// Shows its node's canvas group only once it has been enabled for `after` seconds of real time.
class ShownAfter final : public Component {
 public:
  float after = 1;

 private:
  void OnEnable() override {
    age_ = 0;
    Show();
  }
  void OnLateUpdate() override {
    age_ += DeltaTime(Clock::Real);
    // A finger that presses, on Go or anywhere, needs no hand: it goes at once, and is not seen
    // with the card as the card leaves.
    if (PointerHeld() || PointerPressed() || PointerReleased()) age_ = 0;
    Show();
  }
  void Show() {
    if (auto* group = node().Get<CanvasGroup>()) group->alpha = age_ >= after ? 1.f : 0.f;
  }

  float age_ = 0;
};

struct Hud {
  Node& card;
  FromTheBar& prize;
  Text& level;
  Text& score;
  Text& target;
  Slider& progress;
};

// On a cream card right under the vein's top wall: the level, the taps and the bar. The card lies
// on the vein's top wall drawn across the top of the screen, so that whatever hangs from the wall
// comes out of that wall's lower edge, its stalk never seen above the card.
Hud Progress(Node& canvas) {
  // Right under the banner, in one row, so that the top wall's lower edge lies high on the screen.
  // The card is slim and sits high, so that the wall's lumps and what hangs from them are seen
  // whole below it.
  Node& top = canvas.Child("Progress").At(0, 496);
  // The wall's wavy edge and the lumps the hanging germs grow from show wholly below the card. It
  // is there from the first frame, under the start card too, so that the vein's top stays where it
  // is as the card of taps comes.
  top.Sprite("TopWall", "minigames/heartline/ceiling").At(0, -45);
  top.Sprite("TopWallLip", "minigames/heartline/ceiling").At(0, -45).Hidden();
  // The bar, the card and the level on it show together, only with the taps' bar.
  Node& shown = top.Child("Shown").Hidden();
  // The wall's wavy edge and the lumps the hanging germs grow from show wholly below the card.

  Image& card =
      kit::Stretch(shown.Sprite("Card", "minigames/arcade/card").image(), {620, 74}, {36, 32});
  // The level shows on the card, with it: never on its own. Its number stands on a badge, the red
  // flag on a gold disc at the end of a blue pill, as the coins are counted: no word.
  // Large enough that its number reads at a glance, still within the card.
  card.node().Sprite("LevelBadge", "minigames/heartline/level_badge").At(-250, 0).Scaled(0.8f);
  Node& level = kit::Figures(card.node(), "1", 46, kit::kWhite, Align::Centre).At(-206, 2);
  level.name = "Level";
  // The taps are told by the bar alone, with no mark at its start that could read as a button to
  // press: the heart riding it toward the star shows how far there is to go. The figures the heart
  // keeps for the count are not drawn.
  constexpr Color kUndrawn = Color::Hex(0xffffff, 0);
  Node& score = kit::Figures(top, "0", 52, kUndrawn, Align::Centre).At(-26, 0);
  Node& target = kit::Figures(top, "/ 5", 40, kUndrawn, Align::Left).At(-34, -1).Hidden();
  // The bar is the heart's way to the prize: a little heart rides on its tip, drawing the red
  // behind it, toward the smiling gold star at its end, which comes down to it when it is full.
  constexpr float kBarWidth = 400, kBarScale = 0.8f;
  Slider& progress = kit::SliderBar(top, "Slider", 1, Hue::Red, kBarWidth);
  progress.node().At(60, 0).Scaled(kBarScale).Hidden();
  Node& barStar =
      progress.node().Sprite("Prize", pictures::kPrize).At(kBarWidth / 2 + 36, 4).Scaled(0.4f);
  // The same star, flying to the heart at a win, over the card.
  Node& flying = canvas.Child("PrizeFromTheBar");
  auto& flight = flying.Add<FromTheBar>();
  flight.star = flying.Sprite("Star", pictures::kPrize).Hidden();
  flight.barStar = barStar;
  flight.canvas = canvas;
  flight.fromScale = 0.4f * kBarScale;
  HeartRides(progress, kBarWidth, 0.44f);
  auto& cardShown = top.Add<ShownWith>();
  cardShown.shown = shown;
  cardShown.with = progress.node();
  score.Hidden();

  return {shown, flight, kit::TextOf(level), kit::TextOf(score), kit::TextOf(target), progress};
}

}  // namespace

void BuildGame(Scene& scene) {
  Node& sound = scene.Child("Sound");
  auto& bank = sound.Add<shell::MusicBank>();
  bank.music = bank.AddSource("minigames/heartline/music");

  const int level = settings::GetInt("Level_No", 1);
  CellsClearOfTheCourse& cells = Backdrop(scene, VeinTintOf(level));
  BackgroundMoveScript& flow = Flow(scene);
  Node& vein = scene.Child("Vein");
  VeinWalls(vein, -8, 16);
  Node& generatorNode = scene.Child("Generator");
  // The course's chunks carry their own walls; the vein's own are drawn only once the course has
  // gone at a win, so that each wall shows one wavy edge, never two crossing where their waves
  // do not meet.
  auto& veinWalls = scene.Child("VeinWallsOnceTheCourseGoes").Add<ShownWith>();
  veinWalls.shown = vein;
  veinWalls.with = generatorNode;
  veinWalls.without = true;
  auto& generator = generatorNode.Add<ChallengeGenerator>();
  generator.SetEnabled(false);
  // The level's germs come in colours and places of their own, as its vein has its own colour; the
  // level is read again as the heart starts.
  const GermColours colours = GermColoursOf(level);
  generator.firstChallenge = FirstChunk(generatorNode, level);
  generator.challenges = ChunkTemplates(level);

  CircleMovement& heart = Heart(scene, generatorNode);
  heart.myGenerator = generator;
  auto& runsOn = generatorNode.Add<RunsOnAtALoss>();
  runsOn.heart = heart;
  Node& heartLook = *heart.node().Descendant("Look");
  auto& tumble = heartLook.Add<TumbleAtALoss>();
  tumble.heart = heart;
  tumble.course = generatorNode;
  tumble.dizzy = pictures::kHeartDizzy;
  // In the picture's own units, as the heart's picture is drawn.
  Node& daze = heartLook.Child("Daze");
  for (int i = 0; i < 4; ++i) {
    tumble.stars.emplace_back(daze.Sprite("DazeStar", pictures::kDazeStar).Hidden());
  }
  heart.node().Descendant("Look")->Add<IntoTheCardAtAWin>().heart = heart;
  auto& taps = scene.Child("TapRings").Add<TapRings>();
  // Behind the course, so that a faint heart left by a tap never lies over a germ's face or stalk.
  taps.node().SetSiblingIndex(generatorNode.SiblingIndex());
  taps.heart = heart;
  for (int i = 0; i < 3; ++i) {
    taps.rings.emplace_back(taps.node().Sprite("Ring", pictures::kTapRipple).Hidden());
  }
  // Bursts made now, held for a win: one for each germ that can be in sight at once.
  auto& pops = scene.Child("CoursePops").Add<CoursePops>();
  pops.course = generatorNode;
  pops.heart = heart.node();
  for (int i = 0; i < 8; ++i) {
    Node& puff =
        scene.Child("Puffs").Sprite("Puff", "minigames/heartline/puff").Scaled(kArtScale).Hidden();
    puff.Add<Puff>();
    pops.puffs.emplace_back(puff);
    Node& at = scene.Child("Pop").Scaled(kArtScale);
    Particles& burst = kit::SparkleBurst(at, "Sparkles");
    // A little burst, which stays near the puff.
    burst.style.speed = {140, 320};
    pops.bursts.emplace_back(burst);
  }
  for (int i = 0; i < 24; ++i) {
    Node& puff = scene.Child("Puffs")
                     .Sprite("StalkPuff", "minigames/heartline/puff")
                     .Scaled(kArtScale)
                     .Hidden();
    puff.Add<Puff>().size = 0.5f;
    pops.stalkPuffs.emplace_back(puff);
  }
  heart._magnet = Magnet(scene, heart);
  flow.CircleMovement = heart;
  auto& follow = MainCamera(scene);
  follow.target = heart.node();
  auto& framing = follow.node().Add<FramesTheLoss>();
  framing.heart = heart;
  framing.course = generatorNode;
  framing.highest = follow.highest;
  framing.lowest = follow.lowest;
  tumble.framing = framing;
  auto& back = follow.node().Add<BackToTheStartAtAWin>();
  back.heart = heart;
  back.start = heart.node().Position();
  pops.eye = follow.node();
  runsOn.eye = follow.node();
  taps.eye = follow.node();
  cells.eye = follow.node();
  cells.course = generatorNode;
  cells.heart = heart.node();
  auto& hang = scene.Child("HangFromTheTopWall").Add<HangFromTheTopWall>();
  hang.course = generatorNode;
  hang.eye = follow.node();
  heart._cameraController = follow;

  Node& canvas = kit::Canvas(scene);
  // The way home ends under the hub's sky.
  kit::SkyAhead(canvas);
  auto& menu = canvas.Add<MenuController>();
  // A replay veils the level that ended in the opening's light pink, under its end panel's card,
  // which stays whole above it; the new level's start card comes once both have gone.
  menu.fadeColor = ReplayPink();
  heart.menuController = menu;
  const Hud hud = Progress(canvas);
  hud.prize.magnet = heart._magnet;
  hud.prize.eye = follow.node();
  hang.wall = canvas.Descendant("TopWall");
  hang.lip = canvas.Descendant("TopWallLip");
  heart.CurrentLevel = hud.level;
  heart.currentScore = hud.score;
  heart._requiredScoreText = hud.target;
  heart.Slider = hud.progress;

  heart._score_TweenPlayer = hud.score.node().Add<shell::TweenPlayer>(
      shell::TweenRecipe{.callType = shell::CallType::WhenEnabled,
                         .tweenType = shell::TweenType::PunchScale,
                         .tweenValue = {0.4f, 0.4f, 0},
                         .duration = 0.3f,
                         .callbackTrigger = shell::CallbackTrigger::oncomplete},
      false);
  heart._score_TweenPlayer->eventCallbacks.Add(*heart._score_TweenPlayer, &Component::SetEnabled,
                                               false);

  // A finger tapping the open vein beside the heart, a ring where it lands: anywhere will do. It
  // keeps to the heart's left, where the germs have already passed it, clear of those coming.
  Node& hint = canvas.Child("TapToJump").At(-230, -150).Hidden();
  auto& beside = hint.Add<BesideTheHeart>();
  beside.heart = heart.node();
  beside.eye = follow.node();
  beside.offset = {-230, -150};
  Node& hintLook = hint.Child("Look").Scaled(BesideTheHeart::kSize);
  auto& hintAlpha = hintLook.Add<CanvasGroup>();
  hintAlpha.takesPointer = false;
  beside.look = hintAlpha;
  beside.course = generatorNode;
  kit::TargetRing(hintLook, "Ring", 60);
  kit::HintHand(hintLook).At(-30, 36);
  kit::Title(hintLook, "Tap!", 64, Hue::Red).At(20, 110);
  heart.TapToJump = hint;

  // The start panel, above the heart, which is seen bobbing below it with the floor and the first
  // germs: the card has room, clear of the floor.
  Node& start = canvas.Child("StartPanal");
  heart.StartPanal = start;
  // Narrow enough that its ribbon keeps well clear of the screen's sides, and low enough that a
  // gap shows under the banner, its foot still above the waiting heart.
  Node& card = kit::Panel(start, {580, 410}).At(0, 274);
  // It springs in as the level opens, as the end panel does, rather than standing there at once,
  // and fades away with the press on Go.
  start.Add<ComesIn>().card = card;
  Node& leaving = canvas.Child("StartCardLeaving");
  leaving.Add<CanvasGroup>().takesPointer = false;
  auto& leaves = leaving.Add<LeavesWithGo>();
  leaves.panel = start;
  leaves.card = card;
  leaves.after = {hud.card, hud.score.node(), hud.progress.node()};
  for (const Ref<Node>& each : leaves.after) each->Add<CanvasGroup>().takesPointer = false;
  kit::Ribbon(card, "Pulse", Hue::Red).At(0, 170).Scaled(0.82f);
  // In pictures, with no line to read, in one row: a tap lifts the heart; and beside them, all that
  // hurts the heart, each inside the same red keep-away ring, its cross on a badge at the ring's
  // foot, clear of the germ's face. Under them the best's bar. Each row has its own room on the
  // card, clear of the ribbon above and the buttons below, and the buttons clear of the card's
  // frame.
  // The five pictures stand large across the card, as far apart edge to edge, the two dangers as
  // large as the tap, low enough to keep clear of the ribbon's tails and high enough to keep clear
  // of the best's cup.
  // The two dangers stand largest, so that what each forbids is plain at a glance.
  Node& story = card.Child("Story").At(0, 44).Scaled(0.82f);
  story.Sprite("Tap", "minigames/arcade/taps").At(-264, 0).Scaled(1.3f);
  story.Sprite("Lifts", "minigames/arcade/lifts").At(-178, 0).Scaled(1.1f);
  story.Sprite("Heart", pictures::kHeartFlying).At(-76, 4).Scaled(0.88f);
  Node& dangers = card.Child("Dangers").At(0, 44).Scaled(0.82f);
  // Only what the level has: its own germ, in the colour it first comes in, on its stalk as every
  // germ in the vein stands; and the wall, with the heart bumping it.
  constexpr float kRing = 1.3f;
  Node& onItsStalk = dangers.Child("OnItsStalk").At(90, 0).Scaled(kRing);
  constexpr float kStalk = 0.72f;
  onItsStalk.Sprite("Stalk", "minigames/heartline/story_stalk").Scaled(kStalk);
  // Where the bare stalk's head would be, in its own units, and as large.
  onItsStalk.Sprite("Germ", pictures::Germ(colours.first))
      .At(0, 27 * kStalk)
      .Scaled(0.56f * kStalk);
  onItsStalk.Sprite("KeepAway", "minigames/heartline/keep_off").Scaled(0.8f);
  Node& bump = dangers.Child("Bump").At(234, 0).Scaled(kRing);
  bump.Sprite("Wall", "minigames/heartline/story_wall").At(0, -12).Scaled(0.74f);
  bump.Sprite("Bumped", pictures::kHeartHurt).At(0, 2).Scaled(0.42f);
  bump.Sprite("KeepAway", "minigames/heartline/keep_off").Scaled(0.8f);
  // The best so far, on a row of its own between the pictures and the buttons.
  // A little smaller than the end panel's, so that it keeps clear of Go below it.
  Node& bestRow = card.Child("BestRow").At(0, -58).Scaled(0.85f).Hidden();
  constexpr float kStartBarWidth = 300;
  Slider& startBar = kit::SliderBar(bestRow, "Bar", 1, Hue::Red, kStartBarWidth);
  startBar.node().At(-20, 0);
  startBar.node().Sprite("Prize", pictures::kPrize).At(kStartBarWidth / 2 + 38, 4).Scaled(0.4f);
  // The figure the heart fills in for the best, which the bar tells: not drawn.
  heart.startBest = kit::TextOf(kit::Figures(card.Child("Figures").Hidden(), "0", 40));
  auto& bestShown = card.Add<BestOnTheStartCard>();
  bestShown.best = BestOn(startBar, kStartBarWidth, true);
  bestShown.heart = heart;
  bestShown.row = bestRow;
  bestShown.above = {story, dangers};
  bestShown.aloneAt = 8;
  // Home, Go and the sound switch in one row, a little smaller than the end panel's, so that they
  // keep clear of both the keep-away row and the card's border.
  // Go breathes, the one thing on the card to press, and after a little wait a hand taps on it.
  Node& row = card.Child("Buttons").At(0, -140).Scaled(0.8f);
  Node& breathes = row.Child("GoBreathes");
  kit::Pulse(breathes, 1.07f, 0.55f);
  kit::OnClick(kit::WideButton(breathes, "Start", kit::icon::kPlay, Hue::Green, "Go!", 250))
      .Add(heart, &CircleMovement::StartTheGame);
  // Beside Go, pointing at it: its fingertip on Go's lower right rim, the hand lying below and to
  // the right of it, under the sound switch, so that Go's picture and word are never covered.
  Node& goHand = kit::HintHand(row, "GoHand").At(116, -30).Scaled(0.7f);
  goHand.Add<CanvasGroup>(0.f).takesPointer = false;
  goHand.Add<ShownAfter>().after = 1.2f;
  Node& homeAtStart = kit::RoundButton(row, "Home", kit::icon::kHome).At(-225, 0);
  kit::OnClick(homeAtStart).Add(menu, &MenuController::GoHome, std::string(shell::kHubScene));
  Node& soundAtStart = kit::RoundButton(row, "SoundStart", kit::icon::kSoundOn).At(225, 0);
  kit::OnClick(soundAtStart).Add(menu, &MenuController::ChangeSound);

  // The end panel: won or lost.
  auto [endRoot, shade, panel] =
      kit::Popup(canvas, "LevelCompletePanal", "", {580, 560}, Hue::Purple);
  endRoot.Hidden();
  // Its ribbon's top lies right under the card, so that nothing of the vein pokes out above it.
  panel.At(0, 90);
  heart._levelComplete_Panal = endRoot;
  menu.endCard = panel;
  menu.endShade = shade;
  auto& comesIn = endRoot.Add<ComesIn>();
  comesIn.shade = shade;
  comesIn.card = panel;
  // The glow turns behind the big star of a win, which stands right of the middle with the happy
  // heart beside it, the two as one pair in the card's middle.
  constexpr float kStarAt = 62;
  Node& rays = kit::Rays(panel, 150).At(kStarAt, 102);
  Node& won = kit::Ribbon(panel, "Well done!", Hue::Green).At(0, 270).Hidden();
  Node& lost = kit::Ribbon(panel, "Oh no!", Hue::Orange).At(0, 270).Hidden();
  // The glow behind the hero is for a win alone: a lost heart is sad, and nothing shines.
  auto& raysAtAWin = panel.Add<ShownWith>();
  raysAtAWin.shown = rays;
  raysAtAWin.with = won;
  won.name = "WinText";
  lost.name = "LossText";
  heart._Win_Text = won;
  heart._Loss_Text = lost;
  // A win pays no coins: it is cheered in the game's own terms. The star played for stands big and
  // whole, clear of the card's border and the ribbon, with one glow turning behind it and nothing
  // over it; the happy heart leans at its side, the pair centred on the card with room round it.
  Node& cheer = won.Child("Cheer").At(0, -168);
  Node& bigStar = cheer.Child("BigStar").At(kStarAt, 0);
  kit::Pulse(bigStar.Sprite("Star", pictures::kPrize).Scaled(0.8f), 1.06f, 0.6f);
  won.Sprite("Badge", pictures::kWonBadge).At(-92, -190).Scaled(1.05f);
  Node& lostBadge = lost.Sprite("Badge", pictures::kLostBadge).At(0, -148).Scaled(1.1f);
  auto& inSight = heart.node().Add<CrashStaysInSight>();
  inSight.heart = heart;
  inSight.course = generatorNode;
  inSight.eye = follow.node();
  tumble.eye = follow.node();
  inSight.look = heart.node().Descendant("Look");
  inSight.card = panel;
  inSight.badge = lostBadge;
  inSight.comesIn = comesIn;
  // Under the hero, the taps on the bar the heart rode, its star at the end, the little heart on
  // its tip.
  Node& tapsRow = panel.Child("TapsOnTheBar").At(0, 0);
  constexpr float kEndBarWidth = 300;
  Slider& endBar = kit::SliderBar(tapsRow, "Bar", 1, Hue::Red, kEndBarWidth);
  endBar.node().At(4, 0);
  Node& endStar =
      endBar.node().Sprite("Prize", pictures::kPrize).At(kEndBarWidth / 2 + 38, 4).Scaled(0.4f);
  // After a loss the run just played in red with its heart, and the best's cup where it reached.
  const BestReached endBest = BestOn(endBar, kEndBarWidth, false);
  HeartRides(endBar, kEndBarWidth, 0.4f);
  auto& onTheBar = heart.node().Add<TapsOnTheBar>();
  onTheBar.heart = heart;
  onTheBar.bar = endBar;
  onTheBar.star = endStar;
  onTheBar.best = endBest;
  onTheBar.row = tapsRow;
  // The figures the heart fills in for the taps and the best, which the bar tells: not drawn.
  Node& figures = panel.Child("Figures").Hidden();
  heart._levelComplete_currentScore = kit::TextOf(kit::Figures(figures, "0", 48));
  heart.sessionScore = kit::TextOf(kit::Figures(figures, "0", 48));
  heart._levelComplete__requiredScoreText = kit::TextOf(kit::Figures(figures, "5", 48));
  heart.endBest = kit::TextOf(kit::Figures(figures, "0", 48));
  Node& next = kit::WideButton(panel, "Next", kit::icon::kNext, Hue::Green, "Next", 260)
                   .At(0, -192)
                   .Hidden();
  Node& retry = kit::WideButton(panel, "Retry", kit::icon::kRetry, Hue::Orange, "Again", 260)
                    .At(0, -192)
                    .Hidden();
  heart._next_Button = next;
  heart._retry_Button = retry;
  kit::OnClick(next).Add(menu, &MenuController::Replay);
  kit::OnClick(retry).Add(menu, &MenuController::Replay);
  Node& homeAtEnd = kit::RoundButton(panel, "Home", kit::icon::kHome).At(-205, -192);
  kit::OnClick(homeAtEnd).Add(menu, &MenuController::GoHome, std::string(shell::kHubScene));
  Node& soundAtEnd = kit::RoundButton(panel, "SoundEnd", kit::icon::kSoundOn).At(205, -192);
  kit::OnClick(soundAtEnd).Add(menu, &MenuController::ChangeSound);

  inSight.ribbon = lost;
  inSight.raised = {tapsRow, next, retry, homeAtEnd, soundAtEnd};

  menu.soundButtonStart = kit::IconOf(soundAtStart);
  menu.soundButtonEnd = kit::IconOf(soundAtEnd);
  menu.soundOn = kit::icon::kSoundOn;
  menu.soundOff = "minigames/heartline/sound_off";

  // No code opens it; it stands ready for a revive.
  auto [revive, reviveShade, revivePanel] =
      kit::Popup(canvas, "RevivePanal", "Keep going?", {520, 420}, Hue::Blue);
  revive.Hidden();
  menu.RevivePanal = revive;
  kit::OnClick(
      kit::WideButton(revivePanel, "Revive", kit::icon::kHeart, Hue::Green, "Go on").At(0, -60))
      .Add(heart, &CircleMovement::Revive);
  // The tap hint is not drawn once the heart has been hit or has won: there is nothing to tap for
  // then.
  hint.Add<CanvasGroup>().takesPointer = false;
  auto& hintHidden = hint.Add<HiddenOnceOver>();
  hintHidden.heart = heart;
  hintHidden.startCardLeaving = leaving;
  shell::AddExitPopup(canvas);
}

}  // namespace heartline
