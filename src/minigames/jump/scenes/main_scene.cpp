#include "minigames/jump/scenes/main_scene.h"

#include "kit/kit.h"
#include "minigames/arcade/character_index.h"
#include "minigames/arcade/hidden_behind.h"
#include "minigames/jump/app_info.h"
#include "minigames/jump/camera_follow.h"
#include "minigames/jump/decorator.h"
#include "minigames/jump/find_in.h"
#include "minigames/jump/game_manager.h"
#include "minigames/jump/scenes/managers.h"
#include "minigames/jump/scenes/models.h"
#include "minigames/jump/scenes/world.h"
#include "minigames/jump/score_manager.h"
#include "minigames/jump/share.h"
#include "minigames/jump/ui_manager.h"
#include "services/links.h"
#include "shell/scenes/fixtures.h"

namespace jump {
namespace {

using kit::Hue;

// The runner's gem, which the daily gift pays.
constexpr const char* kGemPicture = "minigames/tunnel/gem";

// Up and behind the hopper, looking straight along the path's diagonal, with the hopper on the
// middle line: a run that turns either way keeps its next two pads inside the screen.
// Down the screen: on the start screen the menu row near the bottom and Play over it; the colour
// buttons in the lower corners. The end of a run puts nothing where the colour buttons stood, under
// a finger that may still be tapping to hop: its card holds, under the hopper's pad, what the run
// won, Next or Again alone and large, and under them a row of the small buttons, still well above
// the colour buttons.
constexpr float kMenuY = -552;
constexpr float kPlayY = -400;
constexpr float kColourButtonsY = -500;
constexpr float kEndButtonsY = -302, kEndNextY = -178, kEndWidth = 280;
// The small row's round buttons, each drawn over more than a finger's width, side by side with a
// gap between them.
constexpr float kEndMenuSize = 1.03f, kEndFace = 1;
// Past the screen's sides, as bars beside the picture would show.
// Along the small row: the picture button, Home and the characters, the settings and the gift, the
// last inside the card's inner frame.
constexpr float kShareX = -264;
constexpr float kEndMenuX[] = {-132, 0, 132, 264};
// The end's card, from under the hopper's pad down past the small row: the hopper on its pad or in
// the water and the fliers stand wholly above it. A won run's shows what it won at its top; a lost
// one's is shorter, for the hopper in the water to stand low enough that the pads still ahead keep
// clear of the ribbon over them.
constexpr float kEndCardTop = -50, kEndCardLostTop = -100, kEndCardBottom = -382;
constexpr Vec2 kEndCardAt{0, (kEndCardTop + kEndCardBottom) / 2},
    kEndCardSize{700, kEndCardTop - kEndCardBottom};
constexpr float kWonRowY = kEndCardTop - 38 - kEndCardAt.y;
// The end's ribbon.
constexpr float kRibbonY = 200;

// A row of the won card, at the top of it, that pops in after the stars.
Node& WonRow(Node& card, std::string name) {
  Node& row = card.Child(std::move(name)).At(0, kWonRowY).Hidden();
  row.Add<ScaleTweener>(Uniform(0), Uniform(1),
                        TweenerOptions{.time = 0.35f, .delay = 1.2f, .ease = Ease::OutBack});
  return row;
}

const Vec3 kCameraAt{-6.25f, 14, -6.25f};
const Vec3 kLooksAt{3, 0, 3};

Node& MainCamera(Scene& scene, PlayerController_Jump& hopper) {
  Node& eye = scene.Child("MainCamera").At(kCameraAt).Tagged("MainCamera");
  eye.LookAt(kLooksAt);
  auto& camera = eye.Add<Camera>();
  camera.projection = Projection::Perspective;
  camera.fieldOfView = 60;
  camera.fog = {.on = true, .start = 26, .end = 60};
  camera.lightDirection = {0.35f, -1, 0.6f};
  camera.ambient = 0.55f;
  auto& follow = eye.Add<CameraController_Jump>();
  follow.playerController = hopper;
  // Quick enough that the hopper keeps near the middle of the screen at two hops a second, with
  // the pads ahead of a turn either way in sight.
  follow.cameraFollowSpeed = 9;
  follow.colors = {Color::Hex(0xbfe8ff), Color::Hex(0xcdeffd), Color::Hex(0xd9f2ff)};
  return eye;
}

// A pad that the hopper has hopped from shrinks down into the pond as it lands on the next, so that
// the pads it has passed never slide under the colour buttons or Play, Next and Again, nor lie cut
// by the screen's lower edge. Only its look goes: the platform itself stays where the game keeps
// it.
class GoesUnderBehind final : public Component {
 public:
  Ref<Node> hopper;

 private:
  void OnUpdate() override {
    if (!hopper) return;
    // How far it lies toward the camera from the hopper, along the diagonal the camera looks down.
    const Vec3 behind = hopper->Position() - node().Position();
    if (behind.x + behind.z < kHopAway) return;
    // Once gone, it asks no more.
    SetEnabled(false);
    Node* stone = node().Descendant("Stone");
    if (!stone) return;
    // Its toys, which it left where they stood once hopped on, go back onto its top where they
    // stand now, and shrink away with it toward its middle.
    if (const auto* decorator = FindIn<Decorator>(node())) {
      for (const Ref<Node>& toy : decorator->Decorations) {
        if (!toy) continue;
        toy->SetParent(*stone);
        const Vec3 at = toy->LocalPosition();
        toy->SetLocalPosition({at.x, 0, at.z});
      }
    }
    // Steadily over a few frames: a back-eased shrink does all of it in its last tenth, a pop.
    ScaleTo(*stone, Uniform(0), {.time = 0.45f, .ease = Ease::InOutSine});
  }

  // Near the end of the hop from it: a hop is 3 along x or z.
  static constexpr float kHopAway = 2.8f;
};

void GoesUnderBehindHopper(Node& plane, PlayerController_Jump& hopper) {
  plane.Add<GoesUnderBehind>().hopper = hopper.node();
}

// A new pad rises from deep in the pond, which hides it until the very end of its rise: it grows
// out of the water as it comes up, rather than popping into being at its full size. One that would
// stand cut by a side of the screen, or under the counters along the top, on the way there, waits
// under the water until the camera will show the whole of it and its outline from every pad the
// hopper has still to hop on before it.
class GrowsOutInSight final : public Component {
 public:
  Ref<Node> stone;
  Ref<PlayerController_Jump> hopper;
  // A coin over the pad waits with it, rather than hanging over the empty water.
  Ref<Node> coin;

  // A run begun again lays out its first pads already up, as each is laid, before the first frame
  // is drawn, so that the pond is never empty between the runs: the camera and the hopper stand as
  // they were built, the camera settled over the hopper. One that would stand out of sight still
  // waits and rises as ever.
  void StandUpAtOnce() {
    if (!stone || !hopper) return;
    // This run's own camera: the one seen as the main one may still be the last run's.
    Node* eye = SceneRoot().Descendant("MainCamera");
    if (!AllBeforeUp() || !InSightAllTheWay(eye ? eye->Get<Camera>() : nullptr, true)) {
      stone->SetLocalScale(Uniform(0));
      if (coin) coin->SetLocalScale(Uniform(0));
      return;
    }
    stone->SetLocalScale(Uniform(1));
    if (coin) coin->SetLocalScale(Uniform(1));
    stoodUp_ = true;
  }

 private:
  // What floats where a pad stood up at once goes once the water has laid it out.
  void OnLateUpdate() override {
    if (!stoodUp_) return;
    SetEnabled(false);
    PushAsideWhatFloatsHere();
  }

  void OnUpdate() override {
    risen_ += DeltaTime();
    if (stoodUp_ || !stone || !hopper || risen_ < kTopBreaksSurface || !AllBeforeUp() ||
        !InSightAllTheWay())
      return;
    ScaleTo(*stone, Uniform(1), {.time = 0.5f, .ease = Ease::OutBack});
    if (coin) ScaleTo(*coin, Uniform(1), {.time = 0.5f, .ease = Ease::OutBack});
    SetEnabled(false);
    PushAsideWhatFloatsHere();
  }

  // Laid under the water, it sinks away at once what floats too near the pad it will be, so that
  // none is still going when the pad comes up beside it.
  void OnStart() override { PushAsideWhatFloatsHere(); }

  // A lily pad or a glint where the pad comes up sinks away, rather than lying across it or so
  // near that it might be taken for a pad.
  void PushAsideWhatFloatsHere() const {
    Node* water = FindNode("Water");
    if (!water) return;
    const Vec3 at = node().Position();
    for (int i = 0; i < water->ChildCount(); ++i) {
      Node& floating = water->ChildAt(i);
      if (floating.name != "LilyPad" && floating.name != "Glint" && floating.name != "Reeds" &&
          floating.name != "PondStone" && floating.name != "WaterFlower") {
        continue;
      }
      const Vec3 apart = floating.Position() - at;
      const float clear = std::max(kClear, PondToyClearance(floating));
      if (apart.x * apart.x + apart.z * apart.z > clear * clear) continue;
      if (stoodUp_) {
        // Laid out before the first frame is drawn: gone before it shows.
        floating.SetLocalScale(Uniform(0));
        continue;
      }
      ScaleTo(floating, Uniform(0), {.time = 0.3f, .ease = Ease::InBack});
    }
  }

  // Up out of the water, or on its way: a pad shows only once every pad before it on the path is
  // up, so that the way ahead comes into sight in the order it is hopped, the finish last, and
  // never a later pad across the water from a gap that fills in after.
  bool Up() const { return stoodUp_ || !IsEnabled(); }
  bool AllBeforeUp() const {
    for (const Ref<Node>& pad : hopper->listPlane) {
      if (!pad) continue;
      if (pad.get() == &node()) break;
      if (const auto* grows = pad->Get<GrowsOutInSight>(); grows && !grows->Up()) return false;
    }
    return true;
  }

  // From the camera as it stands now, and as it will stand over each pad still ahead of the
  // hopper that comes before this one.
  bool InSightAllTheWay(const Camera* camera = Camera::Main(), bool settled = false) const {
    if (!camera) return false;
    const auto* follow = camera->node().Get<CameraController_Jump>();
    if (!follow) return false;
    const Vec3 now = camera->node().Position();
    const Vec3 from = hopper->node().Position();
    const auto moved = [&](Vec3 over) {
      return settled ? over - from : follow->SettledFor(over) - now;
    };
    if (!WhollyInSight(*camera, {}) || !WhollyInSight(*camera, moved(from))) return false;
    for (const Ref<Node>& pad : hopper->listPlane) {
      if (!pad) continue;
      if (pad.get() == &node()) break;
      const Vec3 at = pad->Position();
      if (at.x + at.z < from.x + from.z - kHopAway) continue;
      if (!WhollyInSight(*camera, moved(at))) return false;
    }
    return true;
  }

  // Seen from the camera moved by `moved`.
  bool WhollyInSight(const Camera& camera, Vec3 moved) const {
    const Vec3 at = node().Position() - Vec3{moved.x, 0, moved.z};
    constexpr int kRound = 12;
    for (int i = 0; i < kRound; ++i) {
      const float angle = glm::radians(360.f * static_cast<float>(i) / kRound);
      for (const float y : {kPadTop, kPond}) {
        const Vec3 rim{at.x + kRim * std::cos(angle), y, at.z + kRim * std::sin(angle)};
        const Vec2 seen = camera.WorldToScreen(rim);
        if (seen.x < kMargin || seen.x > kScreenSize.x - kMargin || seen.y < kMargin ||
            seen.y > kUnderCounters) {
          return false;
        }
      }
    }
    return true;
  }

  // Its top breaks the surface 0.45 s into its half-second rise.
  static constexpr float kTopBreaksSurface = 0.44f;
  // The pad's rim with its outline, from its top down to the pond.
  static constexpr float kRim = 1.3f, kPadTop = 0, kPond = -0.75f;
  // Pixels from the screen's sides, and the bottom of the counters along the top.
  static constexpr float kMargin = 10, kUnderCounters = 1060;
  // A pad this far behind the hopper along the diagonal has been hopped from.
  static constexpr float kHopAway = 2.8f;
  // How far from the pad's middle nothing else floats: past its ripples and a lily pad's width.
  static constexpr float kClear = 3.6f;
  float risen_ = 0;
  bool stoodUp_ = false;
};

Node& GrowingOut(Node& plane, PlayerController_Jump& hopper) {
  Node& stone = *plane.Descendant("Stone");
  // Begun again, the first pads stand up from the first frame drawn; one out of sight goes under
  // at its first look and rises as ever.
  stone.SetLocalScale(Uniform(GameManager_Jump::isRestart ? 1 : 0));
  auto& grows = plane.Add<GrowsOutInSight>();
  grows.stone = stone;
  grows.hopper = hopper;
  grows.StandUpAtOnce();
  return plane;
}

void Path(Scene& scene, PlayerController_Jump& hopper) {
  scene.Child("Dec_Parent");
  Node& first = BuildPlatform(scene.Child("Start"), "FirstPanal", true);
  first.tag = "";
  first.Descendant("Stone")->Require<MeshRenderer>().SetMesh(models::Pad(models::kLilac));
  hopper.firstPlane = first;
  GoesUnderBehindHopper(first, hopper);
  hopper.redPlanePrefab = [&hopper](Vec3 at) -> Node& {
    Node& plane = BuildPlatform(SceneRoot(), "Plane", true);
    plane.SetPosition(at);
    GoesUnderBehindHopper(plane, hopper);
    return GrowingOut(plane, hopper);
  };
  hopper.yellowPlanePrefab = [&hopper](Vec3 at) -> Node& {
    Node& plane = BuildPlatform(SceneRoot(), "Plane", false);
    plane.SetPosition(at);
    GoesUnderBehindHopper(plane, hopper);
    return GrowingOut(plane, hopper);
  };
  hopper.coinPrefab = [&hopper](Vec3 at) -> Node& {
    Node& coin = BuildCoin(at);
    GrowsOutInSight* pad =
        hopper.currentPlane ? hopper.currentPlane->Get<GrowsOutInSight>() : nullptr;
    if (pad && pad->IsEnabled()) {
      // Up with its pad, or waiting under the water with it.
      coin.SetLocalScale(Uniform(hopper.currentPlane->Descendant("Stone")->LocalScale().x));
      pad->coin = coin;
    }
    return coin;
  };
}

// A big button in a lower corner, with a hand that shows it on level 1. Its picture is a little
// pad of its colour with a hop onto it, since the pad of that colour may lie either way.
Node& ColourButton(Node& parent, const char* name, Hue hue, const Picture& hop, float x,
                   Ref<Node>& hint) {
  Node& button = kit::RoundButton(parent, name, hop, hue).At(x, kColourButtonsY).Scaled(1.5f);
  Node& hand = parent.Child(std::string(name) + "Hint").At(x, kColourButtonsY).Hidden();
  kit::TargetRing(hand, "Ring", 100);
  // Its tip on the button's upper half at the rim nearer the middle of the screen, the hand
  // reaching in from there: the hop stays in sight and the whole hand stays on the screen.
  const float inward = x > 0 ? -1.f : 1.f;
  kit::HintHand(hand).At(inward * 46, 50).SetLocalScale({inward, 1, 1});
  hint = hand;
  return button;
}

// Three gold stars pop in one after another under the won level's ribbon: what a child earns by
// winning, since a level pays no coins. The middle one stands a little higher and bigger.
void WonStars(Node& ribbon) {
  Node& row = ribbon.Child("Stars").At(0, -112);
  for (int i = 0; i < 3; ++i) {
    const float side = static_cast<float>(i - 1);
    const float size = i == 1 ? 1.3f : 1.05f;
    Node& star = row.Sprite("Star" + std::to_string(i), "kit/star").At(side * 108, i == 1 ? -6 : 6);
    star.Turned(-side * 12).Scaled(0);
    star.Add<ScaleTweener>(
        Uniform(0), Uniform(size),
        TweenerOptions{
            .time = 0.35f, .delay = 0.3f + 0.25f * static_cast<float>(i), .ease = Ease::OutBack});
  }
}

// A pill with the gem and the gems held, which the wallet keeps up to date.
void GemPill(Node& counter, arcade::CoinManager& gems) {
  kit::Stretch(counter.Sprite("Pill", "minigames/tunnel/pill").image(), {150, 70}, {36, 34})
      .node()
      .At(14, 0);
  counter.Sprite("Gem", kGemPicture).At(-38, 0).Scaled(0.8f);
  gems.CoinText.push_back(
      kit::TextOf(kit::Figures(counter, "0", 40, kit::kInk, Align::Left).At(-6, 2)));
}

void Screens(Node& canvas, UIManager_Jump& ui, PlayerController_Jump& hopper,
             arcade::CoinManager& gems) {
  // Behind the counters, which it would hide as it falls.
  // It starts below them too, and falls from there.
  // Down either side, drifting outward, so that none lands on the hopper in the middle.
  Node& confetti = canvas.Child("Confetti").At(0, 390).Hidden();
  for (const float side : {-1.f, 1.f}) {
    Particles& fall = kit::Confetti(confetti, side < 0 ? "Left" : "Right");
    fall.node().At(side * 250, 0);
    fall.style.area = {200, 80};
    fall.style.direction = side < 0 ? Range{240, 268} : Range{272, 300};
    fall.style.burst /= 2;
    fall.style.rate /= 2;
  }
  ui.LevelCompletedParticals = confetti;
  // Along the top: the level, the gems that the daily gift pays, and the coins of the path.
  Node& header = canvas.Child("Header");
  ui.header = header;
  ui.levelNumberText = kit::TextOf(kit::Figures(header, "Level: 1", 42, kit::kWhite).At(-236, 468));
  GemPill(header.Child("Gems").At(-14, 468), gems);
  Node& coins = CoinPill(header).At(214, 468);
  ui.coinText = kit::TextOf(coins.ChildAt(0));
  // What the wallet holds from the first picture on, not a 0 until the screen's first update.
  ui.coinText->text =
      std::to_string(settings::GetCount(CoinManager_Jump::COINS, CoinManager_Jump::kStartingCoins));

  Node& title = canvas.Child("Title").At(0, 300);
  kit::Title(title, "Hop Hop!", 110, Hue::Green);
  Node& which = kit::Label(title, "Tap right for red, left for yellow", 36, kit::kInk).At(0, -100);
  // A tiny pad of each colour on the side of the screen that hops onto it, for a child who cannot
  // read the words: pictures only, with no hand, since the one thing to tap here is Play.
  which.Sprite("Yellow", "minigames/jump/lily_gold").At(-296, 0).Scaled(1.15f);
  which.Sprite("Red", "minigames/jump/lily_red").At(296, 0).Scaled(1.15f);
  ui.title = title;

  // The hops made of the level's, and under it, at the middle of the screen, a bar that fills
  // toward the finish's flag at its end, the one goal shown, with the hopper's face riding its tip.
  // The bar beside the count, not on it, so that it keeps its width as the count pops.
  Node& counted = canvas.Child("Counted").At(0, 360);
  ui.counted = counted;
  Node& score = kit::Figures(counted, "0/5", 96, kit::kWhite, Align::Centre);
  score.name = "Score";
  ui.score = kit::TextOf(score);
  Slider& bar = kit::SliderBar(counted, "Progress", 1, Hue::Green, 500);
  bar.node().At(0, -70);
  ui.progress = bar;
  ui.trail = counted.Child("Trail").At(0, -70);
  // The face of the look that hops, whichever was chosen.
  const models::HopperLook& chosen =
      models::kHoppers[arcade::CurrentCharacterIndexWithin(models::kHopperCount)];
  ui.progressFace = bar.node().Sprite("Face", chosen.face).At(-208, 6).Scaled(0.8f);
  // Over the pads, the counters and the count, under every panel.
  ui.coinFlights = canvas.Child("CoinFlights");

  // The one hint of the start screen: Play glows. A hand would lie over the menu's buttons.
  ui.playBtnBackgoung = kit::Glow(canvas, 140, "PlayGlow").At(0, kPlayY);
  Node& play = kit::WideButton(canvas, "Play", kit::icon::kPlay, Hue::Green, "Play").At(0, kPlayY);
  ui.playBtn = play;
  kit::OnClick(play).Add(ui, &UIManager_Jump::StartGame);

  // The colour buttons, and the hands of level 1 over them.
  Node& colours = canvas.Child("ColoredButtons");
  colours.Add<CanvasGroup>();
  ui.coloredButtons = colours;
  ColourButton(colours, "YellowButton", Hue::Gold, "minigames/jump/hop_gold", -210,
               hopper.TapYellow);
  ColourButton(colours, "RedButton", Hue::Red, "minigames/jump/hop_red", 210, hopper.TapRed);
  // Once the colour buttons have gone, after the first hops, the one cue left of which side hops
  // onto which colour, for a child who cannot read: a small pale pad of each colour low in its
  // corner, with no frame and nothing of a button about it. It takes no press.
  Node& sides = canvas.Child("SideColours").At(0, kColourButtonsY - 60).Hidden();
  for (const auto& [name, picture, x] : {std::tuple{"Yellow", "minigames/jump/lily_gold", -290.f},
                                         std::tuple{"Red", "minigames/jump/lily_red", 290.f}}) {
    sides.Sprite(name, picture).At(x, 0).Scaled(1.3f).image().color.a = 0.8f;
  }
  ui.sideColours = sides;

  // The end of a run: first its card, under its buttons.
  ui.endCard = kit::Panel(canvas, kEndCardSize, "EndCard").At(kEndCardAt).Hidden();
  ui.endCardTop = {kEndCardTop, kEndCardLostTop};
  ui.endCardBottom = kEndCardBottom;
  ui.LevelCompletedLabel =
      kit::Ribbon(canvas, "Level complete!", Hue::Green).At(0, kRibbonY).Hidden();
  ui.LevelCompletedLabel->name = "LevelCompleted";
  WonStars(*ui.LevelCompletedLabel);
  // What the run won, at the top of the card: the coins picked up on the way, counted up, or with
  // none, the level's flag and its number.
  Node& picked = WonRow(*ui.endCard, "RunCoins");
  picked.Sprite("Coin", "minigames/jump/coin").At(-36, 0).Scaled(0.75f);
  ui.runCoinsText =
      kit::TextOf(kit::Figures(picked, "+0", 46, kit::kCoinInk, Align::Left).At(-4, 2));
  ui.runCoins = picked;
  Node& played = WonRow(*ui.endCard, "EndLevel");
  played.Sprite("Flag", "minigames/jump/goal").At(-100, 2).Scaled(0.7f);
  ui.endLevelText =
      kit::TextOf(kit::Figures(played, "Level 1", 46, kit::kCoinInk, Align::Left).At(-70, 2));
  ui.endLevel = played;
  ui.LevelFailedLabel = kit::Ribbon(canvas, "Oh no!", Hue::Orange).At(0, kRibbonY).Hidden();
  ui.LevelFailedLabel->name = "LevelFailed";
  // A picture of the end of the run, at the start of the card's row, as large as the menu's, in
  // gold, apart from the gift's pink at the row's other end.
  // The button itself pops in from nothing, so its size is kept by the spot it stands on.
  Node& spot = canvas.Child("ShareSpot").At(kShareX, kEndButtonsY).Scaled(kEndMenuSize);
  Node& share = kit::RoundButton(spot, "Share", "minigames/jump/photo", Hue::Gold).Hidden();
  kit::FaceOf(share).Scaled(kEndFace);
  kit::OnClick(share).Add(ui, &UIManager_Jump::ShowShareUI);
  ui.shareBtn = share;
  Node& next =
      kit::WideButton(canvas, "Next", kit::icon::kNext, Hue::Green, "", kEndWidth).At(0, kEndNextY);
  ui.nextBtn = next.Hidden();
  kit::OnClick(next).Add(ui, &UIManager_Jump::RestartGame);
  Node& again = kit::WideButton(canvas, "Restart", kit::icon::kRetry, Hue::Orange, "", kEndWidth)
                    .At(0, kEndNextY);
  ui.restartBtn = again.Hidden();
  kit::OnClick(again).Add(ui, &UIManager_Jump::RestartGame);
}

// A tap beside a panel closes it, as the close button does, but not in its first moments: the
// second tap of a child's double tap on the button that opened it lands there.
class ClosesWhenTappedBeside final : public Component {
 public:
  ClosesWhenTappedBeside(UIManager_Jump& ui, void (UIManager_Jump::*close)())
      : ui_(ui), close_(close) {}

 private:
  static constexpr float kSettling = 0.4f;
  void OnCreate() override {
    node().Require<PointerEvents>().onClick.Add(*this, &ClosesWhenTappedBeside::Tapped);
  }
  void OnEnable() override { openedAt_ = Now(Clock::Real); }
  void Tapped() {
    if (ui_ && Now(Clock::Real) - openedAt_ >= kSettling) (ui_.get()->*close_)();
  }

  Ref<UIManager_Jump> ui_;
  void (UIManager_Jump::*close_)();
  float openedAt_ = 0;
};

void ClosedBySide(Node& shade, UIManager_Jump& ui, void (UIManager_Jump::*close)()) {
  shade.Add<ClosesWhenTappedBeside>(ui, close);
}

// The switches of the music and the sound, and the ways out to the game's pages.
void SettingsPanel(Node& canvas, UIManager_Jump& ui) {
  auto [root, shade, panel] =
      kit::Popup(canvas, "SettingsPanel", "Settings", {560, 580}, Hue::Teal);
  root.Hidden();
  ui.settingsUI = root;
  ClosedBySide(shade, ui, &UIManager_Jump::HideSettingsUI);
  const auto button = [&](const char* name, const Picture& icon, Vec2 at, Hue hue,
                          void (UIManager_Jump::*press)()) -> Node& {
    Node& made = kit::RoundButton(panel, name, icon, hue).At(at);
    kit::OnClick(made).Add(ui, press);
    return made;
  };
  ui.musicOnBtn =
      button("MusicOn", kit::icon::kMusicOn, {-90, 110}, Hue::Green, &UIManager_Jump::ToggleMusic);
  ui.musicOffBtn =
      button("MusicOff", kit::icon::kMusicOff, {-90, 110}, Hue::Grey, &UIManager_Jump::ToggleMusic);
  ui.soundOnBtn =
      button("SoundOn", kit::icon::kSoundOn, {90, 110}, Hue::Green, &UIManager_Jump::ToggleSound);
  ui.soundOffBtn =
      button("SoundOff", kit::icon::kSoundOff, {90, 110}, Hue::Grey, &UIManager_Jump::ToggleSound);
  Node& rate = kit::RoundButton(panel, "RateUs", "minigames/jump/rate", Hue::Gold).At(-150, -50);
  kit::OnClick(rate).Add(ui, &UIManager_Jump::RateUs,
                         services::AddressOf(services::Link::StorePage));
  button("FacebookPage", "minigames/jump/like", {0, -50}, Hue::Blue,
         &UIManager_Jump::OpenFacebookPage);
  button("TwitterPage", "minigames/jump/news", {150, -50}, Hue::Teal,
         &UIManager_Jump::OpenTwitterPage);
  button("CloseSettings", kit::icon::kCross, {0, -200}, Hue::Red, &UIManager_Jump::HideSettingsUI);
}

// Home, the characters, the settings and the gift: only where no run is under way.
void MenuButtons(Node& canvas, UIManager_Jump& ui) {
  Node& menu = canvas.Child("MenuButtons").At(0, kMenuY);
  ui.menuButtons = menu;
  ui.menuAtStart = {0, kMenuY, 0};
  ui.menuAtEnd = {0, kEndButtonsY, 0};
  ui.menuAtEndSize = kEndMenuSize;
  ui.menuFaceAtEnd = kEndFace;
  const std::tuple<const char*, Picture, Hue, void (UIManager_Jump::*)()> buttons[] = {
      {"Home", kit::icon::kHome, Hue::Blue, &UIManager_Jump::GoHome},
      {"Characters", kit::icon::kStar, Hue::Purple, &UIManager_Jump::LoadCharacterScene},
      {"Settings", kit::icon::kGear, Hue::Teal, &UIManager_Jump::ShowSettingsUI},
      {"Gift", kit::icon::kGift, Hue::Pink, &UIManager_Jump::GrabDailyReward},
  };
  float x = -225;
  int i = 0;
  for (const auto& [name, icon, hue, press] : buttons) {
    kit::OnClick(kit::RoundButton(menu, name, icon, hue).At(x, 0)).Add(ui, press);
    ui.menuStartX.push_back(x);
    ui.menuEndX.push_back(kEndMenuX[i++]);
    x += 150;
  }
}

void GiftPanel(Node& canvas, UIManager_Jump& ui) {
  auto [root, shade, panel] = kit::Popup(canvas, "GiftPanel", "Daily gift", {560, 710}, Hue::Pink);
  root.Hidden();
  ui.rewardUI = root;
  // Not while the gift is being given.
  ClosedBySide(shade, ui, &UIManager_Jump::HideRewardUI);
  auto& gift = root.Add<RewardUIController>();
  gift.sunburst = kit::Rays(panel, 190, "Sunburst").At(0, 40).Hidden();
  // A big present, filling the card: a box with a lid that opens.
  Node& box = panel.Sprite("GiftBox", "minigames/jump/gift_box").At(0, 10).Scaled(1.9f);
  gift.animatedGiftBox = box;
  // A gem hangs on the box's ribbon: what is inside, at a glance.
  box.Sprite("Gem", kGemPicture).At(0, -30).Scaled(0.55f);
  gift.lid = box.Sprite("Lid", "minigames/jump/gift_lid");
  // A big burst, the size of the present, out of its top as it opens.
  gift.burst = kit::SparkleBurst(panel, "GiftBurst");
  gift.burst->style.burst = 34;
  gift.burst->style.scale = {0.7f, 1.3f};
  gift.burst->node().At(0, 40);
  // The gift is gems of the runner's wallet: the gem is shown, big, with the count, once.
  Node& reward = panel.Child("Reward").At(0, 30).Hidden();
  reward.Sprite("Gem", kGemPicture).At(-110, 0).Scaled(1.5f);
  gift.rewardText =
      kit::TextOf(kit::Figures(reward, "0", 120, kit::kCoinInk, Align::Left).At(-50, 0));
  kit::Label(reward, "gems", 40).At(0, -90);
  gift.reward = reward;
  gift.congratsText = kit::Label(panel, "Well done!", 48, kit::kInk).At(0, 200).Hidden();
  gift.gemPicture = kGemPicture;
  // The gems fly up to the gem counter at the top, where they are kept.
  if (ui.header) gift.purse = ui.header->Descendant("Gems");
  // Inside the card, under the prize.
  Node& close = kit::RoundButton(panel, "CloseGift", kit::icon::kTick, Hue::Green).At(0, -245);
  gift.closeButton = close;
  kit::OnClick(close).Add(ui, &UIManager_Jump::HideRewardUI);
}

void SharePanel(Node& canvas, UIManager_Jump& ui) {
  auto [root, shade, panel] = kit::Popup(canvas, "SharePanel", "Your hop", {560, 760}, Hue::Blue);
  root.Hidden();
  ui.shareUI = root;
  ClosedBySide(shade, ui, &UIManager_Jump::HideShareUI);
  auto& share = root.Add<ShareUIController>();
  ui.shareUIController = share;
  share.container = {360, 460};
  share.staticImage = panel.Child("Picture").At(0, 40).Add<Image>();
  // A rounded frame over its straight edges: a photo, not a cut-out.
  panel.Sprite("Frame", "minigames/jump/frame").At(0, 40);
  share.noImageMsg = kit::Label(panel, "No picture yet", 40).At(0, 40).Hidden();
  // The same camera as the button that turns to the picture: one sign for "your picture".
  share.clipPlayer = panel.Sprite("Clip", "minigames/jump/snapshot").At(0, 40).Scaled(2);
  // With no clip to play, a hand shows the purple button that turns to the run's picture, and the
  // words send the child to that same button.
  Node& noClip = panel.Child("NoClip").Hidden();
  kit::Label(noClip, "Tap the camera below!", 34).At(0, -110);
  kit::HintHand(noClip).At(-180, -264);
  share.noClipMsg = noClip;
  // The button that turns to the run's picture shows a camera, as the end panel's does.
  kit::OnClick(
      kit::RoundButton(panel, "SwitchFormat", "minigames/jump/photo", Hue::Purple).At(-150, -300))
      .Add(share, &ShareUIController::SwitchFormat);
  // Sending the picture to someone dear: a heart, where an arrow said nothing of what it does.
  kit::OnClick(kit::RoundButton(panel, "SharePicture", kit::icon::kHeart, Hue::Pink).At(0, -300))
      .Add(share, &ShareUIController::Share);
  kit::OnClick(kit::RoundButton(panel, "CloseShare", kit::icon::kCross, Hue::Red).At(150, -300))
      .Add(ui, &UIManager_Jump::HideShareUI);
}

// No code opens it: a miss ends the run at once.
void MissedPanel(Node& canvas, UIManager_Jump& ui) {
  auto [root, shade, panel] =
      kit::Popup(canvas, "MissedPanal", "Keep going?", {520, 420}, Hue::Blue);
  root.Hidden();
  ui.MissedPanal = root;
  kit::OnClick(kit::WideButton(panel, "Revive", kit::icon::kHeart, Hue::Green, "Go on").At(0, -40))
      .Add(ui, &UIManager_Jump::RevivePlayer);
  Node& video = kit::RoundButton(panel, "WatchVideo", kit::icon::kVideo, Hue::Purple).At(0, 90);
  kit::OnClick(video).Add(ui, &UIManager_Jump::ShowRewardVedio);
  ui.watchRewardedAdBtn = video;
}

// The analytics hooks, and the social pages that the settings lead to: those the services know.
void Companions(Scene& scene) {
  scene.Child("FireBaseAnalyticsManager").Add<FireBaseAnalyticsManager>();
  auto& info = scene.Child("AppInfo").Add<AppInfo>();
  info.FACEBOOK_LINK = services::AddressOf(services::Link::FirstSocialPage);
  info.TWITTER_LINK = services::AddressOf(services::Link::SecondSocialPage);
}

}  // namespace

void BuildMain(Scene& scene) {
  scene.Child("GameManager_Jump").Add<GameManager_Jump>();
  arcade::CoinManager& gems = AddManagers(scene);
  Companions(scene);

  BuildWater(scene);
  PlayerController_Jump& hopper = BuildHopper(scene);
  Path(scene, hopper);
  Node& camera = MainCamera(scene, hopper);
  BuildBee(scene, hopper);
  BuildButterfly(scene, hopper, camera);

  Node& canvas = kit::Canvas(scene);
  // The way home ends under the hub's sky.
  kit::SkyAhead(canvas);
  auto& ui = canvas.Add<UIManager_Jump>();
  ui.playerController = hopper;
  Screens(canvas, ui, hopper, gems);
  MenuButtons(canvas, ui);
  SettingsPanel(canvas, ui);
  GiftPanel(canvas, ui);
  SharePanel(canvas, ui);
  MissedPanel(canvas, ui);
  // Over all, the game's own curtain, its wallpaper and heart badge, that a run begun again fades
  // through, from the old end to the new pond: never a cut, nor a blank screen, between them.
  Node& veil = canvas.Child("Veil").Hidden();
  ui.veil = shell::DressAsCurtain(veil);
  // Taps on the new pond are the run's own as it clears.
  ui.veil->takesPointer = false;
  // A coin taken sparkles where it was and flies up to the counter.
  hopper.particle = [ui = Ref(ui)](Vec3 at) {
    CoinSparkle(at);
    if (ui) ui->CoinTaken(at);
  };
  // The title would peek over the top of the panels' ribbons.
  Node& title = *canvas.Descendant("Title");
  title.Add<CanvasGroup>().takesPointer = false;
  const std::vector<Ref<Node>> panels = {*canvas.Descendant("SettingsPanel"),
                                         *canvas.Descendant("GiftPanel"),
                                         *canvas.Descendant("SharePanel")};
  title.Add<arcade::HiddenBehindPanels>().panels = panels;
  // So would the end's ribbons, high on the screen when the path ahead lies lower.
  for (const Ref<Node>& ribbon : {ui.LevelCompletedLabel, ui.LevelFailedLabel}) {
    ribbon->Add<CanvasGroup>();
    ribbon->Add<arcade::HiddenBehindPanels>().panels = panels;
  }
  // What stands under a panel's card and is wider or lower than it, the start's Play and the row
  // of round buttons, or the end's card with its buttons, is not seen round its edges while the
  // panel is open: the card and the dimmed screen alone show.
  for (const Ref<Node>& under : {ui.playBtn, ui.playBtnBackgoung, ui.menuButtons, ui.restartBtn,
                                 ui.nextBtn, ui.shareBtn, ui.endCard, ui.watchRewardedAdBtn}) {
    if (!under) continue;
    if (!under->Get<CanvasGroup>()) under->Add<CanvasGroup>();
    auto* hidden = under->Get<arcade::HiddenBehindPanels>();
    (hidden ? *hidden : under->Add<arcade::HiddenBehindPanels>()).panels = panels;
  }
}

}  // namespace jump
