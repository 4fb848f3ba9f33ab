#include "minigames/jump/scenes/world.h"

#include <algorithm>
#include <optional>
#include <random>
#include <tuple>

#include "minigames/arcade/shared_model.h"

#include "minigames/jump/camera_follow.h"
#include "minigames/jump/characters.h"
#include "minigames/jump/decorator.h"
#include "minigames/jump/game_manager.h"
#include "minigames/jump/keys.h"
#include "minigames/jump/scenes/models.h"
#include "minigames/jump/ui_manager.h"

namespace jump {
namespace {

// Where a platform's decorations may stand, round the edge of its pad.
const Vec3 kDecorationSpots[] = {{0.7f, 0, 0.45f}, {-0.55f, 0, 0.65f}, {-0.2f, 0, -0.8f}};
constexpr float kHopperRadius = 0.35f;
constexpr int kSplashDrops = 10;
constexpr int kLadybird = 3;

// A pad that the hopper stands on too long rocks ever harder as it dips toward the water, before
// it goes under: a child sees it coming and hops on. A pad that sinks no faster than the water
// laps at it never rocks.
class WobblesBeforeSinking final : public Component {
 public:
  Ref<Node> platform;
  Ref<Decorator> decorator;

  // Whether it is on its last stretch down under the hopper, rocking as it goes: what a hopper
  // that keeps hopping never stays long enough to see.
  bool GoingUnder() const { return landed_ && platform && top_ - platform->Position().y > kCalm; }

 private:
  void OnUpdate() override {
    if (!platform || !decorator || !decorator->entered) return;
    if (!landed_) {
      landed_ = true;
      top_ = platform->Position().y;
    }
    const float sunk = top_ - platform->Position().y;
    // The toys on it go under with it, rather than stand on the water over it.
    if (sunk > kUnder - kToysGoUnder && !toysUnder_) {
      toysUnder_ = true;
      for (const Ref<Node>& toy : decorator->Decorations) {
        if (toy && toy->IsActive()) ScaleTo(*toy, {0, 0, 0}, {.time = 0.35f, .ease = Ease::InBack});
      }
    }
    // Once the hopper has gone in off it, the pad goes on under out of sight, rather than lie
    // tipped in the water as a sliver of its rim.
    if (sunk > kUnder + kGone && !gone_ && !node().Descendant("PlayerParent")) {
      gone_ = true;
      ScaleTo(node(), {0, 0, 0}, {.time = 0.4f, .ease = Ease::InBack});
    }
    const float warn = std::clamp((sunk - kCalm) / (kUnder - kCalm), 0.f, 1.f);
    if (warn <= 0 || gone_) return;
    rocked_ += DeltaTime() * (6 + 8 * warn);
    // Its top under the water, it settles level as it goes on down, rather than stand tipped in
    // the water as a sliver of its rim.
    const float level = std::clamp((sunk - (kUnder - kToysGoUnder)) / kSettles, 0.f, 1.f);
    const float tilt = kTilt * (0.35f + 0.65f * warn) * (1 - level);
    node().SetLocalRotation({tilt * std::sin(rocked_), 0, tilt * std::cos(rocked_ * 1.3f)});
  }

  // How far it has sunk when it starts to rock, and when the hopper's feet reach the deep water;
  // degrees at the most.
  static constexpr float kCalm = 0.3f, kUnder = 1.05f, kTilt = 14;
  // How far short of that the toys on it shrink under, as its top meets the water.
  static constexpr float kToysGoUnder = 0.35f;
  // How far past that it goes on under out of sight, once the hopper has gone in off it.
  static constexpr float kGone = 0.1f;
  // How far it sinks on past its top meeting the water while it settles level.
  static constexpr float kSettles = 0.2f;
  bool landed_ = false, toysUnder_ = false, gone_ = false;
  float top_ = 0, rocked_ = 0;
};

}  // namespace

Node& BuildPlatform(Node& parent, std::string name, bool red) {
  Node& plane = parent.Child(std::move(name)).Tagged(red ? kRedPlane : kYellowPlane);
  Node& rocks = plane.Child("Rocking");
  Node& stone = rocks.Child("Stone");
  stone.Add<MeshRenderer>(models::Pad(red ? models::kRed : models::kYellow));
  Node& holderSpot = stone.Child("StonePrent");
  // On the stone, so that it bounces and sinks with the pad it lies on.
  stone.Child("Floor").Hidden().Add<MeshRenderer>(models::FinishFlag());

  Node& trigger = plane.Child("Trigger").BoxVolume({2.2f, 3, 2.2f});
  trigger.Add<PlaneController_Jump>();
  auto& decorator = trigger.Add<Decorator>();
  decorator.platform = plane;
  decorator.myparent = stone;
  decorator.tr = stone.Add<RotationTweener>(
      Vec3{0, 0, 0}, Vec3{0, 10, 0},
      TweenerOptions{
          .time = 1.4f, .ease = Ease::InOutSine, .loop = Loop::PingPong, .enabled = false});
  decorator.StonePrent = holderSpot;
  auto& rocking = rocks.Add<WobblesBeforeSinking>();
  rocking.platform = plane;
  rocking.decorator = decorator;
  int kind = RandomInt(0, models::kDecorationCount);
  for (const Vec3 spot : kDecorationSpots) {
    Node& decoration = stone.Child("Decoration").At(spot).Hidden();
    // No ladybird: on a yellow pad its red would be taken for the other colour, and on a red one
    // its dark spots for a fruit's seeds.
    const int chosen = kind++ % models::kDecorationCount;
    decoration.Add<MeshRenderer>(models::Decoration(chosen == kLadybird ? 2 : chosen));
    decoration.SetLocalRotation({0, RandomFloat(0, 360), 0});
    decorator.Decorations.push_back(decoration);
  }
  return plane;
}

namespace {

// The flower coin keeps its face to the camera, rocking a little from side to side: spun round,
// it would show its edge half the time, a green stick rather than a flower.
class FacesTheCamera final : public Component {
 private:
  void OnLateUpdate() override {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    rocked_ += DeltaTime();
    node().LookAt(camera->node().Position());
    const float sway = kSway * std::sin(rocked_ * kRocksASecond * 2 * 3.14159265f);
    node().SetLocalOrientation(node().LocalOrientation() *
                               glm::angleAxis(glm::radians(sway), Vec3{0, 1, 0}));
  }

  static constexpr float kSway = 28, kRocksASecond = 0.7f;
  float rocked_ = 0;
};

}  // namespace

Node& BuildCoin(Vec3 at) {
  Node& coin = SceneRoot().Child("Coin").Tagged(kCoinTag).SphereVolume(0.4f);
  coin.SetPosition(at);
  coin.Add<FacesTheCamera>();
  auto& colours = coin.Add<CoinController_Jump>();
  colours.look = coin.Add<MeshRenderer>(models::Coin());
  // A soft shimmer over the coin's own colours: it stays the counter's flower coin.
  colours.colors = {Color::Hex(0xffffff), Color::Hex(0xeaffe6), Color::Hex(0xfff0f4)};
  return coin;
}

void CoinSparkle(Vec3 at) {
  Node& sparkle = SceneRoot().Child("CoinSparkle");
  sparkle.SetPosition(at);
  // Round glints spread out and up round where it was, and fade as they shrink: the coin itself
  // flies up to its counter on the screen.
  constexpr int kGlints = 6;
  for (int i = 0; i < kGlints; ++i) {
    const float angle = glm::radians(360.f / kGlints * static_cast<float>(i) + 15);
    Node& glint = sparkle.Child("Glint").At({0, 0.2f, 0});
    glint.Add<MeshRenderer>(models::Glimmer(i % 2 == 0));
    glint.SetLocalScale(Uniform(1.6f));
    const float rise = i % 2 == 0 ? 2.4f : 1.8f;
    MoveAdd(glint, {1.0f * std::cos(angle), rise, 1.0f * std::sin(angle)},
            {.time = 0.6f, .ease = Ease::OutQuad, .local = true});
    ScaleTo(glint, Uniform(0), {.time = 0.4f, .delay = 0.25f, .ease = Ease::InQuad});
  }
  sparkle.Destroy(0.75f);
}

namespace {

// At the moment the finish is reached: soft white drops of water splash up and out all round the
// finish's pad's rim, clear of the hopper in its middle, before the end's ribbon comes.
void WinBurst(Vec3 at) {
  Node& burst = SceneRoot().Child("WinBurst");
  burst.SetPosition(at);
  constexpr int kDrops = 10;
  constexpr float kRim = 1.35f;
  for (int i = 0; i < kDrops; ++i) {
    const float angle = glm::radians(360.f / kDrops * static_cast<float>(i));
    const Vec3 out{std::cos(angle), 0, std::sin(angle)};
    Node& drop = burst.Child("Glint").At(out * kRim + Vec3{0, 0.1f, 0});
    drop.Add<MeshRenderer>(models::SplashDrop());
    drop.SetLocalScale(Uniform(i % 2 == 0 ? 1.3f : 1.0f));
    const float rise = i % 2 == 0 ? 1.3f : 0.9f;
    MoveAdd(drop, out * 1.1f + Vec3{0, rise, 0},
            {.time = 0.7f, .ease = Ease::OutQuad, .local = true});
    ScaleTo(drop, Uniform(0), {.time = 0.45f, .delay = 0.4f, .ease = Ease::InQuad});
  }
  burst.Destroy(1.f);
}

}  // namespace

Animator& HopperAnimator(Node& hopper) {
  const Vec3 one{1, 1, 1};
  AnimationClip idle{.name = "Idle",
                     .length = 1.2f,
                     .loops = true,
                     .tracks = {{.path = "Model",
                                 .scale = {{0, one}, {0.6f, {1.05f, 0.94f, 1.05f}}, {1.2f, one}}}}};
  AnimationClip hop{.name = "Jump",
                    .length = 0.4f,
                    .tracks = {{.path = "Model",
                                .position = {{0, {}},
                                             {0.2f, {0, 2.1f, 0}, Ease::OutQuad},
                                             {0.4f, {}, Ease::InQuad}},
                                .scale = {{0, {1.15f, 0.8f, 1.15f}},
                                          {0.12f, {0.9f, 1.15f, 0.9f}},
                                          {0.34f, one},
                                          {0.4f, {1.1f, 0.9f, 1.1f}}}}},
                    .events = {ClipEvent::Calls(0.4f, &PlayerController_Jump::OnAnimationEnd)}};
  // A wrong colour tips the hopper off the pad into the pond: up, over the edge and under.
  // Water splashes up where it went under, its ripples spreading, and stays to show where.
  AnimationClip die{.name = "Die",
                    .length = 1.6f,
                    .tracks = {{.path = "Model",
                                .position = {{0, {}},
                                             {0.25f, {0.7f, 0.9f, 0}, Ease::OutQuad},
                                             {0.9f, {1.8f, -2.4f, 0}, Ease::InQuad}},
                                // Leaning over the edge, not face-down: its face stays in
                                // sight until it is under.
                                .rotation = {{0, {}}, {0.9f, {-10, 0, -35}, Ease::InQuad}},
                                .scale = {{0, {1.2f, 0.8f, 1.2f}}, {0.25f, one}}},
                               {.path = "Splash",
                                .scale = {{0.7f, Uniform(0.3f)},
                                          {1.1f, Uniform(1.2f), Ease::OutQuad},
                                          {1.6f, Uniform(1.6f)}},
                                .active = {{0, false}, {0.7f, true}}},
                               // It comes up in the middle of the splash, sad and wet, and
                               // stays there for the end panel.
                               {.path = "InThePond",
                                .position = {{0.9f, {1.7f, -2.2f, 0}},
                                             {1.3f, {1.7f, -1.5f, 0}, Ease::OutBack},
                                             {1.6f, {1.7f, -1.6f, 0}, Ease::InOutSine}},
                                .active = {{0, false}, {0.9f, true}}},
                               // Foam rings it where it goes in and where it comes up, at the
                               // surface.
                               {.path = "Waterline",
                                .position = {{0, {1.7f, -0.72f, 0}}},
                                .scale = {{0.7f, Uniform(0.7f)},
                                          {0.95f, Uniform(0.4f)},
                                          {1.3f, Uniform(1), Ease::OutBack}},
                                .active = {{0, false}, {0.7f, true}}}}};
  // Half in the water, where it fell short of a pad or where its pad went under: it dips where it
  // is, the water splashing up round it, and bobs in the middle of the splash, sad and wet, its
  // head above the water all the while, for the end panel and its picture: a child never sees it
  // go wholly under. The splash and the sad hopper stand at the pond's height, as off a pad's
  // edge.
  constexpr float kUnder = PlayerController_Jump::kInTheWater;
  constexpr float kSurface = -0.72f - kUnder, kSad = -1.6f - kUnder;
  // When the sad one takes the glad one's place, in the splash.
  constexpr float kTurnsSad = 0.15f;
  AnimationClip sink{
      .name = "Sink",
      .length = 3.2f,
      .tracks = {
          {.path = "Model",
           .position = {{0, {}}, {kTurnsSad, {0, -0.15f, 0}, Ease::InQuad}},
           .rotation = {{0, {}}, {kTurnsSad, {-6, 0, 7}, Ease::InQuad}},
           .scale = {{0, {1.15f, 0.85f, 1.15f}}, {kTurnsSad, Uniform(1)}},
           .active = {{0, true}, {kTurnsSad, false}}},
          {.path = "Splash",
           .position = {{0, {0, kSurface, 0}}},
           .scale = {{0.1f, Uniform(0.3f)},
                     {0.5f, Uniform(1.2f), Ease::OutQuad},
                     {1.0f, Uniform(1.6f)}},
           .active = {{0, false}, {0.1f, true}}},
          {.path = "InThePond",
           // Down to its chin and no further, then up a little and bobbing.
           .position = {{kTurnsSad, {0, kSad + 0.1f, 0}},
                        {0.5f, {0, kSad - 0.03f, 0}, Ease::OutQuad},
                        {0.85f, {0, kSad + 0.08f, 0}, Ease::InOutSine},
                        {1.2f, {0, kSad, 0}, Ease::InOutSine},
                        {1.9f, {0, kSad + 0.07f, 0}, Ease::InOutSine},
                        {2.6f, {0, kSad, 0}, Ease::InOutSine},
                        {3.2f, {0, kSad + 0.05f, 0}, Ease::InOutSine}},
           .active = {{0, false}, {kTurnsSad, true}}},
          {.path = "Waterline",
           .position = {{0, {0, kSurface, 0}}},
           .scale = {{0, Uniform(1)}, {0.45f, Uniform(0.4f)}, {0.85f, Uniform(1), Ease::OutBack}},
           .active = {{0, true}}}}};
  // A hop onto the wrong side lands in the open water with a plunge: as it goes in where it is,
  // but the water thrown up twice as wide and high, for a child to see at once where it fell.
  AnimationClip plunge = sink;
  plunge.name = "Plunge";
  for (ClipTrack& track : plunge.tracks) {
    if (track.path == "Splash") {
      track.scale = {{0, Uniform(0.6f)},
                     {0.35f, Uniform(2.6f), Ease::OutBack},
                     {1.0f, Uniform(2.2f), Ease::InOutSine}};
      track.active = {{0, true}};
    } else if (track.path == "Waterline") {
      // Its froth comes back to hug the hopper, as where it goes in off a pad.
      track.scale = {
          {0, Uniform(1.4f)}, {0.45f, Uniform(0.8f)}, {0.85f, Uniform(1), Ease::OutBack}};
    }
  }
  // A crown of drops is thrown up from round where it went in, each falling back out into the
  // pond and gone.
  for (const auto& [clip, from, size] :
       {std::tuple{&die, 0.7f, 1.f}, {&sink, 0.1f, 1.f}, {&plunge, 0.f, 2.f}}) {
    for (int i = 0; i < kSplashDrops; ++i) {
      const float angle = glm::radians(360.f / kSplashDrops * static_cast<float>(i) + 20);
      const Vec3 out{std::cos(angle), 0, std::sin(angle)};
      const float high = (i % 2 == 0 ? 1.f : 0.7f) * size;
      clip->tracks.push_back(
          {.path = "Splash/Drop" + std::to_string(i),
           .position = {{from, out * 0.35f * size + Vec3{0, 0.1f, 0}},
                        {from + 0.25f, out * 0.55f * size + Vec3{0, high, 0}, Ease::OutQuad},
                        {from + 0.5f, out * 0.85f * size, Ease::InQuad}},
           .scale = {{from, Uniform(1)}, {from + 0.42f, Uniform(1)}, {from + 0.55f, Uniform(0)}}});
    }
  }
  return hopper.Add<Animator>(std::vector{idle, hop, die, sink, plunge},
                              std::vector<ClipChange>{{"", "Die", "Die"}, {"Jump", "Idle"}});
}

namespace {

// Turns the hopper's look toward the camera, which stands high behind the path, and tips it back
// a little to look up at it: a child sees its face, all but straight on, while it still leans a
// little the way it hops. In the air it turns a little further toward the pad it hops to, its face
// still three-quarters toward the camera, and back as it lands.
class FacesTheViewer final : public Component {
 public:
  // Degrees from the camera toward the way the hopper faces, on a pad and at the top of a hop.
  float lean = 15, leanInTheAir = 35;
  // Degrees that it tips back, its face turned up toward the camera above.
  float lookUp = 22;

 private:
  // From the first picture, before anything has moved.
  void OnStart() override { Face(); }
  void OnLateUpdate() override { Face(); }
  void Face() {
    const Node* model = node().Parent();
    // How high in its hop it is, from 0 on the pad to 1 at the top.
    const float up = model ? std::clamp(model->LocalPosition().y / kHopHeight, 0.f, 1.f) : 0;
    const float air = std::min(up * 2.5f, 1.f);
    const float reach = Lerp(lean, leanInTheAir, air);
    // Turned side on in the air, it tips back less, so that it never leans back from its way.
    const float tip = Lerp(lookUp, lookUp * 0.3f, air);
    const Camera* camera = Camera::Main();
    const Node* hopper = node().Parent() ? node().Parent()->Parent() : nullptr;
    if (!camera || !hopper) return;
    const Vec3 toCamera = camera->node().Position() - hopper->Position();
    const Vec3 ahead = hopper->Forward();
    const float viewer = glm::degrees(std::atan2(toCamera.x, toCamera.z));
    const float facing = glm::degrees(std::atan2(ahead.x, ahead.z));
    const float apart = std::remainder(facing - viewer, 360.f);
    const float wanted = viewer + std::clamp(apart, -reach, reach);
    // Turned about its own upright first, then tipped back straight toward the camera: tipped
    // about its own side instead, a body turned well away from the camera would lean over
    // sideways, its eyes one above the other.
    const Vec3 upright{0, 1, 0};
    const float toViewer = glm::radians(std::remainder(viewer - facing, 360.f));
    const Vec3 side{std::cos(toViewer), 0, -std::sin(toViewer)};
    const Quat turned =
        glm::angleAxis(glm::radians(std::remainder(wanted - facing, 360.f)), upright);
    node().SetLocalOrientation(glm::angleAxis(glm::radians(-tip), side) * turned);
  }

  // The top of the hop clip's arc.
  static constexpr float kHopHeight = 2.1f;
};

}  // namespace

namespace {

// The hopper that fell in, sad, in the look of the one chosen, its face turned up to the camera.
class InThePond final : public Component {
 private:
  void OnEnable() override {
    const int look =
        std::clamp(CharacterManager_Jump::CurrentCharacterIndex(), 0, models::kHopperCount - 1);
    node().Require<MeshRenderer>().SetMesh(models::SadHopper(look));
    if (const Camera* camera = Camera::Main()) {
      const Vec3 toCamera = camera->node().Position() - node().Position();
      node().SetRotation({-30, glm::degrees(std::atan2(toCamera.x, toCamera.z)), 0});
    }
  }
};

// Once its pad has gone under the water, the hopper stands in the pond up to its arms, worried,
// ripples spreading round it, until it goes under itself.
class WadesOnASunkPad final : public Component {
 public:
  Ref<PlayerController_Jump> hopper;
  Ref<MeshRenderer> look;
  Ref<Node> waterline;

 private:
  void OnLateUpdate() override {
    if (!hopper) return;
    const Vec3 at = node().Parent() ? node().Parent()->Position() : Vec3{};
    const bool playing = hopper->TakeInput && !hopper->isGameOver;
    const bool wading = at.y < kPond && playing;
    // Worried once the pad under it rocks on its way under, and glad again once it has hopped
    // off onto a steady one: never while it hops on in good time.
    const bool worried = playing && (wading || OnAPadGoingUnder());
    if (worried != worried_ && playing && look) {
      worried_ = worried;
      look->SetMesh(worried ? sad_ : glad_);
    }
    auto& rings = node().Require<MeshRenderer>();
    if (rings.IsEnabled() != wading) rings.SetEnabled(wading);
    // Foam hugs it where its body meets the surface, over the water's edge across it.
    Node* foam = waterline.get();
    if (!playing) return;
    if (foam && foam->IsActive() != wading) foam->SetActive(wading);
    if (!wading) return;
    if (foam) foam->SetPosition({at.x, kPond + 0.01f, at.z});
    // Sinking into the water a little more as the pad goes on down: it never stands on it.
    const float sunk = std::min((kPond - at.y) * 3.f, kWadesIn);
    if (look && sunk > sunk_) {
      sunk_ = sunk;
      look->node().SetLocalPosition({0, -sunk_, 0});
    }
    spread_ = std::fmod(spread_ + DeltaTime() * 0.8f, 1.f);
    node().SetPosition({at.x, kPond + 0.03f, at.z});
    node().SetLocalScale(Uniform(0.8f + 0.5f * spread_));
  }

  // Both faces are made once, before the first hop: it turns worried and glad again on many pads.
  void OnStart() override {
    const int chosen =
        std::clamp(CharacterManager_Jump::CurrentCharacterIndex(), 0, models::kHopperCount - 1);
    sad_ = models::SadHopper(chosen);
    glad_ = models::Hopper(chosen);
  }

  // Whether the pad that the hopper stands on rocks on its last stretch down.
  bool OnAPadGoingUnder() const {
    const Node* holder = hopper->parentPlayer.get();
    for (const Node* up = holder ? holder->Parent() : nullptr; up; up = up->Parent()) {
      if (up->name != "Rocking") continue;
      const auto* rocks = up->Get<WobblesBeforeSinking>();
      return rocks && rocks->GoingUnder();
    }
    return false;
  }

  // The pond's surface, which a pad's top passes as it goes under, and how far the hopper sinks
  // in: up to its arms, its head and arms above the water.
  static constexpr float kPond = -0.75f, kWadesIn = 0.8f;
  bool worried_ = false;
  float spread_ = 0, sunk_ = 0;
  std::shared_ptr<const Mesh> sad_, glad_;
};

// The hopper's shadow, right under it: on the pad it stands on or is over, in a deeper shade of
// the pad's colour, and on the water between the pads in a deeper blue; smaller the higher it is.
class ShadowUnder final : public Component {
 public:
  Ref<PlayerController_Jump> hopper;
  Ref<Node> model;

 private:
  void OnLateUpdate() override {
    auto& look = node().Require<MeshRenderer>();
    const bool shown = hopper && model && !hopper->isGameOver && hopper->TakeInput;
    if (look.IsEnabled() != shown) look.SetEnabled(shown);
    if (!shown) return;
    const Vec3 at = hopper->node().Position();
    // The pad under it, of those about where it is on the path.
    const Node* under = nullptr;
    const int from = std::max(hopper->currentPlaneIndex - 1, 0);
    const int to =
        std::min(hopper->currentPlaneIndex + 1, static_cast<int>(hopper->listPlane.size()) - 1);
    for (int i = from; i <= to && !under; ++i) {
      const Ref<Node>& pad = hopper->listPlane[i];
      if (!pad) continue;
      const Vec3 apart = pad->Position() - at;
      if (apart.x * apart.x + apart.z * apart.z < kOnPad * kOnPad) under = pad.get();
    }
    const Color colour = !under                       ? kWater
                         : under->tag == kRedPlane    ? models::kRed
                         : under->tag == kYellowPlane ? models::kYellow
                                                      : models::kLilac;
    if (colour != shade_) {
      shade_ = colour;
      look.SetMesh(models::Shadow(colour));
    }
    const float y = under ? under->Position().y + kPadTop : kOverTheRipples;
    node().SetPosition({at.x, y, at.z});
    const float high = std::clamp(model->LocalPosition().y / 2.1f, 0.f, 1.f);
    node().SetLocalScale(Uniform(1 - 0.45f * high));
  }

  // How far from a pad's middle the shadow lies on it, the pad's top over its middle, and the
  // height over the pale water round the pads.
  static constexpr float kOnPad = 1.05f, kPadTop = 0.02f, kOverTheRipples = -0.62f;
  static constexpr Color kWater = Color::Hex(0x86d3fa);
  Color shade_{};
};

// Hops for joy on the finish once the level is won, laughing, squashing as it lands.
class CheersAtTheEnd final : public Component {
 private:
  void OnUpdate() override {
    const GameManager_Jump* game = GameManager_Jump::Instance();
    const bool won = game && game->successFlag && game->State() == GameState::GameOver;
    if (!won) return;
    if (cheering_ == 0) {
      const int look =
          std::clamp(CharacterManager_Jump::CurrentCharacterIndex(), 0, models::kHopperCount - 1);
      node().Require<MeshRenderer>().SetMesh(models::LaughingHopper(look));
      // The win begins at once, with no wait on the finish before the ribbon.
      const Node* holder = node().Parent();
      WinBurst(holder ? holder->Position() : node().Position());
    }
    cheering_ += DeltaTime();
    constexpr float kHopsASecond = 1.6f;
    const float phase = std::fmod(cheering_ * kHopsASecond, 1.f);
    const float lift = 4 * phase * (1 - phase);
    node().SetLocalPosition({0, 0.9f * lift, 0});
    const float squash = phase < 0.12f ? 1 - (0.12f - phase) * 1.6f : 1;
    node().SetLocalScale({2 - squash, squash, 2 - squash});
  }

  float cheering_ = 0;
};

// Acts as the hopper falls into the pond, at a lost run or a won one's end alike.
class WhenTheHopperFalls : public Component {
 protected:
  virtual void Fell() = 0;
  // Whether the run that has just ended is lost.
  static bool Lost() {
    const GameManager_Jump* game = GameManager_Jump::Instance();
    return !game || !game->successFlag;
  }

 private:
  void OnCreate() override {
    listener_ = PlayerController_Jump::PlayerDied.Add(*this, &WhenTheHopperFalls::Fell);
  }
  void OnDestroy() override { PlayerController_Jump::PlayerDied.Remove(listener_); }

  Event::Listener listener_ = 0;
};

// Worried from the moment a hop goes wrong: the sad face as it tips off into the pond, not a smile.
class WorriedWhenLost final : public WhenTheHopperFalls {
 private:
  void Fell() override {
    if (!Lost()) return;
    const int look =
        std::clamp(CharacterManager_Jump::CurrentCharacterIndex(), 0, models::kHopperCount - 1);
    node().Require<MeshRenderer>().SetMesh(models::SadHopper(look));
  }
};

}  // namespace

PlayerController_Jump& BuildHopper(Scene& scene) {
  Node& holder = scene.Child("PlayerParent");
  Node& hopper =
      holder.Child("Player").Tagged(kPlayerTag).SphereVolume(kHopperRadius, {0, 0.4f, 0});
  hopper.Add<Body>();
  Node& splash = hopper.Child("Splash").At({1.7f, -0.72f, 0}).Hidden();
  splash.Add<MeshRenderer>(models::Splash());
  for (int i = 0; i < kSplashDrops; ++i) {
    Node& drop = splash.Child("Drop" + std::to_string(i));
    drop.SetLocalScale(Uniform(0));
    drop.Add<MeshRenderer>(models::SplashDrop());
  }
  Node& pond = hopper.Child("InThePond").At({1.7f, -1.6f, 0}).Hidden();
  pond.Add<MeshRenderer>(models::SadHopper(0));
  pond.Add<InThePond>();
  Node& waterline = hopper.Child("Waterline").Hidden();
  waterline.Add<MeshRenderer>(models::Waterline());
  Node& model = hopper.Child("Model");
  Node& body = model.Child("Look");
  auto& wading = hopper.Child("Wading").Add<WadesOnASunkPad>();
  wading.node().Add<MeshRenderer>(models::Splash()).SetEnabled(false);
  body.Add<FacesTheViewer>();
  body.Add<CheersAtTheEnd>();
  body.Add<WorriedWhenLost>();
  auto& look = body.Add<MeshRenderer>(models::Hopper(0));
  // What comes only now and then in a level is built now: the coins and their sparkle, and the
  // chosen hopper's sad and laughing faces for the end.
  const int chosen =
      std::clamp(CharacterManager_Jump::CurrentCharacterIndex(), 0, models::kHopperCount - 1);
  hopper.Add<arcade::HeldModels>().meshes = {models::Coin(), models::Glimmer(false),
                                             models::Glimmer(true), models::SadHopper(chosen),
                                             models::LaughingHopper(chosen)};
  auto& player = hopper.Add<PlayerController_Jump>();
  player.anim = HopperAnimator(hopper);
  player.model = look;
  player.parentPlayer = holder;
  wading.hopper = player;
  wading.look = look;
  wading.waterline = waterline;
  auto& shadow = scene.Child("HopperShadow").Add<ShadowUnder>();
  shadow.hopper = player;
  shadow.model = model;
  shadow.node().Add<MeshRenderer>(models::Shadow(models::kLilac));
  hopper.Require<arcade::HeldModels>().meshes.insert(
      hopper.Require<arcade::HeldModels>().meshes.end(),
      {models::Shadow(models::kRed), models::Shadow(models::kYellow),
       models::Shadow(Color::Hex(0x86d3fa))});
  return player;
}

namespace {

// Worried along with the hopper when a run is lost: the body's face turns to a frown.
class FrownsWhenLost final : public WhenTheHopperFalls {
 public:
  std::shared_ptr<const Mesh> worried;

 private:
  void Fell() override {
    if (!Lost() || !worried) return;
    node().Require<MeshRenderer>().SetMesh(worried);
  }
};

// Startled when the hopper falls in: it flutters up a little, as a run that is lost ends, so that
// it hangs clear above the end's card with the hopper.
class FluttersUpWhenLost final : public WhenTheHopperFalls {
 private:
  void Fell() override {
    if (!Lost()) return;
    // Moved within what holds it, so that, kept in the open, it goes on sliding aside as it rises.
    MoveAdd(node(), {0, 0.6f, 0}, {.time = 0.6f, .ease = Ease::InOutSine, .local = true});
  }
};

// A body with two flapping wings, under `parent`. The wings swing about the body's long axis
// (z, the bee's) or its upright one (y, the butterfly's).
Node& Flier(Node& parent, std::shared_ptr<const Mesh> body, std::shared_ptr<const Mesh> wing,
            float beat, bool upright = false) {
  Node& flutter = parent.Child("Flutter");
  flutter.Add<MeshRenderer>(std::move(body));
  for (const auto& [name, side] : {std::pair{"RightWing", 1.f}, {"LeftWing", -1.f}}) {
    Node& made = flutter.Child(name);
    made.SetLocalScale({side, 1, 1});
    // Raised until the beat begins, so that it never lies flat.
    made.SetLocalRotation(upright ? Vec3{0, side * 30, 0} : Vec3{0, 0, side * 12});
    made.Add<MeshRenderer>(wing);
  }
  const auto flap = [beat, upright](float side) {
    const auto swung = [&](float degrees) {
      return upright ? Vec3{0, side * degrees, 0} : Vec3{0, 0, side * degrees};
    };
    // A bee's wings beat low, out to its sides: raised high, they would read as ears from above.
    // A butterfly's beat only part way shut, so that its wings stay turned toward the camera
    // rather than closing to a stick seen edge-on.
    return std::vector<Keyframe<Vec3>>{{0, swung(upright ? 5 : -5)},
                                       {beat / 2, swung(upright ? 34 : 28)},
                                       {beat, swung(upright ? 5 : -5)}};
  };
  AnimationClip flapping{
      .name = "Flap",
      .length = beat,
      .loops = true,
      .tracks = {{.path = "RightWing", .rotation = flap(1)},
                 {.path = "LeftWing", .rotation = flap(-1)},
                 {.position = {{0, {}}, {beat / 2, {0, 0.06f, 0}}, {beat, {}}}}}};
  flutter.Add<Animator>(std::vector{flapping});
  return flutter;
}

// Keeps a flier in open sky or water on the screen: it slides aside, a little at a time, as far as
// it must to stay clear of the hopper (standing, or sad in the pond after a fall), of every pad's
// outline and of the other flier, and whole inside the screen's sides. Each keeps to its own lane,
// its own side of the hopper, so that the two never cross. It sits between the flier's follower and
// the parts that rise or drift, and keeps those, as they stand, clear too.
// How large a piece of the screen shows beside its usual size: its own size and that of what holds
// it, up to the canvas.
float DrawnSize(const Node& node) {
  float size = 1;
  for (const Node* part = &node; part && !part->Get<ScreenCanvas>(); part = part->Parent())
    size *= part->LocalScale().x;
  return size;
}

class KeptInTheOpen final : public Component {
 public:
  Ref<PlayerController_Jump> hopper;
  // Pixels from the flier's middle to its wing tips, with a little room.
  float reach = 50;
  // Once a run is lost it leans this many pixels farther away from the hopper, to its side.
  float asideWhenLost = 0;
  // Its lane: right of the hopper on the screen (1) or left of it (-1).
  float side = 1;

 private:
  struct Oval {
    Vec2 middle, half;
  };

  void OnLateUpdate() override {
    const Camera* camera = Camera::Main();
    const Node* follower = node().Parent();
    if (!camera || !follower || !hopper) return;
    const auto seen = camera->ToScreen();
    const Vec3 base = follower->Position();
    const Vec2 at = seen(base);
    // It slides along the water's plane, at its own height, never down into the pond: right on the
    // screen, and up it, away from the camera.
    const Vec3 up = seen(base + kScreenAhead).y > at.y ? kScreenAhead : Vec3{-kScreenAhead};
    const Vec2 perUnit{seen(base + kScreenRight).x - at.x, seen(base + up).y - at.y};
    if (perUnit.x <= 0 || perUnit.y <= 0) return;
    // Where the flier's own parts stand from this node, its rise and its drift: in the world, and
    // on the screen were it not slid aside.
    Vec3 liftBy{};
    if (const Node* body = node().Descendant("Flutter"))
      liftBy = body->Position() - node().Position();
    const Vec2 lift = seen(base + liftBy) - at;

    std::vector<Oval> blocked;
    Node& frog = hopper->node();
    const Node* pond = frog.Descendant("InThePond");
    const Node* model = frog.Descendant("Model");
    const Node* face = pond && pond->IsActive() ? pond : model;
    if (face) {
      const Vec3 middle = face->Position() + Vec3{0, face == pond ? 0.4f : 0.7f, 0};
      blocked.push_back({seen(middle), Vec2{kHopperReach * perUnit.x, kHopperReach * perUnit.y}});
    }
    for (const Ref<Node>& plane : hopper->listPlane) {
      if (plane) AddPad(*plane, seen, blocked);
    }
    if (Node* first = hopper->firstPlane.get()) AddPad(*first, seen, blocked);
    // The colour buttons, while they show: its wings never lie over them.
    if (const UIManager_Jump* ui = UIManager_Jump::Instance();
        ui && ui->coloredButtons && ui->coloredButtons->IsActive()) {
      for (const char* name : {"RedButton", "YellowButton"}) {
        if (const Node* button = ui->coloredButtons->Descendant(name))
          blocked.push_back({ScreenPixelOf(*button), Vec2{kButtonReach * DrawnSize(*button)}});
      }
    }
    // Once the end's card shows, or begins to grow, it keeps wholly above where the card will
    // stand: never a wing or feeler poking out from behind its edge. Pixels count up the screen.
    float lowest = reach + kMargin;
    if (const UIManager_Jump* ui = UIManager_Jump::Instance();
        ui && ui->endCard && ui->endCard->IsActive()) {
      const float top = ScreenPixelOf(*ui->endCard).y + ui->endCard->image().Size().y / 2;
      lowest = std::max(lowest, top + reach + kMargin);
    }
    // And wholly below the end's ribbon, its full height however far it has grown: never a wing
    // tip peeking from under it.
    float highest = std::numeric_limits<float>::max();
    if (const UIManager_Jump* ui = UIManager_Jump::Instance()) {
      for (const Ref<Node>& ribbon : {ui->LevelFailedLabel, ui->LevelCompletedLabel}) {
        if (!ribbon || !ribbon->IsActive()) continue;
        const float bottom = ScreenPixelOf(*ribbon).y - ribbon->image().Size().y / 2;
        highest = std::min(highest, bottom - reach - kMargin);
      }
    }
    const float faceX = face ? blocked.front().middle.x : at.x;
    for (const KeptInTheOpen* other : FindAll<KeptInTheOpen>()) {
      if (other != this && other->drawn_) {
        blocked.push_back({*other->drawn_, Vec2{other->reach, other->reach}});
      }
    }

    const Vec2 preferred{hopper->isGameOver ? side * asideWhenLost : 0, 0};
    // It glides toward where it would rather be, a little each frame, and then takes the clear
    // spot nearest that: so that, as the pads, the hopper and the camera move, it slips aside
    // only as far as it must and is over none of them at any frame, gliding or not.
    const Vec2 toward = preferred - shift_;
    const float glide = kGlide * DeltaTime();
    const Vec2 aim =
        glm::length(toward) > glide ? shift_ + toward * (glide / glm::length(toward)) : preferred;
    Vec2 wanted = shift_;
    float best = std::numeric_limits<float>::max();
    // Well in its own lane if there is room there; else just on its own side, its wings as near
    // the screen's side as they may go; else anywhere clear.
    struct Tier {
      float lane, margin;
    };
    for (const Tier tier : {Tier{reach / 2, kMargin}, Tier{1, 4},
                            Tier{-std::numeric_limits<float>::max(), kMargin}}) {
      if (best < std::numeric_limits<float>::max()) break;
      for (int ring = 0; ring <= kRings; ++ring) {
        const int around = ring == 0 ? 1 : kAround;
        for (int i = 0; i < around; ++i) {
          const float angle = glm::two_pi<float>() * static_cast<float>(i) / kAround;
          const Vec2 tried = aim + Vec2{std::cos(angle), std::sin(angle)} * (kStep * ring);
          const Vec2 flier = at + tried + lift;
          if (glm::length(tried) > kFarthest || flier.x < reach + tier.margin ||
              flier.x > kScreenSize.x - reach - tier.margin || flier.y < lowest ||
              flier.y > highest || flier.y > kUnderCounters || (flier.x - faceX) * side < tier.lane)
            continue;
          const bool clear = std::ranges::none_of(blocked, [&](const Oval& oval) {
            const Vec2 d = (flier - oval.middle) / (oval.half + reach);
            return glm::dot(d, d) < 1;
          });
          if (!clear) continue;
          const float cost = glm::length(tried - shift_) + 0.25f * glm::length(tried - preferred);
          if (cost < best) {
            best = cost;
            wanted = tried;
          }
        }
        // The nearest ring with room in it will do: farther ones cost more.
        if (best < std::numeric_limits<float>::max()) break;
      }
    }
    shift_ = wanted;
    // When it rises or the hopper falls fast, it is never let past the screen's sides: wings and
    // all, at every moment.
    const Vec2 flier = at + shift_ + lift;
    const float low = reach + 8, high = kScreenSize.x - reach - 8;
    if (flier.x < low) shift_.x += low - flier.x;
    if (flier.x > high) shift_.x -= flier.x - high;
    if (flier.y < low) shift_.y += low - flier.y;
    // Set where the screen shows its body there: a step along the screen's right and up is not
    // the same number of pixels far from the hopper as near it, so the first try is mended from
    // where the body lands.
    const Vec2 wantedAt = at + shift_ + lift;
    Vec3 placed = base + kScreenRight * (shift_.x / perUnit.x) + up * (shift_.y / perUnit.y);
    for (int mend = 0; mend < 5; ++mend) {
      const Vec3 body = placed + liftBy;
      const Vec2 there = seen(body), off = wantedAt - there;
      const Vec2 step{seen(body + kScreenRight).x - there.x, seen(body + up).y - there.y};
      if (step.x < kLeastStep || step.y < kLeastStep) break;
      placed += kScreenRight * std::clamp(off.x / step.x, -kMostMend, kMostMend) +
                up * std::clamp(off.y / step.y, -kMostMend, kMostMend);
    }
    node().SetPosition(placed);
    drawn_ = wantedAt;
  }

  // A pad's outline on the screen, from eight points round its rim, and its side below. The
  // camera looks along x = z, so the rim's widest points on the screen lie between the axes.
  static void AddPad(Node& plane, const Camera::ScreenMapping& seen, std::vector<Oval>& blocked) {
    const Node* stone = plane.Descendant("Stone");
    if (!stone || !stone->IsActive() || stone->LocalScale().x < 0.05f) return;
    const Vec3 middle = stone->Position();
    const float rim = kPadRim * stone->LocalScale().x;
    Vec2 low = seen(middle - Vec3{0, kPadDepth, 0}), high = low;
    for (int i = 0; i < 8; ++i) {
      const float angle = glm::quarter_pi<float>() * static_cast<float>(i);
      const Vec2 point = seen(middle + Vec3{rim * std::cos(angle), 0, rim * std::sin(angle)});
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
    blocked.push_back({(low + high) / 2.f, (high - low) / 2.f});
  }

  static inline const Vec3 kScreenRight = Vec3{1, 0, -1} * 0.7071f,
                           kScreenAhead = Vec3{1, 0, 1} * 0.7071f;
  // World units round the hopper's middle, and a pad's rim and depth.
  static constexpr float kHopperReach = 0.8f, kPadRim = 1.3f, kPadDepth = 0.4f;
  // The search: rings of tries this many pixels apart, so many round each.
  static constexpr float kStep = 8;
  static constexpr int kRings = 32, kAround = 24;
  // The mending of where it is set: pixels a world unit must at least show as, and the most
  // world units it is moved by at a time.
  static constexpr float kLeastStep = 20, kMostMend = 4;
  // Pixels a second it glides back toward where it would rather be.
  static constexpr float kGlide = 420;
  static constexpr float kUnderCounters = 1060;
  // The most pixels it slides aside from where it follows the hopper.
  static constexpr float kFarthest = 360;
  // Pixels round a colour button's middle, at its full size: its round face and a little room.
  static constexpr float kButtonReach = 84;
  // Pixels kept between a flier's wing tips and the screen's sides.
  static constexpr float kMargin = 16;
  Vec2 shift_{};
  // Where on the screen it was last drawn, for the other flier to keep clear of.
  std::optional<Vec2> drawn_;
};

}  // namespace

// Once the hopper has landed, it flies beside it, to the right of it on the screen and a little
// below (the camera looks along x = z): never over the hopper, nor over the pads ahead, which lie
// above it on the screen, and high enough that its wings stay clear of the red button below.
void BuildButterfly(Scene& scene, PlayerController_Jump& hopper, Node& camera) {
  Node& butterfly = scene.Child("Butterfly").At({0.45f, 1.0f, -2.95f});
  butterfly.SetLocalScale({1.5f, 1.5f, 1.5f});
  // It drifts in a slow loop, rocking from side to side, and rises a little as a run is lost,
  // away to the side of the hopper.
  Node& open = butterfly.Child("InSight");
  auto& kept = open.Add<KeptInTheOpen>();
  kept.hopper = hopper;
  kept.reach = 58;
  kept.asideWhenLost = 60;
  Node& rise = open.Child("Rise");
  rise.Add<FluttersUpWhenLost>();
  Node& drift = rise.Child("Drift");
  AnimationClip drifting{.name = "Drift",
                         .length = 2.4f,
                         .loops = true,
                         .tracks = {{.position = {{0, {}},
                                                  {0.6f, {0.12f, 0.16f, 0}, Ease::InOutSine},
                                                  {1.2f, {0, 0.04f, 0.1f}, Ease::InOutSine},
                                                  {1.8f, {-0.12f, 0.18f, 0}, Ease::InOutSine},
                                                  {2.4f, {}, Ease::InOutSine}},
                                     .rotation = {{0, {-25, 0, 6}},
                                                  {1.2f, {-15, 0, -6}, Ease::InOutSine},
                                                  {2.4f, {-25, 0, 6}, Ease::InOutSine}}}}};
  drift.Add<Animator>(std::vector{drifting});
  Flier(drift, models::ButterflyBody(), models::ButterflyWing(), 0.3f, true)
      .Add<FrownsWhenLost>()
      .worried = models::ButterflyBody(true);
  // It looks at the camera, so that a child sees its face and its wings raised either side.
  butterfly.LookAt(camera.Position());
  auto& follow = butterfly.Add<TransformFollower>();
  follow.target = hopper.node();
  follow.Looktarget = camera;
  follow.offsetPosition = {0.45f, 1.0f, -2.95f};
  follow.offsetPositionSpace = Space::World;
}

namespace {

// Startled when the hopper falls: it darts up out of the way, so that the fall shows.
class Startled final : public WhenTheHopperFalls {
 private:
  // Moved within what holds it, so that, kept in the open, it goes on sliding aside as it darts.
  void Fell() override {
    MoveAdd(node(), {0, 1.0f, 0}, {.time = 0.5f, .ease = Ease::OutBack, .local = true});
  }
};

}  // namespace

// From the start it hums beside the hopper, on the side away from the butterfly, never turning:
// to its left on the screen and a little below, so that it hides neither the hopper nor the pads
// ahead, the first after a turn included; at its own height, so that it flies on while a pad sinks.
void BuildBee(Scene& scene, PlayerController_Jump& hopper) {
  Node& bee = scene.Child("Bee");
  bee.SetLocalScale({1.6f, 1.6f, 1.6f});
  Node& inside = bee.Child("InSight");
  auto& open = inside.Add<KeptInTheOpen>();
  open.hopper = hopper;
  open.reach = 50;
  open.side = -1;
  Node& lift = inside.Child("Lift");
  // Turned to the camera and tipped back toward it, high above: its face, not its back, shows.
  lift.SetLocalRotation({-35, 225, 0});
  lift.Add<Startled>();
  Flier(lift, models::BeeBody(), models::BeeWing(), 0.1f).Add<FrownsWhenLost>().worried =
      models::BeeBody(true);
  auto& follow = bee.Add<FollowMYPostionOnly>();
  follow.target = hopper.node();
  follow.always = true;
  follow.flies = true;
  follow.offsetPosition = {-2.6f, 1.0f, 0.6f};
  follow.offsetPositionSpace = Space::World;
  bee.SetPosition(hopper.node().Position() + follow.offsetPosition);
}

namespace {

// A piece of scenery shows only while the whole of it lies on the screen below the counters and
// above the buttons: none is cut by a side of the screen, half hidden behind a counter or set
// against a button as the camera trails the hopper.
class ClearOfTheEdges final : public Component {
 public:
  // How far it reaches out from its middle and up from it, in its own units.
  float reach = 1, height = 0;

 private:
  void OnStart() override { Check(); }
  void OnLateUpdate() override { Check(); }
  void Check() {
    const Camera* camera = Camera::Main();
    auto* look = node().Get<MeshRenderer>();
    if (!camera || !look) return;
    const float scale = node().LocalScale().x;
    const Vec3 at = node().Position();
    const std::vector<Band> words = WordsOnShow();
    bool clear = true;
    constexpr int kRound = 8;
    for (int i = 0; i < kRound && clear; ++i) {
      const float angle = glm::radians(360.f * static_cast<float>(i) / kRound);
      for (const float up : {0.f, height}) {
        const Vec3 point = at + Vec3{std::cos(angle) * reach, up, std::sin(angle) * reach} * scale;
        const Vec2 seen = camera->WorldToScreen(point);
        const bool underScore =
            std::abs(seen.x - kScreenSize.x / 2) < kScoreHalfWidth && seen.y > kUnderScore;
        if (seen.x < kMargin || seen.x > kScreenSize.x - kMargin || seen.y < kAboveButtons ||
            seen.y > kUnderCounters || underScore || std::ranges::any_of(words, [&](Band band) {
              return seen.y > band.low && seen.y < band.high;
            })) {
          clear = false;
          break;
        }
      }
    }
    if (look->IsEnabled() != clear) look->SetEnabled(clear);
  }

  // The stretches of the screen's height, in pixels up from its foot, where the start's title and
  // its rule, or the end's ribbon with the stars under it, are on show: nothing floats behind them.
  struct Band {
    float low, high;
  };
  static std::vector<Band> WordsOnShow() {
    std::vector<Band> bands;
    const UIManager_Jump* ui = UIManager_Jump::Instance();
    if (!ui) return bands;
    const float middle = kScreenSize.y / 2;
    if (ui->title && ui->title->IsActive()) {
      const float y = ui->title->LocalPosition().y + middle;
      bands.push_back({y - kTitleBelow, y + kTitleAbove});
    }
    for (const Ref<Node>& ribbon : {ui->LevelCompletedLabel, ui->LevelFailedLabel}) {
      if (!ribbon || !ribbon->IsActive()) continue;
      const float y = ribbon->LocalPosition().y + middle;
      const float below = ribbon->Descendant("Stars") ? kRibbonBelow + kStarsBelow : kRibbonBelow;
      bands.push_back({y - below, y + kRibbonAbove});
    }
    return bands;
  }
  // Pixels above and below the middles: the title down to its rule and pads, the ribbon with its
  // tails, and the stars and the coins under a won level's ribbon.
  static constexpr float kTitleAbove = 90, kTitleBelow = 150, kRibbonAbove = 100,
                         kRibbonBelow = 100, kStarsBelow = 120;

  // Pixels up from the screen's foot: the bottom of the counters along the top, the box of the
  // hops' count with the bar under it, out to the bar's flag at either end, and a little above
  // the tops of the colour buttons and of Play, Next and Again. Pixels from the screen's sides.
  static constexpr float kMargin = 8, kUnderCounters = 1060, kScoreHalfWidth = 320,
                         kUnderScore = 880, kAboveButtons = 310;
};

// A piece of scenery that the camera has left behind floats on ahead of it, beside the path,
// away from every pad: it comes back into sight from the far side, and the pond never runs bare.
class FloatsAhead final : public Component {
 public:
  // How far along the diagonal the pieces are spread, and how far from it this one may lie, on
  // either side (from 0 for either side at all).
  static constexpr float kSpan = 32;
  float asideFrom = 0, asideTo = 8;
  // How far from every path pad's middle it keeps, and its size, taken back where it floats on
  // ahead if a pad that came up beside it sank it away.
  float clear = kClear, size = 0;
  // Drawn from dice of its own, that leave the game's draws for the path as they were.
  bool ownDice = false;

 private:
  void OnLateUpdate() override {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 at = node().Position();
    const Vec3 eye = camera->node().Position();
    // Along the diagonal that the camera looks down, from the camera.
    const float ahead = (at.x - eye.x + at.z - eye.z) / 2;
    if (ahead > 0 && camera->WorldToScreen(at).y > -kBelowTheScreen) return;
    const float along = (at.x + at.z) / 2 + kSpan;
    for (int tries = 0; tries < 6; ++tries) {
      const float side =
          ownDice          ? OwnDraw(asideFrom, asideTo) * (OwnDraw(0, 1) < 0.5f ? 1.f : -1.f)
          : asideFrom == 0 ? RandomFloat(-asideTo, asideTo)
                           : RandomFloat(asideFrom, asideTo) * (RandomInt(0, 2) == 0 ? 1.f : -1.f);
      const Vec3 to{along + side / 2, at.y, along - side / 2};
      if (ClearOfPads(to, clear) && ApartFromItsKind(to)) {
        node().SetPosition(to);
        if (size > 0) node().SetLocalScale(Uniform(size));
        return;
      }
    }
  }

  static float OwnDraw(float from, float to) {
    static std::minstd_rand dice(2027);
    return std::uniform_real_distribution<float>(from, to)(dice);
  }

  static bool ClearOfPads(Vec3 to, float clear) {
    return !FindNodeWhere([&](Node& pad) {
      if (pad.tag != kRedPlane && pad.tag != kYellowPlane && pad.name != "FirstPanal") return false;
      const Vec3 apart = pad.Position() - to;
      return apart.x * apart.x + apart.z * apart.z < clear * clear;
    });
  }

  // Never on another of its kind: no two leaves lie on one another.
  bool ApartFromItsKind(Vec3 to) const {
    return !FindNodeWhere([&](Node& other) {
      if (&other == &node() || other.name != node().name) return false;
      const Vec3 apart = other.Position() - to;
      return apart.x * apart.x + apart.z * apart.z < kApart * kApart;
    });
  }

  // Pixels under the screen's foot, how far from a pad's middle nothing else floats, and how far
  // apart two of a kind keep.
  static constexpr float kBelowTheScreen = 120, kClear = 3.6f, kApart = 3.4f;
};

// A pad's rim and its width, how far a lily leaf reaches at its own size, and its largest size.
constexpr float kPadRim = 1.3f, kPadWidth = 2.6f, kLeafReach = 0.7f, kLargestLeaf = 1.7f;

}  // namespace

float PondToyClearance(const Node& toy) {
  const auto* ahead = toy.Get<FloatsAhead>();
  return ahead ? ahead->clear : 0;
}

Node& BuildWater(Scene& scene) {
  Node& water = scene.Child("Water").At({0, -0.75f, 0}).Tagged(kWaterTag);
  water.Add<MeshRenderer>(models::Water());
  water.Child("Depth").Tagged(kWaterTag).BoxVolume({400, 4, 400}, {0, -2.25f, 0});
  // A few pale lily leaves floating further off beside the path, and soft glints of light on the
  // water, each floating on ahead once the camera has passed it, so that a handful keep the pond
  // alive all the way. A pad that comes up where one of them floats sinks it away.
  std::vector<Vec3> leaves;
  for (int i = 0; i < 9; ++i) {
    // Apart from those laid already, if a few draws can find such a place.
    Vec3 at{};
    for (int tries = 0; tries < 8; ++tries) {
      const float along = RandomFloat(-6, -6 + FloatsAhead::kSpan);
      const float aside = RandomFloat(4.5f, 8) * (i % 2 == 0 ? 1.f : -1.f);
      at = {along + aside / 2, 0.02f, along - aside / 2};
      if (std::ranges::none_of(leaves, [&](Vec3 leaf) { return glm::length(leaf - at) < 3.4f; }))
        break;
    }
    leaves.push_back(at);
    Node& pad = water.Child("LilyPad").At(at);
    pad.SetLocalRotation({0, RandomFloat(0, 360), 0});
    const float size = RandomFloat(1.3f, kLargestLeaf);
    const float clear = kPadRim + kPadWidth + kLeafReach * size;
    // One laid too near the first pad waits sunk until it floats on ahead.
    pad.SetLocalScale(Uniform(std::hypot(at.x, at.z) < clear ? 0 : size));
    pad.Add<MeshRenderer>(models::LilyPad());
    pad.Add<FlootingObject>().wait = 1.5f;
    pad.Add<ClearOfTheEdges>().reach = 0.7f;
    auto& ahead = pad.Add<FloatsAhead>();
    ahead.asideFrom = 4.5f;
    ahead.asideTo = 8;
    ahead.clear = clear;
    ahead.size = size;
  }
  // A few small things further off in the pond, each a pad's width and more from the path: reeds
  // in clumps, round stones and flowers on leaves, laid along it in turn without the game's dice.
  for (int i = 0; i < 6; ++i) {
    static constexpr const char* kNames[] = {"Reeds", "PondStone", "WaterFlower"};
    const int kind = i % models::kPondToyCount;
    const float size = kind == 0 ? 1.5f : 1.2f;
    const float reach = (kind == 2 ? 0.5f : 0.45f) * size;
    const float along = -2 + FloatsAhead::kSpan * static_cast<float>(i) / 6;
    const float aside = (i % 2 == 0 ? -1.f : 1.f) * (4.8f + 0.7f * static_cast<float>(i % 3));
    Node& toy = water.Child(kNames[kind]).At({along + aside / 2, 0, along - aside / 2});
    toy.SetLocalRotation({0, 60.f * static_cast<float>(i), 0});
    // One laid too near the first pad waits sunk until it floats on ahead.
    const float clear = kPadRim + kPadWidth + reach;
    toy.SetLocalScale(Uniform(std::hypot(along + aside / 2, along - aside / 2) < clear ? 0 : size));
    toy.Add<MeshRenderer>(models::PondToy(kind));
    toy.Add<ClearOfTheEdges>().reach = reach + 0.2f;
    auto& ahead = toy.Add<FloatsAhead>();
    ahead.asideFrom = 4.8f;
    ahead.asideTo = 6.4f;
    ahead.clear = clear;
    ahead.size = size;
    ahead.ownDice = true;
  }
  for (int i = 0; i < 16; ++i) {
    const float along = RandomFloat(-6, -6 + FloatsAhead::kSpan);
    const float aside = RandomFloat(-8, 8);
    // Lying across the screen, as light on water does.
    Node& glint = water.Child("Glint").At({along + aside / 2, 0.01f, along - aside / 2});
    glint.SetLocalRotation({0, 45, 0});
    glint.SetLocalScale(Uniform(RandomFloat(1.f, 1.5f)));
    glint.Add<MeshRenderer>(models::Glint());
    glint.Add<ClearOfTheEdges>().reach = 0.85f;
    glint.Add<FloatsAhead>();
  }
  // The path keeps near the diagonal x = z; the islands keep clear of it.
  for (int i = 0; i < 12; ++i) {
    const float along = RandomFloat(-10, 110);
    const float aside = RandomFloat(34, 50) * (i % 2 == 0 ? 1.f : -1.f);
    const Vec3 at{along + aside / 2, -0.2f, along - aside / 2};
    Node& island = scene.Child("Island").At(at + Vec3{0, -0.75f, 0});
    island.Add<MeshRenderer>(models::Island());
    auto& islandClear = island.Add<ClearOfTheEdges>();
    islandClear.reach = 2.5f;
    islandClear.height = 3.6f;
  }
  return water;
}

}  // namespace jump
