#include "minigames/tunnel/scenes/tunnel_scene.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "kit/kit.h"
#include "minigames/arcade/character_index.h"
#include "minigames/arcade/coin_manager.h"
#include "minigames/arcade/hidden_behind.h"
#include "minigames/arcade/shared_model.h"
#include "minigames/tunnel/audio_manager.h"
#include "minigames/tunnel/board_shop.h"
#include "minigames/tunnel/effects.h"
#include "minigames/tunnel/event_manager.h"
#include "minigames/tunnel/keys.h"
#include "minigames/tunnel/player_controller.h"
#include "minigames/tunnel/scenes/world.h"
#include "minigames/tunnel/score_manager.h"
#include "minigames/tunnel/tunnel_manager.h"
#include "shell/scenes/fixtures.h"
#include "shell/sound/music_bank.h"

namespace tunnel {
namespace {

using kit::Hue;

constexpr const char* kGemPicture = "minigames/tunnel/gem";
constexpr Color kSky = Color::Hex(0xffe9f4);
constexpr const char* kTapSteering = "minigames/tunnel/steer_tap";
constexpr const char* kHoldSteering = "minigames/tunnel/steer_hold";

AudioManager& Sounds(Scene& scene) {
  Node& sound = scene.Child("Sound");
  auto& bank = sound.Add<shell::MusicBank>();
  bank.music = bank.AddSource("minigames/tunnel/music");
  sound.Child("Movement").Add<AudioSource>(Clip("minigames/tunnel/turn"));
  sound.Child("Impact").Add<AudioSource>(Clip("minigames/tunnel/impact"));
  sound.Child("General").Add<AudioSource>();
  return sound.Add<AudioManager>();
}

// A crash throws the rider up and back, spinning, before it lands on its board again.
AnimationClip Knocked(AnimationClip clip) {
  clip.tracks.front().rotation = {{0, {}},
                                  {0.3f, {-40, 0, 25}, Ease::OutQuad},
                                  {0.6f, {-20, 0, -15}, Ease::InOutSine},
                                  {0.9f, {}, Ease::InOutSine}};
  return clip;
}

// The rider breathes while it waits, crouches and bobs while it runs, is knocked flat by a crash
// and sags when its energy runs out. Its turns are the tweens' and the flight's, not the clips'.
Animator& RiderAnimator(Node& rider) {
  const Vec3 rest{0, -0.4f, 0};
  const auto pose = [&](float y, Vec3 scale) { return std::pair{rest + Vec3{0, y, 0}, scale}; };
  const auto clip = [](std::string name, float length, bool loops,
                       std::initializer_list<std::pair<float, std::pair<Vec3, Vec3>>> keys) {
    ClipTrack track;
    for (const auto& [time, at] : keys) {
      track.position.push_back({time, at.first, Ease::InOutSine});
      track.scale.push_back({time, at.second, Ease::InOutSine});
    }
    return AnimationClip{
        .name = std::move(name), .length = length, .loops = loops, .tracks = {track}};
  };
  const Vec3 one{1, 1, 1};
  return rider.Add<Animator>(
      std::vector{clip("Idle", 1.4f, true,
                       {{0, pose(0, one)},
                        {0.7f, pose(0.02f, {0.96f, 1.06f, 0.96f})},
                        {1.4f, pose(0, one)}}),
                  clip("Running", 0.5f, true,
                       {{0, pose(-0.04f, {1.05f, 0.9f, 1.05f})},
                        {0.25f, pose(0.02f, {1.02f, 0.95f, 1.02f})},
                        {0.5f, pose(-0.04f, {1.05f, 0.9f, 1.05f})}}),
                  Knocked(clip("Crash", 0.9f, false,
                               {{0, pose(0, {1.25f, 0.7f, 1.25f})},
                                {0.3f, pose(0.5f, {0.9f, 1.1f, 0.9f})},
                                {0.9f, pose(0, one)}})),
                  clip("Tired", 0.8f, false,
                       {{0, pose(0, one)}, {0.8f, pose(-0.12f, {1.1f, 0.78f, 1.1f})}})},
      std::vector<ClipChange>{{"Idle", "Running", "Start", true},
                              {"Running", "Tired", "Out Of Energy", true},
                              {"Running", "Crash", "Start", false},
                              {"Tired", "Running", "Revive", true},
                              {"Tired", "Idle", "Out Of Energy", false},
                              {"Crash", "Running", "Start", true},
                              {"Crash", "Idle"}});
}

// The board turns round with the rider, so that he stands on it the right way round whichever
// way he faces: its jets go behind him.
class TurnsWithTheRider final : public Component {
 public:
  Ref<Node> rider;

 private:
  // From the first frame, which is drawn before any update.
  void OnStart() override { OnLateUpdate(); }
  void OnLateUpdate() override {
    if (rider) node().SetLocalRotation({0, rider->LocalRotation().y, 0});
  }
};

// While the rider is dazed by a crash, the stars over his helmet go round and bob.
class DazedStars final : public Component {
 public:
  Ref<PlayerController> rider;
  Ref<Node> stars;

 private:
  void OnLateUpdate() override {
    if (!rider || !stars) return;
    stars->SetActive(rider->dazed);
    if (!rider->dazed) return;
    turned_ += DeltaTime() * 300;
    stars->SetLocalRotation({0, turned_, 0});
    stars->SetLocalPosition({0, 1.8f + 0.05f * std::sin(glm::radians(turned_ * 2)), 0});
  }

  float turned_ = 0;
};

// Dazed by a crash, the rider is knocked over: once the knock has thrown him up and down again,
// he and his board tip over on their side and come to rest on the tube's floor. No longer dazed,
// he hops back up onto his board: a short spring up off the floor with a spin, righting himself
// on the way, never an upright cut.
class TipsOverWhenDazed final : public Component {
 public:
  Ref<PlayerController> rider;
  Vec3 restAt;
  static constexpr float kHopTime = 0.4f;

 private:
  void OnLateUpdate() override {
    const bool dazed = rider && rider->dazed;
    float lift = 0, spin = 0;
    if (rider && rider->setBack != setBack_) {
      setBack_ = rider->setBack;
      since_ = tipped_ = 0, hop_ = -1;
    } else if (dazed) {
      since_ += DeltaTime();
      tipped_ = Eased(Ease::OutBounce, Clamp01((since_ - kAfterTheKnock) / 0.45f));
      hop_ = -1;
    } else {
      since_ = 0;
      if (hop_ < 0 && tipped_ > 0) hop_ = 0, tippedFrom_ = tipped_;
      if (hop_ >= 0) {
        hop_ = std::min(hop_ + DeltaTime() / kHopTime, 1.f);
        tipped_ = tippedFrom_ * (1 - Eased(Ease::OutQuad, hop_));
        lift = kHop * std::sin(glm::pi<float>() * hop_);
        spin = 360 * Eased(Ease::InOutSine, hop_);
        if (hop_ >= 1) hop_ = -1, tipped_ = 0, spin = 0;
      }
    }
    node().SetLocalPosition(restAt + Vec3{0.25f, -0.3f, 0} * tipped_ + Vec3{0, lift, 0});
    node().SetLocalRotation({0, spin, -72 * tipped_});
  }

  static constexpr float kAfterTheKnock = 0.75f, kHop = 0.7f;
  float since_ = 0, tipped_ = 0, tippedFrom_ = 0;
  int setBack_ = 0;
  // How far through the hop back up he is, or below 0 when he is not hopping.
  float hop_ = -1;
};

// At a crash the camera pulls back and rises over the rider, gently eased, so that he is seen
// whole tumbling in the tube, its rings round him and on ahead, up where the crash panel will
// come; once the panel goes (or the ride goes on) it eases back behind him under the flash.
class CrashView final : public Component {
 public:
  Ref<PlayerController> rider;
  Ref<CanvasGroup> over;
  Vec3 restAt, crashAt;
  Quat restTurn, crashTurn;

  void Crashed() { crashed_ = true, panelSeen_ = false, since_ = 0; }

 private:
  void OnLateUpdate() override {
    if (crashed_ && over && over->takesPointer) panelSeen_ = true;
    if (crashed_ && ((panelSeen_ && over && !over->takesPointer) || (rider && rider->acceptInput)))
      crashed_ = false;
    // The knock is seen close behind him first; then the pull-back takes its time, settled well
    // before the panel comes, and the way back is quicker, so that the rider is down in his place
    // before the menu's buttons show over him.
    since_ += DeltaTime();
    const bool rising = crashed_ && since_ >= kClose;
    shown_ = rising ? std::min(shown_ + DeltaTime() / kRise, 1.f)
                    : std::max(shown_ - DeltaTime() / kFall, 0.f);
    // Set back on his board under the veil, he is seen from his place behind at once.
    if (rider && rider->setBack != setBack_)
      setBack_ = rider->setBack, crashed_ = false, shown_ = 0;
    // The ad box comes up with the card: by then he stands wholly above it, however the rise went.
    if (crashed_ && over && over->alpha > 0) shown_ = 1;
    // Eased in and out with no jolt at either end.
    const float t = shown_;
    const float eased = t * t * t * (t * (6 * t - 15) + 10);
    node().SetLocalPosition(restAt + (crashAt - restAt) * eased);
    node().SetLocalOrientation(glm::slerp(restTurn, crashTurn, eased));
  }

  static constexpr float kClose = 0.1f, kRise = 0.48f, kFall = 0.3f;
  bool crashed_ = false, panelSeen_ = false;
  float shown_ = 0, since_ = 0;
  int setBack_ = 0;
};

// The rider flies along the axis; what it carries rides on the wall below it, and the camera
// follows behind, turning with it, so that the tube seems to turn round the rider.
bool Rideable(int board);

// Where a healed germ's burst floats to as it rides along with the rider, in his own place: up
// and a little ahead, as far up as it can go while its whole ring of drops, at its full size,
// stays below the bar across the top of the screen.
Vec3 HealedRise(const Node& rider, const Node& burst) {
  constexpr float kMost = 3.2f, kStep = 0.1f, kAhead = 1.2f, kReach = 1.15f;
  constexpr float kBarFoot = kScreenSize.y - 290;
  const Camera* camera = Camera::Main();
  float rise = kMost;
  const auto below = [&] {
    const Vec3 top = burst.Position() + rider.Up() * rise + rider.Forward() * kAhead +
                     camera->node().Up() * kReach;
    return camera->WorldToScreen(BentByTheShader(top)).y < kBarFoot;
  };
  if (camera) {
    while (rise > 0 && !below()) rise -= kStep;
  }
  return burst.LocalPosition() + Vec3{0, std::max(rise, 0.f), kAhead};
}

// Where the ride's camera rests in the rider's units, behind and above him; the wall that he and
// his board stand on, below him, is drawn at this scale.
const glm::vec3 kRideEye{0, 0.1f, -4.4f};
constexpr float kWallScale = 0.8f;
const Vec3 kBoardAt{0, -0.45f, 0}, kCharacterAt{0, -0.4f, 0};

// Where the ride's camera lies, as far as `reach` each way, in the units of a toy at `at` on the
// wall: the board and the character keep copies without what they hide of themselves from there.
Box3 RideEyes(Vec3 at, Vec3 reach) {
  const glm::vec3 eye = (kRideEye - glm::vec3(0, -kWallReach, 0)) / kWallScale - glm::vec3(at);
  return {Vec3(eye - glm::vec3(reach)), Vec3(eye + glm::vec3(reach))};
}

// Every board's, in the shop as on the wall, so that each look is built once.
Box3 BoardEyes() { return RideEyes(kBoardAt, Uniform(0.05f)); }

PlayerController& Rider(Scene& scene) {
  Node& rider = scene.Child("Rider").At({0, 0, 6});
  rider.Add<Body>().kinematic = true;
  Node& wall = rider.Child("OnTheWall").At({0, -kWallReach, 0});
  wall.SetLocalScale(Uniform(kWallScale));
  Node& sensor = wall.Child("Sensor").SphereVolume(0.4f);
  sensor.name = "Sensor";
  auto& controller = rider.Add<PlayerController>();
  controller.threatLayer = LayerMask::Only({kThreatLayer});
  controller.Speeds = {12};
  controller.idelSpeed = 4;
  for (int i = 0; i < BoardCount(); ++i) {
    Node& board = Board(wall, i, BoardEyes()).At(kBoardAt);
    FlickeringFlames(board);
    if (i > 0) board.Hidden();
    controller.HoverBoard.emplace_back(board);
    controller.RotationSpeeds.push_back(8 + 2.f * static_cast<float>(i));
  }
  controller.rideable = Rideable;
  controller.ActiveHoverBoard = controller.HoverBoard[0];
  controller.rotationSpeed = controller.RotationSpeeds[0];
  // His box is wide enough for all his bobbing while he runs.
  Node& character = RiderToy(wall, RideEyes(kCharacterAt, {0.05f, 0.5f, 0.45f})).At(kCharacterAt);
  for (const Ref<Node>& board : controller.HoverBoard)
    board->Add<TurnsWithTheRider>().rider = character;
  character.SetLocalRotation({0, 180, 0});
  controller.Character = character;
  controller.Ani = RiderAnimator(character);
  auto& dazed = character.Add<DazedStars>();
  dazed.rider = controller;
  dazed.stars = DizzyStars(character);
  auto& tips = wall.Add<TipsOverWhenDazed>();
  tips.rider = controller;
  tips.restAt = wall.LocalPosition();

  auto& gun = rider.Add<PlayerShooting>();
  gun.playerController = controller;
  gun.maxBullets = 10;
  // In the middle of his lane, where a germ he can heal comes: the drop is drawn leaving the
  // sprayer's nozzle in his right mitt and flying in to it (OutOfTheNozzle), so that it is seen
  // to go at the germ.
  gun.bulletSpawnPoint = wall.Child("Muzzle").At({0, 0.4f, 0.45f});
  // A healed germ rides along with him and floats away up the screen, a little ahead, clear of
  // his helmet, shrinking away as it goes; left where it was healed, he would ride into it.
  // The tip of the sprayer's nozzle on the rider himself, where each drop is first seen.
  Node& sprayer = *character.Descendant("Sprayer");
  gun.sprayer = sprayer;
  Node& nozzle = sprayer.Child("Nozzle").At({0.6f, 0.955f, 0.307f});
  gun.bulletPrefab = [flier = Ref(rider), tip = Ref(nozzle)](Node& parent) -> Node& {
    Node& bullet = BulletToy(parent, tip ? &*tip : nullptr);
    bullet.Require<Bullet>().hitBurst = [flier](Vec3 at) {
      Node& healed = SplashBurst(at);
      if (!flier) return;
      healed.SetParent(*flier);
      MoveTo(healed, HealedRise(*flier, healed),
             {.time = 0.6f, .ease = Ease::OutQuad, .local = true});
    };
    return bullet;
  };
  // Out of the sprayer's tip, riding along with him.
  gun.dryPuff = [flier = Ref(rider), tip = Ref(nozzle)](Vec3 at) {
    Node& puff = DryPuff(tip ? tip->Position() : at);
    if (flier) puff.SetParent(*flier);
  };
  // Over the rider's head and on the camera's side of him, riding along with him: the gem is
  // caught just ahead of him, where his back would hide a sparkle.
  const auto overHisHead = [flier = Ref(rider)](Vec3 at, Node& (*burst)(Vec3)) {
    const glm::vec2 out{at.x, at.y};
    const float reach = glm::length(out);
    const glm::vec2 in = reach > 0 ? -out / reach : glm::vec2{0, 1};
    Node& sparkle = burst(at + Vec3{in.x * 1.4f, in.y * 1.4f, -1.2f});
    if (flier) sparkle.SetParent(*flier);
  };
  controller.gemBurst = [overHisHead](Vec3 at) { overHisHead(at, GemBurst); };
  controller.pickupBurst = [overHisHead](Vec3 at, std::string_view tag) {
    overHisHead(at, tag == kEnergyTag ? EnergyBurst : RefillBurst);
  };
  HoldShotsAndBursts(rider);
  controller.playerShooting = gun;

  // The rings left behind move ahead; the camera looking down over a crash would see the sky
  // where they were. A cream wall rides with the rider behind him, just outside the rings' inner
  // face, so that it shows only where no ring is; it is laid in panels, every other one a pale
  // peach, as the rings' cream is, so that it is never a plain sheet under the crash.
  constexpr float kBehind = 6, kWallOutside = kTubeRadius + 0.08f;
  constexpr int kBehindPanels = 12;
  std::vector<ModelPart> behind;
  for (int panel = 0; panel < kBehindPanels; ++panel) {
    const float from = 360.f * static_cast<float>(panel) / kBehindPanels;
    behind.push_back({.shape = ModelPart::Shape::Tube,
                      .size = {2 * kWallOutside + 0.4f, 2 * kWallOutside + 0.4f, kBehind},
                      .color = Color::Hex(panel % 2 == 0 ? 0xfff3dc : 0xfbdcc4),
                      .hole = kWallOutside / (kWallOutside + 0.2f),
                      .fromDegrees = from,
                      .toDegrees = from + 360.f / kBehindPanels,
                      .farEnd = false,
                      .arcEnds = false});
  }
  rider.Child("WallBehind")
      .At({0, 0, -kBehind / 2 - 0.3f})
      .Add<MeshRenderer>(arcade::SharedModel(behind));
  // High and close behind, so that the ring just left behind, which moves ahead, is out of sight.
  Node& eye = rider.Child("MainCamera").Tagged("MainCamera");
  auto& crashView = eye.Add<CrashView>();
  crashView.rider = controller;
  // Over the crash: higher and a little further back than on the ride, tipped down past him, so
  // that he shows whole and dazed up in the room the card will take, well above where the ad box
  // comes: the card pops in over him rather than the box hiding him in a frame. The tube's rings
  // still go round him and on ahead to the top of the screen.
  crashView.crashAt = {0, 1.5f, -6.1f};
  eye.At(crashView.crashAt).LookAt(rider.Position() + Vec3(0.2f, -5.1f, 1.8f));
  crashView.crashTurn = eye.LocalOrientation();
  // Tipped down enough that the board's jets show above the meters at the screen's foot. Always
  // a little above the axis, so that the rings nearer the camera show lower on the screen.
  crashView.restAt = kRideEye;
  eye.At(crashView.restAt).LookAt(rider.Position() + Vec3(0, -4.45f, 14));
  crashView.restTurn = eye.LocalOrientation();
  controller.crashBurst = [view = Ref(crashView)](Vec3 at) {
    CrashBurst(at);
    if (view) view->Crashed();
  };
  auto& camera = eye.Add<Camera>();
  camera.projection = Projection::Perspective;
  camera.fieldOfView = 62;
  camera.farPlane = 110;
  camera.clearColor = kSky;
  camera.fog = {.on = true, .color = kSky, .start = 38, .end = 92};
  camera.lightDirection = {0.3f, -0.6f, 1};
  camera.ambient = 0.9f;
  auto& bend = eye.Add<BendScript>();
  bend.bendPoint = rider;
  bend.horizonOffset = 10;
  bend.bendAmount_X = 0.6f;
  bend.bendAmount_Y = 0.4f;
  bend.spread = 1;
  return controller;
}

struct BoardOffer {
  const char* name;
  int price;
};
// Their names, upper-cased, are their stored keys: apart from every other stored key.
constexpr std::array<BoardOffer, 4> kOffers{
    BoardOffer{"Zoomer Board", 0}, BoardOffer{"Comet Board", 10}, BoardOffer{"Rocket Board", 25},
    BoardOffer{"Starlight Board", 50}};
bool Bought(int offer) {
  std::string key = kOffers.at(offer).name;
  for (char& letter : key)
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return settings::GetInt(key) == 1;
}

bool Rideable(int board) { return kOffers.at(board).price == 0 || Bought(board); }

// A swipe shown by a hand: it comes in pressed on the stand, drags sideways along the row of
// boards, lifts away and fades, then starts again; never a tap on the spot. It drags the way that
// brings another board in (`way`, 1 to the right), with an arrow running on ahead of it.
class SwipeStroke final : public Component {
 public:
  Vec3 at;
  float way = 1;
  Ref<Node> arrow;

 private:
  void OnUpdate() override {
    constexpr float kIn = 0.25f, kDrag = 0.9f, kOut = 0.3f, kRest = 0.35f;
    seconds_ = std::fmod(seconds_ + DeltaTime(), kIn + kDrag + kOut + kRest);
    const float dragged = Clamp01((seconds_ - kIn) / kDrag);
    const float eased = dragged * dragged * (3 - 2 * dragged);
    const Vec3 from = at - Vec3(150 * way, 0, 0), to = at;
    node().SetLocalPosition(from + (to - from) * eased);
    if (arrow) arrow->At(200 * way, -30).Turned(way > 0 ? 0.f : 180.f);
    float shown = Clamp01(seconds_ / kIn);
    if (seconds_ > kIn + kDrag) shown = 1 - Clamp01((seconds_ - kIn - kDrag) / kOut);
    node().Require<CanvasGroup>().alpha = shown;
    // Pressed down while it drags, lifted as it comes and goes.
    const float pressed = seconds_ >= kIn && seconds_ <= kIn + kDrag ? 0.92f : 1.f;
    node().SetLocalScale(Vec3(0.55f * pressed, 0.55f * pressed, 1));
  }

  float seconds_ = 0;
};

// The hand that shows how to swipe, until the child has turned the row and another board has
// come to the middle, or once a board has been bought: from then on the child knows the shop. It
// swipes towards the side a board would come in from, from wherever the row stands.
class UntilTheRowIsTurned final : public Component {
 public:
  Ref<Node> hand;
  Ref<CharacterScroller> row;
  Ref<SwipeStroke> stroke;

 private:
  void OnLateUpdate() override {
    bool bought = false;
    for (int i = 0; i < static_cast<int>(kOffers.size()); ++i)
      bought = bought || (kOffers[i].price > 0 && Bought(i));
    if (row && row->currentCharacter) {
      if (!first_) first_ = row->currentCharacter;
      // Gone as soon as the row moves under the child's finger: it has done its work.
      const bool moved = first_ && std::abs(first_->Position().x - row->centerPoint.x) >
                                       0.15f * row->characterSpace;
      turned_ = turned_ || row->currentCharacter != first_ || moved;
      // A drag to the right brings in the board after the middle one, to the left the one before.
      const auto& boards = row->listCharacter;
      const auto middle = std::ranges::find(boards, row->currentCharacter) - boards.begin();
      if (stroke) stroke->way = middle + 1 < std::ssize(boards) ? 1.f : -1.f;
    }
    if (hand) hand->SetActive(!bought && !turned_);
  }

  Ref<Node> first_;
  bool turned_ = false;
};

// Each board's picture, as the shop and the menu show it.
std::string BoardPicture(int board) {
  return board == 0 ? "minigames/tunnel/board" : "minigames/tunnel/board" + std::to_string(board);
}

// The next board to buy, and what it costs, in pictures: a gem with how many of its price the
// child has, a bar filling towards the board, an arrow and the board in its colours. Once the gems
// are there the board glows and beats, its padlock springs open and bounces, and the menu's Boards
// button beats too, each time the menu shows so: the board can be bought now. Once every board is
// bought there is nothing to tell.
class NextBoard final : public Component {
 public:
  Ref<Node> row, glow;
  Ref<Image> board, padlock;
  Ref<Text> price, have;
  Ref<Slider> progress;
  Ref<ScaleTweener> beat, lockBeat, buttonBeat;
  float boardScale = 1, lockScale = 1, buttonScale = 1;

 private:
  void OnLateUpdate() override {
    int next = -1;
    for (int i = 0; i < static_cast<int>(kOffers.size()) && next < 0; ++i)
      if (kOffers[i].price > 0 && !Bought(i)) next = i;
    if (row) row->SetActive(next >= 0);
    if (next < 0) {
      Beat(buttonBeat, false, buttonScale);
      return;
    }
    const int cost = kOffers[next].price;
    const auto* wallet = arcade::CoinManager::Instance();
    const int gems = std::clamp(wallet ? wallet->Coins() : 0, 0, cost);
    if (price) Show(*price, std::to_string(cost));
    if (have) Show(*have, std::to_string(gems) + "/");
    if (progress && progress->Value() != static_cast<float>(gems) / static_cast<float>(cost))
      progress->SetValue(static_cast<float>(gems) / static_cast<float>(cost));
    const bool affordable = gems >= cost;
    if (padlock) padlock->picture = affordable ? "minigames/tunnel/lock_open" : "kit/lock";
    if (glow) glow->SetActive(affordable);
    Beat(lockBeat, affordable, lockScale);
    Beat(buttonBeat, affordable, buttonScale);
    if (!board) return;
    // Still to buy, so drawn as the shop draws a locked board: washed pale, under its padlock.
    const std::string locked = BoardPicture(next) + "_locked";
    if (board->picture.Name() != locked) board->picture = locked;
    Beat(beat, affordable, boardScale);
  }

  static void Show(Text& text, std::string words) {
    if (text.text != words) text.text = std::move(words);
  }
  // A beat runs while it is wanted; stopped, its node rests at its own size.
  static void Beat(const Ref<ScaleTweener>& tween, bool on, float rest) {
    if (!tween || tween->IsEnabled() == on) return;
    tween->SetEnabled(on);
    if (!on) tween->node().Scaled(rest);
  }
};

// A gem with how many of the price the child has and the price, a bar under them filling towards
// the board, an arrow and the board it buys, under `parent`, `scale` times the size of the
// menu's row.
Node& GemsForBoard(Node& parent, std::string name, float scale) {
  Node& story = parent.Child(std::move(name));
  Node& row = story.Child("Row");
  row.Sprite("PriceGem", kGemPicture).At(-186 * scale, 14 * scale).Scaled(0.85f * scale);
  // The price first, so that the row's figures read as the price; what the child has stands
  // before it: "4/10".
  Node& price = kit::Figures(row, "10", 46 * scale, kit::kInk, Align::Left).At(-76 * scale, 16);
  Node& have = kit::Figures(row, "0/", 46 * scale, kit::OutlineOf(Hue::Purple), Align::Right)
                   .At(-76 * scale, 16);
  have.name = "Have";
  Slider& progress = kit::SliderBar(row, "Progress", 1, Hue::Purple, 330);
  progress.node().At(-98 * scale, -32 * scale).Scaled(0.62f * scale);
  row.Sprite("Arrow", "minigames/tunnel/arrow").At(30 * scale, -8 * scale).Scaled(0.45f * scale);
  // A gold light behind the board, lit once the board can be bought.
  Node& glow = kit::Glow(row, 100 * scale).At(150 * scale, 4);
  glow.Descendant("Light")->Require<Image>().color = Color::Hex(0xffc62e);
  Node& board = row.Sprite("Board", "minigames/tunnel/board1_locked")
                    .At(150 * scale, 4)
                    .Scaled(0.95f * scale);
  // Locked until the gems are paid, as the shop shows it.
  Node& padlock = row.Sprite("Padlock", "kit/lock")
                      .At(196 * scale, 26 * scale)
                      .Scaled(0.42f * scale)
                      .Turned(-8);
  auto& next = story.Add<NextBoard>();
  next.row = row;
  next.glow = glow;
  next.board = board.Get<Image>();
  next.boardScale = 0.95f * scale;
  next.beat = kit::Pulse(board, 1.1f, 0.25f);
  next.beat->SetEnabled(false);
  next.padlock = padlock.Get<Image>();
  next.lockScale = 0.42f * scale;
  next.lockBeat = kit::Pulse(padlock, 1.25f, 0.25f);
  next.lockBeat->SetEnabled(false);
  next.price = kit::TextOf(price);
  next.have = kit::TextOf(have);
  next.progress = progress;
  return story;
}

// The hints show as the menu goes: never both at once. And only while the rider faces ahead down
// the tube, not while he is still turning round from the menu or through a turn: a hint fades in
// once he has ridden straight on for a moment. A child who steers at once, knowing the way, is
// shown no hint that would flash up and go again; one who waits is shown it until it is done.
class ShownAsTheMenuGoes final : public Component {
 public:
  Ref<CanvasGroup> menu;
  Ref<PlayerController> rider;

 private:
  void OnLateUpdate() override {
    const float shown = menu ? 1 - Clamp01(menu->alpha * 4) : 1.f;
    straight_ = FacesAhead() ? straight_ + DeltaTime() : 0.f;
    const float ahead = Clamp01((straight_ - kStraightFor) / 0.15f);
    node().Require<CanvasGroup>().alpha = shown * ahead;
  }

  static constexpr float kStraightFor = 0.3f;

  bool FacesAhead() const {
    if (!rider) return true;
    const Quat wanted(glm::radians(glm::vec3(rider->wantedRotation)));
    const bool through = std::abs(glm::dot(rider->node().Orientation(), wanted)) > 0.9995f;
    const float yaw =
        rider->Character ? std::fmod(std::abs(rider->Character->LocalRotation().y), 360.f) : 0.f;
    return through && std::min(yaw, 360 - yaw) < 8;
  }

  float straight_ = 0;
};

// The run's purple bar across the top carries the run's counters: it comes and goes with them,
// so that it never stands empty nor leaves them fading without it, and it is away while the
// shop or the gem panel is up.
class TopBar final : public Component {
 public:
  Ref<CanvasGroup> run, over;
  std::vector<Ref<Node>> panels;

 private:
  void OnLateUpdate() override {
    const bool panelUp = std::ranges::any_of(
        panels, [](const Ref<Node>& panel) { return panel && panel->IsActive(); });
    // Once the banner has gone it goes with the run's counters, as the crash card comes: the card
    // stands alone on the tube, with no bar sticking out at its sides nor left bare above it.
    const bool crashed = over && over->alpha > 0;
    const float shown = run ? run->alpha : 0.f;
    node().Require<CanvasGroup>().alpha = panelUp   ? 0.f
                                          : crashed ? std::min(shown, 1 - over->alpha)
                                                    : shown;
  }
};

Node& Group(Node& canvas, std::string name) {
  Node& group = canvas.Child(std::move(name));
  group.Add<CanvasGroup>(0.f).takesPointer = false;
  return group;
}

// A cream pill under what must be read over the moving tube, so that no germ or stripe behind it
// hides a figure.
Node& Pill(Node& parent, Vec2 size, Vec2 at) {
  return kit::Stretch(parent.Sprite("Pill", "minigames/tunnel/pill").image(), size, {40, 36})
      .node()
      .At(at);
}

// Over the tube it lies on a pill; on a panel the panel is its ground.
Node& GemCounter(Node& parent, arcade::CoinManager& wallet, bool onPill = false) {
  Node& counter = parent.Child("Gems");
  if (onPill) Pill(counter, {190, 76}, {20, 0});
  counter.Sprite("Icon", kGemPicture).At(-40, 0);
  const Color ink = kit::kInk;
  Node& figures = kit::Figures(counter, "0", 52, ink, Align::Left).At(0, 2);
  wallet.CoinText.emplace_back(kit::TextOf(figures));
  return counter;
}

// The tray grows out from behind the gear to its left, and back in: evenly, so that its round
// buttons stay round.
Animator& DrawerAnimator(Node& drawer) {
  const Vec3 folded{0.2f, 0.2f, 1};
  const Vec3 open{1, 1, 1};
  const auto fold = [](std::string name, float length, Vec3 from, Vec3 to, bool shownAtEnd) {
    return AnimationClip{.name = std::move(name),
                         .length = length,
                         .tracks = {{.path = "Tray",
                                     .scale = {{0, from}, {length, to, Ease::OutBack}},
                                     .active = {{0, true}, {length, shownAtEnd}}}}};
  };
  AnimationClip closed{.name = "Closed", .tracks = {{.path = "Tray", .active = {{0, false}}}}};
  return drawer.Add<Animator>(std::vector{closed, fold("Opening", 0.25f, folded, open, true),
                                          fold("Closing", 0.15f, open, folded, false)},
                              std::vector<ClipChange>{{"Closed", "Opening", "Show", true},
                                                      {"Opening", "Closing", "Show", false},
                                                      {"Closing", "Opening", "Show", true},
                                                      {"Closing", "Closed"}});
}

// The gear's tray: the mute button, and the choice of steering by taps or by holding.
void SettingsDrawer(Node& menu, EventManager& flow, AudioManager& sound, PlayerController& rider) {
  Node& drawer = menu.Child("SettingsDrawer").At(270, 470);
  Node& tray = drawer.Child("Tray").Hidden();
  // Along the gear's row, towards Home: the ribbon and the buttons below stay in sight. It opens
  // out of the gear, whose button sits in its round end, so that it plainly belongs to the gear.
  Pill(tray, {410, 120}, {-145, 0});
  Node& mute = kit::RoundButton(tray, "Mute", kit::icon::kSoundOn).At(-125, 0);
  kit::OnClick(mute).Add(sound, &AudioManager::AudioStatus);
  sound.mutedSprite = kit::icon::kSoundOff;
  sound.unmutedSprite = kit::icon::kSoundOn;
  sound.muteRenderer = kit::IconOf(mute);
  // Each way of steering in a colour of its own as well as its picture: orange for taps, purple
  // for holding.
  Node& steer = kit::RoundButton(tray, "Steering", kTapSteering, Hue::Orange).At(-265, 0);
  Image& icon = kit::IconOf(steer);
  Image* face = icon.node().Parent()->Get<Image>();
  kit::OnClick(steer).Add([rider = Ref(rider), icon = Ref(icon), face = Ref(face)] {
    if (!rider) return;
    const bool taps = rider->rotationType == RotationType::FreeRotate;
    rider->SetFixedRotationType(taps);
    if (icon) icon->picture = taps ? kTapSteering : kHoldSteering;
    if (face) face->picture = kit::InHue("round", taps ? Hue::Orange : Hue::Purple);
  });
  kit::OnClick(kit::RoundButton(drawer, "Settings", kit::icon::kGear, Hue::Teal))
      .Add(flow, &EventManager::SettigButton);
  flow.SettingAnimator = DrawerAnimator(drawer);
}

// The menu waits a moment before it fades in, on entry and as the shop or the gem panel closes:
// meanwhile its title stands where it will be, so that the tube is never left bare.
class TitleWhileTheMenuWaits final : public Component {
 public:
  Ref<CanvasGroup> menu, run;
  std::vector<Ref<Node>> panels;

 private:
  void OnLateUpdate() override {
    const bool panelUp = std::ranges::any_of(
        panels, [](const Ref<Node>& panel) { return panel && panel->IsActive(); });
    const float menuAlpha = menu ? menu->alpha : 1.f;
    if (panelWasUp_ && !panelUp) waiting_ = true;
    if (menuAlpha >= 1 || menuAlpha < lastMenu_ || (run && run->alpha > 0)) waiting_ = false;
    panelWasUp_ = panelUp;
    lastMenu_ = menuAlpha;
    node().Require<CanvasGroup>().alpha = waiting_ && !panelUp ? 1.f : 0.f;
  }

  bool waiting_ = true, panelWasUp_ = false;
  float lastMenu_ = 0;
};

void MainMenu(Node& canvas, EventManager& flow, AudioManager& sound, PlayerController& rider,
              arcade::CoinManager& wallet) {
  Node& holder = canvas.Child("MenuHolder");
  holder.Add<CanvasGroup>();
  // The menu fades out over a moment; the shop and the gem panel show at once.
  holder.Add<arcade::HiddenBehindPanels>();
  Node& title = holder.Child("TitleWhileTheMenuWaits");
  title.Add<CanvasGroup>().takesPointer = false;
  kit::Ribbon(title, "Tunnel", Hue::Purple).At(0, 330);
  Node& menu = Group(holder, "Main Menu UI");
  kit::Ribbon(menu, "Tunnel", Hue::Purple).At(0, 330);
  title.Add<TitleWhileTheMenuWaits>().menu = menu.Get<CanvasGroup>();
  // One stack under the ribbon: the gems and their "+", then the next board to buy; the rider
  // stands whole below it, and the two big buttons lie side by side at the foot, under his board.
  kit::OnClick(
      kit::WideButton(menu, "Start", kit::icon::kPlay, Hue::Green, "Go!", 290).At(155, -540))
      .Add(flow, &EventManager::StartGame);
  kit::OnClick(
      kit::WideButton(menu, "Boards", kit::icon::kStar, Hue::Blue, "Boards", 290).At(-155, -540))
      .Add(flow, &EventManager::CharacterShop);
  kit::OnClick(kit::RoundButton(menu, "Home", kit::icon::kHome).At(-270, 470))
      .Add(flow, &EventManager::HomeHomeButton);
  SettingsDrawer(menu, flow, sound, rider);
  GemCounter(menu, wallet, true).At(-60, 180);
  kit::OnClick(kit::RoundButton(menu, "GemsButton", kit::icon::kPlus, Hue::Purple).At(140, 180))
      .Add(flow, &EventManager::showGemShop);
}

// A tap that finds the bottle empty shows on its meter: the bottle shakes and the pill under the
// bar blinks red, so that a child sees why no drop flew.
class DryBottleShown final : public Component {
 public:
  Ref<PlayerShooting> gun;
  Ref<Node> icon, empty;
  Ref<Image> pill;

 private:
  void OnLateUpdate() override {
    if (!gun) return;
    // The empty bar says what it waits for: a hollow drop of the medicine lies on it, beating
    // while it shows, calling for a bottle from the tube to fill it again.
    if (empty) empty->SetActive(gun->currentBullets <= 0);
    if (gun->dryTaps != seen_) left_ = kTime;
    seen_ = gun->dryTaps;
    left_ = std::max(left_ - DeltaTime(), 0.f);
    const float t = kTime - left_, fade = left_ / kTime;
    if (icon) icon->Turned(18 * fade * std::sin(t * 45));
    const bool red = left_ > 0 && std::fmod(t, 0.16f) < 0.08f;
    if (pill) pill->color = red ? Color::Hex(0xff8a96) : Color::Hex(0xffffff);
  }

  static constexpr float kTime = 0.6f;
  int seen_ = 0;
  float left_ = 0;
};

// The sprayer's meter: its cells are full for the shots left and pale for those spent, and the
// one a shot has just taken pops as it goes pale; an empty bottle's bar shows no cells at all.
class DosesLeft final : public Component {
 public:
  Ref<PlayerShooting> gun;
  std::vector<Ref<Image>> cells;

 private:
  void OnLateUpdate() override {
    if (!gun) return;
    const int left = gun->currentBullets;
    if (left < left_) since_ = 0;
    left_ = left;
    since_ += DeltaTime();
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
      if (!cells[i]) continue;
      const bool full = i < left;
      // Once the bottle is empty the hollow drop lies alone on the bar, clear of any cell.
      cells[i]->color = full ? Color::Hex(0xffffff) : Color{1, 1, 1, left > 0 ? 0.28f : 0.f};
      const float pop = i == left ? 0.35f * (1 - Clamp01(since_ / 0.25f)) : 0.f;
      cells[i]->node().Scaled(0.8f * (1 + pop));
    }
  }

  int left_ = 0;
  float since_ = 1;
};

// A battery caught in the tube flies to the energy meter's bolt, and a bottle of medicine to the
// sprayer's bottle, and the meter bounces as it fills: a child sees where the pickup went and
// what it fed.
class CaughtToTheMeter final : public Component {
 public:
  Ref<Node> bolt;
  std::string picture = "minigames/tunnel/bolt", name = "CaughtBattery";

  void Caught(Vec3 at) {
    const Camera* camera = Camera::Main();
    Node* layer = node().Parent();
    if (!camera || !layer || !bolt) return;
    // The layer's units are the screen's pixels, from its middle.
    const Vec2 from = camera->WorldToScreen(at) - kScreenSize / 2.f;
    Node& caught = layer->Sprite(name, picture).At(from).Scaled(0.9f);
    const auto arrived = [caught = Ref(caught), meter = Ref(node())] {
      if (meter) PunchScale(*meter, {0.12f, 0.12f, 0}, {.time = 0.35f});
      if (caught) caught->Destroy();
    };
    const Vec3 to = node().LocalPosition() + bolt->LocalPosition();
    MoveTo(caught, to, {.time = 0.45f, .ease = Ease::InQuad, .local = true, .onComplete = arrived});
    ScaleTo(caught, Uniform(0.5f), {.time = 0.45f, .ease = Ease::InQuad});
  }
};

// The run's overlay: score, gems, energy and bullets; the hints lie above it.
void InGame(Node& canvas, PlayerController& rider, arcade::CoinManager& wallet) {
  Node& hud = Group(canvas, "In Game UI");
  // The score counts the rings the rider went through: the tube's rings beside it say so. The gems
  // stand at the bar's left end and the score at its right, as far in from each edge, so that
  // neither end of the bar is left bare.
  Pill(hud, {250, 120}, {215, 440});
  hud.Sprite("RingMark", "minigames/tunnel/ring").At(129, 440);
  kit::Figures(hud, "0", 80, kit::OutlineOf(Hue::Purple), Align::Centre).At(241, 444).name =
      "ScoreText";
  // What would stick out beside the crash card and its ad box goes as the crash comes.
  Node& beside = hud.Child("Beside The Card");
  beside.Add<CanvasGroup>().takesPointer = false;
  GemCounter(beside, wallet, true).At(-260, 440);
  // Each meter beside the pickup that fills it: the battery, and the bottle of medicine.
  Node& energy = beside.Child("Energy").At(-300, -580);
  Pill(energy, {464, 76}, {182, 0});
  Node& bolt = energy.Sprite("Bolt", "minigames/tunnel/bolt").At(-14, 0).Scaled(0.8f);
  auto& fills = energy.Add<CaughtToTheMeter>();
  fills.bolt = bolt;
  for (int i = 0; i < PlayerController::kCells; ++i) {
    Node& cell =
        energy.Sprite("Cell" + std::to_string(i), "minigames/tunnel/cell").At(20 + 26.f * i, 0);
    cell.Add<BlinkImage>();
    rider.EnergyObjects.emplace_back(cell);
  }
  Node& ammo = beside.Child("Ammo").At(148, -580);
  Node& pill = Pill(ammo, {232, 76}, {92, 0});
  Node& bottle = ammo.Sprite("Icon", "minigames/tunnel/ammo").At(12, 0).Scaled(0.8f);
  auto& dry = ammo.Add<DryBottleShown>();
  dry.gun = rider.playerShooting;
  dry.icon = bottle;
  dry.pill = pill.Get<Image>();
  auto& refills = ammo.Add<CaughtToTheMeter>();
  refills.bolt = bottle;
  refills.picture = "minigames/tunnel/ammo";
  refills.name = "CaughtBottle";
  rider.pickupBurst = [burst = rider.pickupBurst, fills = Ref(fills), refills = Ref(refills)](
                          Vec3 at, std::string_view tag) {
    if (burst) burst(at, tag);
    if (tag == kEnergyTag && fills) fills->Caught(at);
    if (tag == kRefillTag && refills) refills->Caught(at);
  };
  // A cell to each shot the bottle holds, as the energy meter has: each shot takes one away.
  auto& doses = ammo.Add<DosesLeft>();
  doses.gun = rider.playerShooting;
  for (int i = 0; i < rider.playerShooting->maxBullets; ++i)
    doses.cells.emplace_back(ammo.Sprite("Dose" + std::to_string(i), "minigames/tunnel/dose")
                                 .At(51 + 15.f * static_cast<float>(i), 0)
                                 .Scaled(0.8f)
                                 .image());
  dry.empty = ammo.Sprite("EmptyDrops", "minigames/tunnel/drops_empty").At(118, 0).Scaled(0.9f);
  kit::Pulse(*dry.empty, 1.25f, 0.2f);
  dry.empty->SetActive(false);
}

// The first hint shows with the menu and fades with it.
void Hints(Node& canvas, EventManager& flow, PlayerController& rider) {
  Node& hints = canvas.Child("Hints");
  Node& menu = *canvas.Descendant("Main Menu UI");
  hints.Add<CanvasGroup>().takesPointer = false;
  auto& shown = hints.Add<ShownAsTheMenuGoes>();
  shown.menu = menu.Get<CanvasGroup>();
  shown.rider = rider;
  struct Hint {
    const char* name;
    const char* words;
    Vec2 at;
    float degrees;
    bool crosshair;
    // Where the hand taps, from the hint's middle.
    Vec2 tap{-32, -92};
  };
  for (const Hint& hint :
       {Hint{"HintStart", "Ride the tube and grab the gems!", {0, 210}, 0, false},
        // Each ring lies wholly inside its zone, off the sprayer in the rider's right mitt.
        Hint{"HintRight", "Tap here to turn right", {240, -60}, 0, false, {-38, -92}},
        // The left's hand is a left hand, its wrist toward the edge: it taps further in.
        Hint{"HintLeft", "Tap here to turn left", {-240, -60}, 180, false, {34, -92}},
        // Up the tube where the drops fly from his right hand, so that the hand keeps well off
        // his helmet; its place to tap stays as the others'.
        Hint{"HintShoot", "Tap the middle to shoot", {40, 190}, 0, true}}) {
    Node& node = (rider.Hints.empty() ? menu : hints).Child(hint.name).At(hint.at);
    // The first is only words, shown with the menu.
    const bool wordsOnly = rider.Hints.empty();
    // The third of the screen that a tap there means, drawn from top to bottom, so that the hand
    // taps inside a place and not at the screen's edge.
    // The middle's is only the ring and the hand where the drops go, so that no marks stack.
    if (!wordsOnly && !hint.crosshair) node.Sprite("Zone", "minigames/tunnel/zone").At(0, -40);
    Node& beat = node.Child("Beat");
    if (!wordsOnly) {
      if (!hint.crosshair) beat.Sprite("Mark", "minigames/tunnel/arrow").Turned(hint.degrees);
      // A hand taps where the words say, for a child who cannot read them.
      // The middle's ring goes round the practice germ, wide enough to leave it whole, and its
      // hand taps at the ring's lower right, below and beside the germ, never over it.
      kit::TargetRing(beat, "Ring", hint.crosshair ? 66 : 42).At(hint.tap);
      Node& hand = kit::HintHand(beat).At(hint.tap + (hint.crosshair ? Vec2(50, -50) : Vec2(2, 8)));
      // The left zone's hand is a left hand, its wrist toward the screen's edge and off the
      // rider's glove.
      if (hint.degrees == 180) hand.Scaled(-1, 1);
    }
    if (wordsOnly) {
      // With the menu, in pictures rather than a line to read, as the gem card tells it: gems
      // caught go to a new board. It lies on the menu itself, not in the hint that goes after
      // the first ride, so that every menu tells what to aim for while a board is still to buy.
      // On the menu the row is a button to the shop, where the board is bought.
      Node& story = GemsForBoard(menu, "Story", 1).At(hint.at + Vec2(0, -160));
      // On a pill of its own, as a thing to tap.
      Pill(*story.Descendant("Row"), {500, 128}, {18, -6}).SetSiblingIndex(0);
      kit::OnClick(kit::BlankButton(*story.Descendant("Row"), "ToTheBoards", {500, 128}, {18, -6}))
          .Add(flow, &EventManager::CharacterShop);
      // The way to the board the gems are enough for beats with it.
      Node& boards = *menu.Descendant("Boards");
      auto& next = *story.Get<NextBoard>();
      next.buttonScale = boards.LocalScale().x;
      next.buttonBeat = kit::Pulse(boards, 1.1f, 0.35f);
      next.buttonBeat->SetEnabled(false);
      flow.middleOfTheMenu = story;
    } else {
      // On a cream pill of their own, solid over the busy tube, in two lines that keep wholly
      // inside it, and the pill inside its zone, well off the screen's edge: the middle's pill
      // stands over the middle of the screen.
      const Vec2 pill{hint.crosshair ? 232.f : 180.f, 100};
      const Vec2 words{hint.crosshair ? -hint.at.x : 0.f, 110};
      Pill(beat, pill, words);
      kit::Label(beat, hint.words, 30, kit::kInk, Align::Centre, pill.x - 28).At(words);
    }
    kit::Pulse(beat);
    if (!rider.Hints.empty()) node.Hidden();
    rider.Hints.emplace_back(node);
  }
}

// While the hint to shoot is up, one germ waits a little ahead in the rider's own lane, in the
// drops' path, so that the first shot is seen to heal something. It is only for practice: off the
// threats' layer, it never stops him, it is counted nowhere and pays nothing. It grows in as the
// hint does; if the hint goes by a turn, or the drop that ended it flies past, it shrinks away.
class PracticeGerm final : public Component {
 public:
  Ref<PlayerController> rider;
  Ref<Node> hint, germ;
  Ref<CanvasGroup> hints;

 private:
  static constexpr float kAhead = 9, kGrow = 0.3f, kShrink = 0.35f, kWaitForTheDrop = 0.6f;

  void OnLateUpdate() override {
    if (!rider || !germ) return;
    const bool done = settings::GetString(rider->RunTutorial) == kDone;
    const int drops = rider->playerShooting ? rider->playerShooting->currentBullets : 0;
    float wanted = 0;
    if (!done && hint && hint->IsActive()) {
      wanted = hints ? hints->alpha : 1.f;
      if (grown_ <= 0) germ->SetActive(true);
      dropFlying_ = 0;
    } else if (done && grown_ > 0 && germ->IsActive()) {
      // The shot that ended the tutorial is on its way to it: it waits to be healed.
      if (drops < dropsBefore_) dropFlying_ = kWaitForTheDrop;
      dropFlying_ -= DeltaTime();
      if (dropFlying_ > 0) wanted = grown_;
    }
    dropsBefore_ = drops;
    if (wanted > grown_) {
      grown_ = std::min(wanted, grown_ + DeltaTime() / kGrow);
    } else {
      grown_ = std::max(wanted, grown_ - DeltaTime() / kShrink);
    }
    const Node& self = rider->node();
    node().SetOrientation(self.Orientation());
    node().SetPosition(self.Position() + self.Orientation() * Vec3{0, -kWallReach + 0.2f, kAhead});
    // Out of sight when it has shrunk to nothing; a germ healed stays gone.
    if (grown_ <= 0 && germ->IsActive() && (done || !hint || !hint->IsActive()))
      germ->SetActive(false);
    const float eased = 1 - (1 - grown_) * (1 - grown_);
    node().SetLocalScale(Uniform(std::max(eased, 0.f)));
  }

  float grown_ = 0, dropFlying_ = 0;
  int dropsBefore_ = 0;
};

void PracticeGermAhead(Scene& scene, PlayerController& rider, Node& canvas,
                       const std::shared_ptr<Material>& material) {
  Node& holder = scene.Child("PracticeGermAhead");
  holder.SetLocalScale(Uniform(0));
  auto& practice = holder.Add<PracticeGerm>();
  practice.rider = rider;
  practice.hint = rider.Hints.back();
  practice.hints = canvas.Descendant("Hints")->Get<CanvasGroup>();
  practice.germ = PracticeGermToy(holder, material).Hidden();
}

// The gems caught since the run's overlay last came up, as "+N".
class GemsCaught final : public Component {
 public:
  Ref<CanvasGroup> run;
  Ref<Text> text;

 private:
  void OnLateUpdate() override {
    const arcade::CoinManager* wallet = arcade::CoinManager::Instance();
    if (!wallet || !text) return;
    const bool riding = run && run->alpha > 0.01f;
    if (riding && !wasRiding_) atStart_ = wallet->Coins();
    wasRiding_ = riding;
    text->text = "+" + std::to_string(std::max(wallet->Coins() - atStart_, 0));
  }

  bool wasRiding_ = false;
  int atStart_ = 0;
};

// The crash card's one button comes with the card, a little small and dimmed, and takes no press
// until the card has settled: a child still tapping to shoot is not sent away before the score is
// seen, and sees that the button is not ready yet. Once the card takes presses the button lights
// up and swells to its full size with a bounce, so that it shows it is ready. It stays while the
// card fades away.
// The crash card comes solid, with a pop from a little smaller, its lower edge sweeping down over
// the dazed rider rather than hiding him in one frame.
class PopsIn final : public Component {
 public:
  Ref<CanvasGroup> card;
  static constexpr float kFrom = 0.62f, kTime = 0.28f;

 private:
  void OnLateUpdate() override {
    const bool shown = card && card->alpha > 0;
    if (!shown) {
      popped_ = 0;
      return;
    }
    popped_ = std::min(popped_ + DeltaTime() / kTime, 1.f);
    node().Scaled(kFrom + (1 - kFrom) * Eased(Ease::OutBack, popped_));
  }

  float popped_ = 0;
};

class GrowsWhenSettled final : public Component {
 public:
  Ref<CanvasGroup> card;
  float growTime = 0.3f;
  static constexpr float kWaiting = 0.86f;
  static constexpr Vec2 kFull{580, 520};

 private:
  void OnLateUpdate() override {
    if (!card || card->alpha <= 0) {
      growing_ = false;
      grown_ = 0;
    } else if (card->alpha >= 1 && card->takesPointer) {
      growing_ = true;
    }
    if (growing_) grown_ = std::min(grown_ + DeltaTime() / growTime, 1.f);
    node().Scaled(kWaiting + (1 - kWaiting) * Eased(Ease::OutBack, grown_));
    // Lit within the first part of its swell.
    node().Require<CanvasGroup>().alpha = kDimmed + (1 - kDimmed) * Clamp01(grown_ * 3);
  }

  static constexpr float kDimmed = 0.45f;

  bool growing_ = false;
  float grown_ = 0;
};

// A run that beats the best is cheered on the crash card: rays turn and glow behind the gold cup,
// the cup swells and stars burst from it. The best is the one kept while the run went on, before
// the crash stored the run's own.
class NewBestCheer final : public Component {
 public:
  Ref<CanvasGroup> card;
  Ref<Node> cup, rays, ribbon;
  // The row of the last time, which stands beside the best.
  Ref<Node> last;
  Ref<Particles> stars;
  // Where the cup stands beside the word and figure of the best.
  static constexpr Vec2 kCup{54, -10};
  // Where the rows stand with the ribbon under them, and how far they come down without it.
  static constexpr float kRowsAt = 10, kClosedUp = 40;

 private:
  void OnLateUpdate() override {
    const bool shown = card && card->alpha > 0;
    if (ScoreManager::calculateScore) {
      bestBefore_ = settings::GetInt(kBestScoreKey);
      riding_ = true;
    }
    if (shown && !wasShown_) {
      cheering_ = riding_ && ScoreManager::score > bestBefore_ && ScoreManager::score > 0;
      riding_ = false;
      since_ = 0;
      if (cheering_ && stars) stars->Play();
    }
    if (!shown) cheering_ = false;
    wasShown_ = shown;
    // With no ribbon under them, the rows of the last time and the best come down into its room,
    // so that no blank band lies over the button.
    for (Node* row : {&node(), last.get()}) {
      if (!row) continue;
      Vec3 at = row->LocalPosition();
      at.y = cheering_ ? kRowsAt : kRowsAt - kClosedUp;
      row->SetLocalPosition(at);
    }
    since_ += DeltaTime();
    // Plain to a child who cannot read: the cup swells in a small burst of its own, and a small
    // gold ribbon comes up under the figure. The burst stays behind the cup, between the two
    // figures and off the row above.
    if (rays) {
      rays->SetActive(cheering_);
      rays->At(kCup).Turned(since_ * 40);
      rays->Scaled(0.26f + 0.015f * std::sin(since_ * 5));
    }
    if (cup) cup->At(kCup).Scaled(cheering_ ? 0.8f * (1.15f + 0.05f * std::sin(since_ * 6)) : 0.8f);
    if (ribbon) {
      ribbon->SetActive(cheering_);
      const float in = Eased(Ease::OutBack, Clamp01(since_ / 0.35f));
      ribbon->Scaled(0.36f * in).Turned(-1.5f + 1.f * std::sin(since_ * 4));
    }
  }

  int bestBefore_ = 0;
  bool riding_ = false, wasShown_ = false, cheering_ = false;
  float since_ = 0;
};

// Where the crash card stands, over the middle of the room above the ad box.
constexpr float kCardAt = 226;

void GameOverPanel(Node& canvas, EventManager& flow) {
  Node& over = Group(canvas, "Game Over Panal");
  // The tube behind the card is dimmed, so that the card stands out from it; the crash itself
  // was seen before the card came.
  over.Sprite("Dim", "minigames/tunnel/dim").image().color.a = 0.42f;
  // Centred in the room above the ad box that comes up with it, with room above and below.
  // Laid out in rows: the ribbon, how far he went with the gems caught, the last run and the
  // best side by side, and the button with room under it.
  Node& card = over.Child("Card").At(0, kCardAt);
  kit::Panel(card, GrowsWhenSettled::kFull);
  card.Add<PopsIn>().card = over.Get<CanvasGroup>();
  kit::Ribbon(card, "Crash!", Hue::Red).At(0, 212);
  // A new best's stars burst in front of the ribbon, from its top edge up into the room over it,
  // whole, and are gone as they fall back to it. They rise steeply from the middle of that edge
  // and not too high, so that none flies off the screen's side or top.
  Node& cheerStars = over.Child("Cheer").At(0, kCardAt + GrowsWhenSettled::kFull.y / 2 + 10);
  auto& stars = cheerStars.Add<Particles>(
      ParticleStyle{.pictures = {"kit/spark_gold", "kit/star", "kit/star"},
                    .burst = 18,
                    .life = {0.8f, 1.2f},
                    .area = {GrowsWhenSettled::kFull.x - 260, 0},
                    .direction = {60, 120},
                    .speed = {400, 680},
                    .gravity = {0, -520},
                    .drag = 2.2f,
                    .scale = {0.5f, 0.9f},
                    .endScale = 0.5f,
                    .spin = {-180, 180},
                    .followsNode = false,
                    .playOnEnable = false});
  // In a round frame tucked into the card's lower left corner, the rider's dizzy face: how the
  // crash felt, at every crash. Small enough to leave a clear gap before the button, which stands
  // in the card's middle on its own. A new best is cheered by the cup.
  // Wholly inside the card's inner border.
  constexpr Vec2 kPortrait{-198, -152};
  constexpr float kPortraitSize = 92;
  card.Sprite("PortraitRim", kit::InHue("round", Hue::Blue))
      .At(kPortrait)
      .image()
      .SetSize(Vec2(kPortraitSize));
  card.Sprite("PortraitDisc", "kit/card_disc")
      .At(kPortrait)
      .image()
      .SetSize(Vec2(kPortraitSize - 16));
  card.Sprite("DizzyRider", "minigames/tunnel/rider_dizzy")
      .At(kPortrait + Vec2(0, -4))
      .Scaled((kPortraitSize - 16) / 120);
  // How far the rider went, and the gems caught on the way.
  card.Sprite("RingMark", "minigames/tunnel/ring").At(-176, 100).Scaled(0.8f);
  kit::Figures(card, "0", 80, kit::OutlineOf(Hue::Purple), Align::Left).At(-126, 98).name =
      "ScoreText2";
  card.Sprite("GemMark", kGemPicture).At(74, 100).Scaled(0.9f);
  Node& caught = kit::Figures(card, "+0", 64, kit::kInk, Align::Left).At(116, 98);
  caught.name = "GemsCaught";
  auto& gems = card.Add<GemsCaught>();
  gems.run = canvas.Descendant("In Game UI")->Get<CanvasGroup>();
  gems.text = kit::TextOf(caught);
  // Each figure under its word and a mark for a child who cannot read it: a smaller ring of the
  // tube's colours for the rings ridden the run before, a gold cup for the best.
  // "Last time": the run before this one, as the game keeps it, on the left.
  // Before the first run of a visit there was no last time: the best then stands alone in the
  // middle, the whole of it moved along by as much as the pair of cup and word lie right of it.
  Node& last = card.Child("LastTime");
  last.Sprite("BeforeMark", "minigames/tunnel/ring").At(-206, -10).Scaled(0.6f);
  kit::Label(last, "Last time", 32).At(-110, 12);
  kit::Figures(last, "0", 44).At(-110, -28).name = "LastScoreText";
  Node& best = card.Child("BestTime");
  Node& rays = best.Sprite("Rays", "kit/rays").At(NewBestCheer::kCup).Scaled(0.26f).Hidden();
  Node& cup = best.Sprite("BestMark", "minigames/arcade/best").At(NewBestCheer::kCup).Scaled(0.8f);
  auto& cheer = best.Add<NewBestCheer>();
  cheer.card = over.Get<CanvasGroup>();
  cheer.cup = cup;
  cheer.rays = rays;
  cheer.stars = stars;
  cheer.last = last;
  kit::Label(best, "Best", 34).At(156, 12);
  kit::Figures(best, "0", 44).At(156, -28).name = "BestScoreText";
  // A big gold ribbon under the figure, inside the card, its tails well clear of the button below.
  Node& newBest = best.Child("NewBest").At(134, -76).Hidden();
  kit::Ribbon(newBest, "New best!", Hue::Gold);
  cheer.ribbon = newBest;
  // Wholly inside the card's inner border at its full size, with room under it.
  Node& menu =
      kit::WideButton(card, "HomeButton", kit::icon::kHome, Hue::Green, "Menu", 260).At(0, -158);
  kit::OnClick(menu).Add(flow, &EventManager::HomeButton);
  menu.Add<CanvasGroup>();
  auto& grows = menu.Add<GrowsWhenSettled>();
  grows.card = over.Get<CanvasGroup>();
  Node& flash = canvas.Child("Game Over Flash");
  flash.Add<CanvasGroup>(0.f).takesPointer = false;
  flash.Add<FlashAnimation>();
  // The veil between the card and the menu is the game's own curtain, the wallpaper of hearts
  // with the patched-up heart in its middle, the same one the child saw on the way in.
  Image& curtain = shell::DressAsCurtain(
      flash.Child("Curtain"),
      [veil = Ref(flash.Require<CanvasGroup>())] { return veil ? veil->alpha : 0.f; });
  // Taps go through it, as its group lets them.
  curtain.takesPointer = false;
}

// A drag in the shop moves the middle board on the screen as far as the finger went, and the same
// way, whatever the screen's size: the row's speed is worked out from where the shop's camera
// draws the middle board and a place beside it.
class SwipesAsFarAsTheFinger final : public Component {
 public:
  Ref<CharacterScroller> row;

 private:
  void OnUpdate() override {
    if (!row || !row->view) return;
    const Vec3 middle = row->centerPoint + Vec3{0, 0, row->moveForwardAmount};
    const float across = std::abs(row->view->WorldToScreen(middle + Vec3{1, 0, 0}).x -
                                  row->view->WorldToScreen(middle).x);
    // The row moves a tenth of the finger's pixels times its speed, in the world's units. The
    // shop's camera looks at the row from the front, where its later boards stand to the screen's
    // left: the row moves against the finger's x in the world to go with the finger on the screen.
    if (across > 0) row->scrollSpeedFactor = -10 / across;
  }
};

// The shop stands far above the tube, where only its own camera looks.
const Vec3 kShopCentre{0, 500, 0};

// The garage round the shop's turntable, seen past it from the shop's camera: a plank floor up to
// a skirting board and, on the wall behind, a pegboard with a spanner, a screwdriver, a hammer and
// the rider's spare helmet on it to the left, and a window onto a cloudy sky to the right. Flat,
// pale and unrimmed, so that the boards on their stands stand out in front of it; the wall
// itself is the camera's clear colour, and the floor the one large part.
std::shared_ptr<const Mesh> GarageModel() {
  using Shape = ModelPart::Shape;
  const Color steel = Color::Hex(0xb4c0d4), frame = Color::Hex(0xf2c68c);
  constexpr float kWall = -3.45f, kOn = kWall + 0.07f;
  const auto flat = [](Vec3 size, Color colour, Vec3 at) {
    ModelPart part{Shape::Box, size, colour, at};
    part.outlined = false;
    return part;
  };
  ModelPart dome{Shape::Tube, {0.72f, 0.72f, 0.05f}, Color::Hex(0x7ec8f7), {1.66f, 0.5f, kOn}};
  dome.hole = 0;
  dome.toDegrees = 180;
  dome.outlined = false;
  // a round white puff of the cloud, a flat disc on the glass
  const auto puff = [](float size, Vec2 at) {
    ModelPart part{
        Shape::Tube, {size, size, 0.04f}, Color::Hex(0xffffff), {at.x, at.y, kOn + 0.01f}};
    part.hole = 0;
    part.outlined = false;
    return part;
  };
  ModelPart eye{Shape::Tube, {0.3f, 0.3f, 0.05f}, steel, {2.72f, 0.98f, kOn}};
  eye.hole = 0.45f;
  eye.outlined = false;
  ModelPart foot = eye;
  foot.position.y = -0.2f;
  const std::vector<ModelPart> parts{
      // the floor and its skirting board, and the lines between its planks
      flat({22, 0.1f, 16}, Color::Hex(0xffe4bb), {0, -1.15f, 4.5f}),
      flat({22, 0.24f, 0.1f}, Color::Hex(0xe0b47c), {0, -0.98f, kWall}),
      flat({22, 0.01f, 0.07f}, Color::Hex(0xe6bf8a), {0, -1.095f, -1.6f}),
      flat({22, 0.01f, 0.07f}, Color::Hex(0xe6bf8a), {0, -1.095f, 1.5f}),
      // the pegboard and its tools: a spanner, a screwdriver, the helmet and a hammer
      flat({1.78f, 2.16f, 0.06f}, Color::Hex(0xffd9a0), {2.08f, 0.37f, kWall}),
      flat({0.13f, 1.0f, 0.04f}, steel, {2.72f, 0.39f, kOn}), eye, foot,
      flat({0.17f, 0.48f, 0.05f}, Color::Hex(0xff8f9a), {2.28f, 0.82f, kOn}),
      flat({0.06f, 0.66f, 0.04f}, steel, {2.28f, 0.25f, kOn}), dome,
      flat({0.1f, 0.36f, 0.05f}, Color::Hex(0xff8f9a), {1.66f, 0.68f, kOn + 0.01f}),
      flat({0.86f, 0.09f, 0.05f}, Color::Hex(0x4d9fd6), {1.66f, 0.48f, kOn + 0.01f}),
      flat({0.56f, 0.09f, 0.04f}, Color::Hex(0xc8956b), {1.72f, -0.3f, kOn}),
      flat({0.16f, 0.28f, 0.05f}, steel, {1.46f, -0.3f, kOn}),
      // the window: its frame, the sky, a cloud and the bars across
      flat({1.84f, 2.16f, 0.06f}, frame, {-2.11f, 0.41f, kWall}),
      flat({1.58f, 1.9f, 0.04f}, Color::Hex(0xd4f0ff), {-2.11f, 0.41f, kOn}),
      puff(0.34f, {-1.66f, 0.9f}), puff(0.44f, {-1.88f, 0.98f}), puff(0.3f, {-2.1f, 0.88f}),
      flat({0.1f, 1.9f, 0.04f}, frame, {-2.11f, 0.41f, kOn + 0.02f}),
      flat({1.58f, 0.1f, 0.04f}, frame, {-2.11f, 0.41f, kOn + 0.02f})};
  return arcade::SharedModel(parts);
}

// A board still too dear says no when pressed: the button shakes its head with a soft low
// "uh-uh", and nothing else happens.
class ShakesNo final : public Component {
 public:
  Ref<AudioSource> sound;
  // What the board costs, which bounces to show what is missing.
  Ref<Node> price;

  void Pressed() {
    ShakeRotation(node(), {0, 0, 12}, {.time = 0.4f});
    if (price) PunchScale(*price, {0.35f, 0.35f, 0}, {.time = 0.5f});
    if (sound) sound->Play();
  }
};

void BoardShop(Scene& scene, Node& canvas, EventManager& flow, PlayerController& rider,
               arcade::CoinManager& wallet) {
  Node& shop = scene.Child("BoardShop").Hidden();
  // From above enough that the boards, sitting level on their stands, show their decks.
  Node& eye = shop.Child("ShopCamera").At(kShopCentre + Vec3(0, 3.4f, 12));
  eye.LookAt(kShopCentre + Vec3(0, 0.2f, 0));
  auto& camera = eye.Add<Camera>();
  camera.projection = Projection::Perspective;
  camera.fieldOfView = 40;
  // The garage's warm wall, behind the garage the boards are kept in (GarageModel).
  camera.clearColor = Color::Hex(0xffeccf);
  camera.lightDirection = {0.3f, -0.8f, -0.6f};
  camera.ambient = 0.7f;
  camera.ShowOnly(shop);
  shop.Child("Garage").At(kShopCentre).Add<MeshRenderer>(GarageModel());

  // Each board hovers just over a round stand of its own, as in a toy shop's window, and its
  // stand goes with it as it slides and grows: the one in the middle comes forward, its
  // neighbours wait smaller at either side, wholly on the screen, on a round mint turntable.
  using Shape = ModelPart::Shape;
  // A display stand: a broad foot, a short round post and a top the board hovers over.
  const std::vector<ModelPart> stand{
      {Shape::Cylinder, {1.9f, 0.1f, 1.9f}, Color::Hex(0x1d6aa3), {0, -0.23f, 0}},
      {Shape::Cylinder, {0.8f, 0.24f, 0.8f}, Color::Hex(0xfff8e8), {0, -0.07f, 0}},
      {Shape::Cylinder, {1.5f, 0.08f, 1.5f}, Color::Hex(0x4db5f5), {0, 0.06f, 0}}};
  const std::shared_ptr<const Mesh> standModel = arcade::SharedModel(stand);
  // Round enough that its front edge curves away within the screen.
  const std::vector<ModelPart> floor{
      {Shape::Cylinder, {6.4f, 0.3f, 5.4f}, Color::Hex(0x7cc9a2), {0, -0.2f, 0}},
      {Shape::Cylinder, {6, 0.3f, 5}, Color::Hex(0xd3f2e0), {0, -0.12f, 0}}};
  const Vec3 floorAt = kShopCentre + Vec3(0, -0.75f, 1);
  // The top of the floor's pale disc, where every stand's foot rests.
  const float floorTop = floorAt.y - 0.12f + 0.15f;
  shop.Child("Floor").At(floorAt).Add<MeshRenderer>(arcade::SharedModel(floor));
  auto& carousel = shop.Add<CharacterScroller>();
  carousel.centerPoint = kShopCentre;
  carousel.originalRotation = {0, 30, 0};
  carousel.minScale = 0.45f;
  carousel.maxScale = 1;
  carousel.characterSpace = 1.75f;
  shop.Add<SwipesAsFarAsTheFinger>().row = carousel;
  // A tap on a board beside the middle one brings it in.
  carousel.view = camera;
  // A locked board keeps its colours, dimmed a little in its own look and a little besides.
  carousel.lockColor = Color::Hex(0xeeeef6);
  carousel.eventManager = flow;
  carousel.ownLook = [](int index) { return BoardModel(index, false, BoardEyes()); };
  for (int i = 0; i < static_cast<int>(kOffers.size()); ++i) {
    carousel.characters.emplace_back([i, standModel, floorTop](Node& parent) -> Node& {
      Node& board = Board(parent, i, BoardEyes());
      const auto& offer =
          board.Add<Character>(kOffers[i].name, kOffers[i].price, kOffers[i].price == 0);
      if (!offer.IsUnlocked()) board.Get<MeshRenderer>()->SetMesh(BoardModel(i, true));
      Node& own = board.Child("Stand");
      own.Add<MeshRenderer>(standModel);
      auto& under = own.Add<UnderTheBoard>();
      under.offset = {0, -0.42f, 0};
      under.floor = floorTop;
      under.foot = 0.28f;
      return board;
    });
  }

  Node& panel = canvas.Child("BoardShopPanel").Hidden();
  carousel.panel = panel;
  kit::Ribbon(panel, "Boards", Hue::Blue).At(0, 365);
  // On a pill of its own, clear below the ribbon.
  GemCounter(panel, wallet, true).At(-20, 248);
  kit::Label(panel, "Swipe to look at the boards", 34, kit::kInk, Align::Centre, 560).At(0, -560);
  // A hand swipes on the floor under the middle board, for a child who cannot read the words,
  // off the board itself: pressed down, its fingertip drags across the stand towards the side
  // that brings another board in, as a swipe turns the row, an arrow running on ahead of it at
  // its side, its cuff well clear above the button under the stand. It goes once the row has been
  // turned; till then the board in the middle is the one ridden, which has no price in that place.
  Node& swipe = panel.Child("SwipeHint").At(30, -266);
  swipe.Add<CanvasGroup>().takesPointer = false;
  Node& arrow = swipe.Sprite("Arrow", "minigames/tunnel/arrow").At(200, -30).Scaled(1.5f);
  swipe.Sprite("Hand", "kit/hand").Turned(24);
  auto& stroke = swipe.Add<SwipeStroke>();
  stroke.at = swipe.LocalPosition();
  stroke.arrow = arrow;
  auto& until = panel.Add<UntilTheRowIsTurned>();
  until.hand = swipe;
  until.row = carousel;
  until.stroke = stroke;
  Node& about = panel.Child("AboutTheBoard");
  carousel.aboutTheBoard = about.Add<CanvasGroup>();
  // Each board's name, and how good it is as a row of stars: the quicker it turns, the more gold
  // ones. Name and stars go together, with the board nearest the middle.
  for (int i = 0; i < static_cast<int>(kOffers.size()); ++i) {
    Node& name = kit::Label(about, kOffers[i].name, 36, kit::kInk, Align::Centre).At(0, 176);
    name.SetActive(false);
    carousel.names.emplace_back(name);
    // The chosen board's stats panel; its stars show with the name, not as the stats settle.
    Node& stats = about.Child("Stats" + std::to_string(i)).At(0, 200).Hidden();
    Node& stars = about.Child("Stars" + std::to_string(i)).At(0, 176).Hidden();
    carousel.starRows.emplace_back(stars);
    const std::vector<float>& speeds = rider.RotationSpeeds;
    const auto lit = std::count_if(speeds.begin(), speeds.end(),
                                   [&](float speed) { return speed <= speeds.at(i); });
    const int steps = static_cast<int>(speeds.size());
    for (int step = 0; step < steps; ++step) {
      stars
          .Sprite("Star" + std::to_string(step),
                  step < lit ? "minigames/tunnel/star_pip" : "minigames/tunnel/star_pip_off")
          .At(62.f * (static_cast<float>(step) - 1.5f), -62);
    }
    carousel.SpeedsAndRotations.emplace_back(stats);
  }
  carousel.unlockSparkle = kit::SparkleBurst(panel);
  carousel.unlockSparkle->node().At(0, -20);
  // The kit's confetti, thrown up from round the board as a popper's would be instead of raining
  // from the top: the shop's moment is the board's. Round dots in the game's colours and gold
  // stars, each whole and plain to see, never thin strips that blur into a streak as they spin.
  Particles& confetti = kit::Confetti(panel, "UnlockConfetti");
  confetti.node().At(0, -60);
  confetti.style.pictures = {"minigames/tunnel/confetti_dot_blue",
                             "minigames/tunnel/confetti_dot_green",
                             "minigames/tunnel/confetti_dot_red",
                             "minigames/tunnel/confetti_dot_gold",
                             "minigames/tunnel/confetti_dot_purple",
                             "minigames/tunnel/star_pip",
                             "minigames/tunnel/star_pip"};
  confetti.style.scale = {0.7f, 1.1f};
  confetti.style.spin = {-120, 120};
  confetti.style.burst = 36;
  confetti.style.rate = 0;
  confetti.style.area = {320, 40};
  confetti.style.direction = {55, 125};
  confetti.style.speed = {340, 580};
  confetti.style.gravity = {0, -900};
  confetti.style.life = {1.2f, 1.8f};
  confetti.style.playOnEnable = false;
  carousel.unlockConfetti = confetti;
  carousel.unlockSound =
      panel.Child("UnlockSound").Add<AudioSource>(Clip("minigames/tunnel/unlock"));
  Node& price = about.Child("Price").At(0, -320);
  carousel.priceImg = price.Sprite("Icon", kGemPicture).At(-40, 0);
  Node& priceFigures = kit::Figures(price, "0", 52, kit::kInk, Align::Left).At(0, 2);
  carousel.priceText = kit::TextOf(priceFigures);
  Node& select =
      kit::WideButton(about, "Select", kit::icon::kTick, Hue::Green, "Ride it").At(0, -440);
  kit::OnClick(select).Add(carousel, &CharacterScroller::SelectButton);
  carousel.selectButon = select;
  // On the board being ridden, a green tick badge on the button's corner, as on a phone's icon:
  // this one is his. Presses on it are the button's.
  Node& riding = select.Child("RidingBadge").At(138, 46).Hidden();
  riding.Add<CanvasGroup>().takesPointer = false;
  riding.Sprite("Disc", kit::InHue("round", Hue::Green)).image().SetSize(Vec2(64));
  riding.Sprite("Tick", kit::icon::kTick).image().SetSize(Vec2(38));
  carousel.ridingBadge = riding;
  Node& unlock =
      kit::WideButton(about, "Unlock", "minigames/tunnel/lock", Hue::Gold, "Unlock").At(0, -440);
  kit::OnClick(unlock).Add(carousel, &CharacterScroller::UnlockButton);
  carousel.unlockButton = unlock;
  carousel.lockButton =
      kit::WideButton(about, "Locked", kGemPicture, Hue::Grey, "Need gems", 440).At(0, -440);
  auto& no = carousel.lockButton->Add<ShakesNo>();
  no.price = price;
  no.sound = carousel.lockButton->Child("NoSound").Add<AudioSource>(Clip("minigames/tunnel/no"));
  kit::OnClick(*carousel.lockButton).Add(no, &ShakesNo::Pressed);
  kit::OnClick(kit::RoundButton(panel, "Exit", kit::icon::kBack).At(-270, 470))
      .Add(carousel, &CharacterScroller::Exit);
  flow.ShowCharacterShop = shop;
}

// What the gems are for: the balance, and where they come from.
void GemPanel(Node& canvas, EventManager& flow, arcade::CoinManager& wallet) {
  const kit::PopupParts gems = kit::Popup(canvas, "GemPanel", "Gems", {560, 510}, Hue::Purple);
  // Short and high enough to leave the rider below it whole, his helmet clear of its edge, and
  // its ribbon, a little smaller than a popup's, wholly below the ad's strip with room between;
  // the balance sits clear under the ribbon's band.
  gems.panel.At(0, 198);
  gems.panel.Descendant("Ribbon")->Scaled(0.84f);
  GemCounter(gems.panel, wallet).At(-20, 158);
  // The same in pictures: gems go to the next board, as many as it costs.
  // Wholly inside the panel's border.
  GemsForBoard(gems.panel, "GemsForBoards", 1.f).At(-14, 0);
  // Where they come from, in pictures for a child who cannot read the line under it: a gem
  // sparkling in the tube, seen down its rings, brings gems.
  Node& ride = gems.panel.Child("RideForGems").At(0, 88);
  ride.Sprite("Tube", "minigames/tunnel/tube").At(-112, 0).Scaled(1.05f);
  ride.Sprite("Caught", kGemPicture).At(-112, 0).Scaled(0.55f);
  ride.Sprite("Sparkle", "kit/spark_gold").At(-84, 28).Scaled(0.5f);
  ride.Sprite("Arrow", "minigames/tunnel/arrow").At(-14, 0).Scaled(0.55f);
  for (int i = 0; i < 3; ++i)
    ride.Sprite("Gem" + std::to_string(i), kGemPicture)
        .At(70 + 44.f * static_cast<float>(i), i == 1 ? 10.f : -6.f)
        .Scaled(0.65f);
  kit::Label(gems.panel, "Grab the gems in the tube, then spend them on new boards!", 24,
             kit::kPanelInk, Align::Centre, 460)
      .At(0, -88);
  // Wholly inside the panel, with room under it.
  kit::OnClick(kit::WideButton(gems.panel, "CloseGems", kit::icon::kTick, Hue::Green, "OK")
                   .At(0, -178)
                   .Scaled(0.85f))
      .Add(flow, &EventManager::HideGemShop);
  flow.GemShop = gems.root;
}

}  // namespace

void BuildTunnel(Scene& scene) {
  Node& walletNode = scene.Child("GemWallet");
  auto& wallet = walletNode.Add<arcade::CoinManager>();
  wallet.initialCoins = 0;
  AudioManager& sound = Sounds(scene);

  Node& colourNode = scene.Child("Colour");
  auto& colour = colourNode.Add<Colour>();
  colour.sharedThreatMaterial = std::make_shared<Material>(Material{.color = Color::Hex(0xff5d6c)});

  Node& tube = scene.Child("TunnelManager").At({0, 0, -4});
  auto& tunnelManager = tube.Add<TunnelManager>();
  tunnelManager.tunnelSegmentPrefab = [material = colour.sharedThreatMaterial,
                                       count = 0](Node& parent) mutable -> TunnelSegment& {
    return Segment(parent, count++, material);
  };

  Node& canvas = kit::Canvas(scene);
  // The way home ends under the hub's sky.
  kit::SkyAhead(canvas);
  auto& flow = canvas.Add<EventManager>();
  flow.generalAudioSource = scene.Child("GeneralSound").Add<AudioSource>();
  PlayerController& rider = Rider(scene);
  flow.MainCamera = rider.node().Descendant("MainCamera");

  Node& scores = scene.Child("Scores");
  auto& scoreManager = scores.Add<ScoreManager>();
  scoreManager.playerController = rider;

  MainMenu(canvas, flow, sound, rider, wallet);
  // The score and the gems sit on a bar across the top: what rides past up there goes behind it.
  Node& topBar = canvas.Child("TopBar");
  topBar.Add<CanvasGroup>(0.f).takesPointer = false;
  topBar.Sprite("Header", "minigames/tunnel/header").At(0, 500);
  auto& bar = topBar.Add<TopBar>();
  InGame(canvas, rider, wallet);
  Hints(canvas, flow, rider);
  PracticeGermAhead(scene, rider, canvas, colour.sharedThreatMaterial);
  GameOverPanel(canvas, flow);
  rider.node().Descendant("MainCamera")->Get<CrashView>()->over =
      canvas.Descendant("Game Over Panal")->Get<CanvasGroup>();
  bar.run = canvas.Descendant("In Game UI")->Get<CanvasGroup>();
  bar.over = canvas.Descendant("Game Over Panal")->Get<CanvasGroup>();

  Node& revive = canvas.Child("RevivePanal").Hidden();
  kit::Panel(revive, {480, 300});
  revive.Add<CanvasGroup>(0.f);
  auto& countdown = revive.Add<ReviveTimeSlider>();
  countdown.player = rider;
  countdown.TimeSlider = kit::SliderBar(revive, "TimeSlider", 5, Hue::Red, 300);
  countdown.Time_t = kit::TextOf(kit::Figures(revive, "5", 64).At(0, 60));
  flow.ReviveGroup = revive;
  BoardShop(scene, canvas, flow, rider, wallet);
  GemPanel(canvas, flow, wallet);
  canvas.Descendant("MenuHolder")->Require<arcade::HiddenBehindPanels>().panels = {
      *canvas.Descendant("BoardShopPanel"), *canvas.Descendant("GemPanel")};
  bar.panels = {*canvas.Descendant("BoardShopPanel"), *canvas.Descendant("GemPanel")};
  auto& title = canvas.Descendant("TitleWhileTheMenuWaits")->Require<TitleWhileTheMenuWaits>();
  title.run = bar.run;
  title.panels = bar.panels;
}

}  // namespace tunnel
