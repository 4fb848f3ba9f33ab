#include <algorithm>

#include "engine/render/shader_values.h"
#include "kit/lettering.h"
#include "minigames/arcade/coin_manager.h"
#include "minigames/arcade/revive.h"
#include "minigames/tunnel/board_shop.h"
#include "tunnel_test.h"

namespace tunnel {
namespace {

class TunnelFlow : public TunnelTest {
 protected:
  void SetUp() override {
    TunnelTest::SetUp();
    TunnelManager::maxThreats = 1;
    TunnelManager::threatChance = 90;
    TunnelManager::generateThreats = false;
    ScoreManager::calculateScore = false;
    ScoreManager::score = 0;
    arcade::reviveFlag = false;
  }
  static int ActiveThreats() {
    int shown = 0;
    for (auto& segment : TunnelManager::activeTunnelSegments) {
      for (auto& threat : segment->threats) shown += threat->IsActive() ? 1 : 0;
    }
    return shown;
  }
  void Start() {
    FingerTap(PixelOf(Named("Start")));
    RunSeconds(0.5f);
  }
  // A run after the tutorial, its germs and gems coming three at a time.
  void StartABusyRun() {
    settings::SetString("RunTutorial", "Done");
    EnterTunnel();
    Start();
    TunnelManager::maxThreats = 3;
    TunnelManager::threatGemChance = 30;
  }
  // A finger drawn across the shop's row from `from` by `by` pixels in `steps` frames, then let go
  // and the row given `settle` seconds.
  void Swipe(float from, float by, int steps = 10, float settle = 0.6f) {
    Press({from, 700});
    for (int step = 1; step <= steps; ++step) {
      MovePointer(Vec2{from + by * static_cast<float>(step) / static_cast<float>(steps), 700});
      RunFrames(1);
    }
    Release();
    RunSeconds(settle);
  }
  // A run after the tutorial, crashed, and its card's Menu pressed once it takes a press.
  void CrashAndPressMenu() {
    settings::SetString("RunTutorial", "Done");
    EnterTunnel();
    Start();
    arcade::reviveFlag = true;
    Rider().miss();
    RunSeconds(3.f);
    FingerTap(PixelOf(Named("HomeButton")));
  }
};

// Until the last hint has gone, nothing scores and no threat comes; the shot that ends the
// tutorial turns both on, and a second visit keeps its own segments only.
TEST_F(TunnelFlow, TheTutorialHoldsBackThreatsAndScore) {
  EnterTunnel();
  const auto pooled = [] {
    return TunnelManager::activeTunnelSegments.size() + TunnelManager::Recyclables.size();
  };
  EXPECT_EQ(pooled(), 25u);
  Start();
  for (const Vec2 tap : {Vec2{600, 300}, Vec2{100, 300}}) {
    FingerTap(tap);
    RunSeconds(3);
    EXPECT_EQ(ScoreManager::score, 0);
    EXPECT_EQ(ActiveThreats(), 0);
  }
  EXPECT_TRUE(Named("HintShoot").IsActive());
  FingerTap({480, 300});  // the boundary of the right third shoots
  RunSeconds(0.2f);
  EXPECT_FALSE(Named("HintShoot").IsActive());
  EXPECT_EQ(settings::GetString(Rider().RunTutorial), "Done");
  // The rings already ahead are decorated at once, so that germs and gems come within moments;
  // the nearest stay bare, so that nothing appears right in front of the rider.
  EXPECT_GE(ActiveThreats(), 5);
  const float rider = Rider().node().Position().z;
  for (const auto& segment : TunnelManager::activeTunnelSegments) {
    if (!segment->activeThreats.empty() || !segment->activeGems.empty()) {
      EXPECT_GT(segment->node().Position().z - rider, 18) << "a ring decorated too near";
    }
  }
  // The shot that ended it healed the practice germ; unsteered, he rides on through the germs
  // unhurt, as just after a revive, so that the count is seen to go on.
  Rider().Revived = true;
  RunSeconds(12);
  EXPECT_FALSE(Rider().dazed);
  EXPECT_GT(ScoreManager::score, 10);
  EXPECT_GT(ActiveThreats(), 0);

  LoadScene(kTunnelScene);
  RunSeconds(0.5f);
  EXPECT_EQ(pooled(), 25u);
}

// A quick click on Go, pressed and let go within one frame, starts the run and does not also
// steer: the first hint, to turn right, is still to come.
TEST_F(TunnelFlow, TheTapOnGoIsNotAlsoASteer) {
  EnterTunnel();
  Tap(PixelOf(Named("Start")));
  RunSeconds(1);
  EXPECT_TRUE(Rider().acceptInput);
  EXPECT_EQ(Rider().wantedRotation.z, 0);
  EXPECT_TRUE(Named("HintRight").IsActive());
}

// While the hint to shoot is up, a practice germ waits in the rider's lane: the rider rides
// through it unharmed and uncounted, the first shot heals it with a real germ's burst, and once
// the hint has gone by a turn instead it shrinks away.
TEST_F(TunnelFlow, ThePracticeGermIsHealedByTheFirstShotAndNeverStopsTheRider) {
  const auto toTheShootingHint = [&] {
    EnterTunnel();
    Start();
    for (const Vec2 tap : {Vec2{600, 300}, Vec2{100, 300}}) {
      FingerTap(tap);
      RunSeconds(3);
    }
    ASSERT_TRUE(Named("HintShoot").IsActive());
  };
  toTheShootingHint();
  Node& germ = Named("PracticeGerm");
  ASSERT_TRUE(germ.IsActive());
  EXPECT_GT(Named("PracticeGermAhead").LocalScale().x, 0.9f) << "grown in with the hint";
  const int gems = arcade::CoinManager::Instance()->Coins();
  // What carries it is set on him each frame, before the contacts; it puts itself back ahead.
  for (int frame = 0; frame < 10; ++frame) {
    Named("PracticeGermAhead").SetPosition(Named("Sensor").Position());
    RunFrames(1);
  }
  EXPECT_TRUE(Rider().acceptInput) << "the practice germ never ends the run";
  EXPECT_FALSE(Rider().dazed);
  EXPECT_EQ(ScoreManager::score, 0);
  EXPECT_EQ(arcade::CoinManager::Instance()->Coins(), gems);
  RunSeconds(0.2f);  // back ahead of him
  FingerTap({360, 300});
  ASSERT_TRUE(RunUntil([&] { return !germ.IsActive(); }, 1)) << "the first shot heals it";
  EXPECT_NE(Named("Rider").Descendant("Burst"), nullptr) << "healed as a real germ is";
  EXPECT_EQ(arcade::CoinManager::Instance()->Coins(), gems);

  // A child's first visit again: no threat in the tube until the tutorial is done.
  settings::SetString("RunTutorial", "");
  TunnelManager::generateThreats = false;
  toTheShootingHint();
  Node& again = Named("PracticeGerm");
  FingerTap({600, 300});  // the hint goes by a turn
  RunSeconds(1);
  EXPECT_FALSE(again.IsActive()) << "it shrinks away unhealed";
}

// However many threats a segment draws, they take slots of their own, and its one pickup another.
TEST_F(TunnelFlow, ASegmentsDrawsNeverShareASlot) {
  EnterTunnel();
  auto& manager = *Ref(Find<TunnelManager>());
  TunnelManager::threatChance = 101;
  TunnelManager::threatGemChance = 30;
  for (const int threats : {1, 2, 4}) {
    TunnelManager::maxThreats = threats;
    for (int round = 0; round < 20; ++round) {
      TunnelSegment& segment = *TunnelManager::activeTunnelSegments[round];
      segment.RestoreDefaults();
      segment.RestoreGemsDefaults();
      manager.Decorate(segment);
      std::set<int> slots;
      for (std::size_t s = 0; s < segment.threats.size(); ++s) {
        if (segment.threats[s]->IsActive() || segment.Gems[s]->IsActive())
          slots.insert(static_cast<int>(s));
      }
      EXPECT_EQ(segment.activeThreats.size(), static_cast<std::size_t>(threats));
      EXPECT_EQ(segment.activeGems.size(), 1u);
      EXPECT_EQ(slots.size(), static_cast<std::size_t>(threats + 1)) << threats << " threats";
    }
  }
}

TEST_F(TunnelFlow, TheScoreRaisesTheDifficultyWhileTheRiderIsNotStopped) {
  EnterTunnel();
  const struct {
    int score;
    bool stopped;
    int maxThreats, threatChance;
  } cases[] = {{199, false, 1, 90},
               {200, false, 2, 60},
               {400, false, 2, 60},
               {401, false, 4, 50},
               {401, true, 1, 90}};
  for (const auto& c : cases) {
    TunnelManager::maxThreats = 1;
    TunnelManager::threatChance = 90;
    ScoreManager::score = c.score;
    Rider().Stoped = c.stopped;
    RunFrames(1);
    EXPECT_EQ(TunnelManager::maxThreats, c.maxThreats) << c.score;
    EXPECT_EQ(TunnelManager::threatChance, c.threatChance) << c.score;
  }
}

// With the revive flag set, as it is from the first countdown on, every miss ends the run at once
// and knocks the rider flat; the home button then stores a new best and empties the score, and the
// next run starts afresh.
TEST_F(TunnelFlow, AMissEndsTheRunAndItsPanelCountsItInTheBest) {
  settings::SetString("RunTutorial", "Done");
  EnterTunnel();
  Start();
  EXPECT_EQ(Rider().Ani->Current(), "Running");
  arcade::reviveFlag = true;
  ScoreManager::score = 42;
  Rider().miss();
  RunFrames(2);
  EXPECT_EQ(Rider().Ani->Current(), "Crash");
  // The crash is seen first under the score and its bar, which stay up until the card comes, the
  // rider tumbling, before the card comes over him.
  RunSeconds(0.4f);
  EXPECT_EQ(Rider().Ani->Current(), "Crash");
  EXPECT_EQ(Named("Game Over Panal").Require<CanvasGroup>().alpha, 0) << "the card hid the crash";
  EXPECT_EQ(Named("TopBar").Require<CanvasGroup>().alpha, 1) << "the bar left before the card";
  EXPECT_EQ(Named("Beside The Card").Require<CanvasGroup>().alpha, 1);
  // Then the meters and the gem counter, which the ad box and the card would cut, go at once as
  // it comes, and so do the score and its bar, whole: the bar never sticks out half-faded beside
  // the card.
  // The card comes solid, never seen through, with a pop from a little smaller.
  std::vector<float> pop;
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames(1);
    const float card = Named("Game Over Panal").Require<CanvasGroup>().alpha;
    EXPECT_LE(Named("TopBar").Require<CanvasGroup>().alpha + card, 1.001f) << frame;
    EXPECT_TRUE(card == 0 || card == 1) << "a see-through card at frame " << frame;
    if (card > 0) pop.push_back(Named("Card").LocalScale().x);
    if (card > 0) {
      EXPECT_EQ(Named("Beside The Card").Require<CanvasGroup>().alpha, 0) << frame;
      EXPECT_EQ(Named("In Game UI").Require<CanvasGroup>().alpha, 0) << frame;
    }
  }
  ASSERT_GE(pop.size(), 3u);
  EXPECT_LT(pop.front(), 0.8f) << "the card came at its full size at once";
  EXPECT_LT(pop[1], 1.f) << "the card's pop was over in a frame";
  EXPECT_EQ(Named("TopBar").Require<CanvasGroup>().alpha, 0);
  EXPECT_FALSE(Rider().acceptInput);
  EXPECT_FALSE(Named("RevivePanal").IsActive());
  EXPECT_EQ(Named("Game Over Panal").Require<CanvasGroup>().alpha, 1);
  // The panel counts the run in the best it shows.
  EXPECT_EQ(settings::GetInt(kBestScoreKey), 42);
  EXPECT_EQ(Named("BestScoreText").Require<Text>().text, "42");
  EXPECT_TRUE(Named("NewBest").IsActive()) << "a new best is cheered";
  // No last run to show before the first has closed.
  EXPECT_FALSE(Named("LastTime").IsActive());
  // The button comes with the card, a little small, but the taps of the shooting hand leave it
  // up, in the card's first two seconds and for as long after as they go on: only once it has
  // settled and the taps have stopped does the button swell and take the press.
  EXPECT_GT(Named("HomeButton").LocalScale().x, 0.8f) << "the card came without its button";
  EXPECT_LT(Named("HomeButton").LocalScale().x, 0.9f) << "the button looked ready too soon";
  const auto lit = [] { return Named("HomeButton").Require<CanvasGroup>().alpha; };
  EXPECT_LT(lit(), 0.6f) << "the waiting button is not dimmed";
  for (int tap = 0; tap < 10; ++tap) {
    FingerTap(PixelOf(Named("HomeButton")));
    RunSeconds(0.3f);
    EXPECT_EQ(Named("Game Over Panal").Require<CanvasGroup>().alpha, 1) << "tap " << tap;
    EXPECT_EQ(ScoreManager::score, 42);
  }
  EXPECT_LT(Named("HomeButton").LocalScale().x, 0.9f) << "the button looked ready mid-taps";
  EXPECT_LT(lit(), 0.6f) << "the button lit up mid-taps";
  RunSeconds(1);
  EXPECT_GT(Named("HomeButton").LocalScale().x, 0.99f) << "the settled card shows its button";
  EXPECT_EQ(lit(), 1) << "the ready button is still dimmed";
  EXPECT_NEAR(Named("Card").LocalScale().x, 1.f, 1e-4f) << "the card stands at its size";
  FingerTap(PixelOf(Named("HomeButton")));
  // The card goes wholly before the menu comes: the two are never seen through each other, and
  // the veil stands between them, so that the tube is never bare.
  int bare = 0;
  for (int frame = 0; frame < 40; ++frame) {
    RunFrames(1);
    const float menu = Named("Main Menu UI").Require<CanvasGroup>().alpha;
    const float card = Named("Game Over Panal").Require<CanvasGroup>().alpha;
    const float veil = Named("Game Over Flash").Require<CanvasGroup>().alpha;
    EXPECT_EQ(std::min(menu, card), 0) << frame;
    if (menu == 0 && card == 0 && veil < 1) ++bare;
  }
  EXPECT_EQ(bare, 0);
  RunSeconds(1.5f);
  EXPECT_EQ(settings::GetInt(kBestScoreKey), 42);
  EXPECT_EQ(ScoreManager::score, 0);
  EXPECT_EQ(Named("Main Menu UI").Require<CanvasGroup>().alpha, 1);
  EXPECT_EQ(Named("Game Over Panal").Require<CanvasGroup>().alpha, 0);
  // The menu after a ride still tells what the gems are for, though the first hint has gone.
  for (const Node* shown = Named("Story").Descendant("Row"); shown; shown = shown->Parent()) {
    EXPECT_TRUE(shown->IsActive()) << shown->name << " hides the next board's price";
  }

  Start();  // another run in the same scene
  EXPECT_TRUE(Rider().acceptInput);
  EXPECT_EQ(Named("Beside The Card").Require<CanvasGroup>().alpha, 1) << "the meters came back";
  EXPECT_TRUE(Named("LastTime").IsActive()) << "the run before is the last time";
  EXPECT_TRUE(TunnelManager::generateThreats && ScoreManager::calculateScore);
  EXPECT_EQ(Named("Main Menu UI").Require<CanvasGroup>().alpha, 0);

  // A run short of the best has no ribbon: the rows of the last time and the best come down into
  // its room together, still over the button.
  ScoreManager::score = 5;
  Rider().miss();
  RunSeconds(2.5f);
  ASSERT_EQ(Named("Game Over Panal").Require<CanvasGroup>().alpha, 1);
  EXPECT_FALSE(Named("NewBest").IsActive());
  EXPECT_LT(Named("BestTime").LocalPosition().y, -20);
  EXPECT_EQ(Named("LastTime").LocalPosition().y, Named("BestTime").LocalPosition().y);
  EXPECT_GT(PixelOf(Named("BestScoreText")).y, PixelOf(Named("HomeButton")).y + 80)
      << "the best's figure came down onto the button";
}

// A first miss with the flag still clear opens the revive panel, which at once sets the flag and
// ends the run: the panel is never seen, not even for a frame, and the crash card follows.
TEST_F(TunnelFlow, ARevivePanelThatEndsTheRunAtOnceIsNeverSeen) {
  settings::SetString("RunTutorial", "Done");
  EnterTunnel();
  Start();
  arcade::reviveFlag = false;
  Rider().miss();
  bool opened = false;
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames(1);
    const Node& panel = Named("RevivePanal");
    if (!panel.IsActive()) continue;
    opened = true;
    EXPECT_EQ(panel.Get<CanvasGroup>()->alpha, 0) << frame;
  }
  EXPECT_TRUE(opened);
  EXPECT_TRUE(arcade::reviveFlag);
  RunSeconds(1);
  EXPECT_EQ(Named("Game Over Panal").Require<CanvasGroup>().alpha, 1);
}

// A release of Right or Left turns the rider by the fixed angle and moves the tutorial on; in the
// free mode holding the key turns it on and on. Nothing turns before the run starts.
TEST_F(TunnelFlow, TheArrowKeysSteer) {
  EnterTunnel();
  PressKey(Key::Right);
  EXPECT_EQ(Rider().wantedRotation.z, 0);
  Start();
  KeyDown(Key::Right);
  RunFrames(5);
  EXPECT_EQ(Rider().wantedRotation.z, 0);
  KeyUp(Key::Right);
  EXPECT_EQ(Rider().wantedRotation.z, 45);
  EXPECT_EQ(Rider().hintcount, 2);
  PressKey(Key::Left);
  PressKey(Key::Left);
  EXPECT_EQ(Rider().wantedRotation.z, -45);

  Rider().SetFixedRotationType(false);
  KeyDown(Key::Left);
  RunFrames(59);
  KeyUp(Key::Left);
  const float perSecond = Rider().rotationSpeed * 10;
  EXPECT_NEAR(Rider().wantedRotation.z, -45 - perSecond, 0.01f * perSecond);
}

TEST_F(TunnelFlow, EnergyCellsComeAndGo) {
  EnterTunnel();
  PlayerController& rider = Rider();
  const auto shown = [&] {
    int cells = 0;
    for (auto& cell : rider.EnergyObjects) cells += cell->IsActive() ? 1 : 0;
    return cells;
  };
  EXPECT_EQ(shown(), 15);
  rider.MinusEnergyBar();
  rider.MinusEnergyBar();
  EXPECT_EQ(shown(), 13);
  rider.PlusEnergyBar();
  EXPECT_EQ(shown(), 14);
  rider.EnergyLevel = 1;
  rider.AssigneEnergyBar();
  EXPECT_EQ(shown(), 1);
  rider.MinusEnergyBar();
  rider.MinusEnergyBar();  // below empty: nothing to hide
  EXPECT_EQ(shown(), 0);
}

// Whatever the rider takes, a gem, a battery or a bottle of medicine, is seen to be taken: it
// goes, and a sparkle bursts where it was, carried along with him.
TEST_F(TunnelFlow, EveryPickupTakenBurstsIntoASparkle) {
  settings::SetString("RunTutorial", "Done");
  EnterTunnel();
  Start();
  for (const char* name : {"Gem", "EnergyCell", "Refill"}) {
    RunSeconds(1);  // the last sparkle is over
    ASSERT_EQ(Named("Rider").Descendant("Burst"), nullptr) << name;
    Node& pickup = Named(name);
    pickup.SetActive(true);
    pickup.SetPosition(Named("Sensor").Position());
    RunSeconds(0.1f);
    EXPECT_FALSE(pickup.IsActive()) << name << " is taken";
    EXPECT_NE(Named("Rider").Descendant("Burst"), nullptr) << name << " sparkles";
  }
}

// A battery he takes flies from where it was to the energy meter's bolt, and a bottle to the
// sprayer's meter, and each is gone there.
TEST_F(TunnelFlow, ACaughtPickupFliesToItsMeter) {
  settings::SetString("RunTutorial", "Done");
  EnterTunnel();
  Start();
  for (const auto& [name, caughtName, meter, mark] :
       {std::tuple{"EnergyCell", "CaughtBattery", "Energy", "Bolt"},
        std::tuple{"Refill", "CaughtBottle", "Ammo", "Icon"}}) {
    Node& pickup = Named(name);
    pickup.SetActive(true);
    pickup.SetPosition(Named("Sensor").Position());
    RunSeconds(0.1f);
    Node* caught = Named("In Game UI").Descendant(caughtName);
    ASSERT_NE(caught, nullptr) << name;
    const Ref<Node> flier(*caught);
    const Node* to = Named(meter).Descendant(mark);
    ASSERT_NE(to, nullptr) << name;
    const auto fromTheMeter = [&] { return glm::length(PixelOf(*flier) - PixelOf(*to)); };
    const float first = fromTheMeter();
    RunSeconds(0.2f);
    ASSERT_TRUE(flier) << name;
    EXPECT_LT(fromTheMeter(), first - 50) << name << " flies to its meter";
    RunSeconds(0.4f);
    EXPECT_FALSE(flier) << name << " is gone there";
  }
}

// A germ the medicine heals rides along with the rider and floats away from him on the screen,
// so that he never rides into its face, and it is gone soon after.
TEST_F(TunnelFlow, AHealedGermFloatsAwayFromTheRider) {
  settings::SetString("RunTutorial", "Done");
  EnterTunnel();
  Start();
  RunSeconds(1);
  Node& drop = Rider().playerShooting->bulletPrefab(SceneRoot());
  const Vec3 ahead = Named("Sensor").Position() + Named("Rider").Forward() * 1.5f;
  drop.Require<Bullet>().hitBurst(ahead);
  drop.DestroyAtOnce();
  Node* healed = Named("Rider").Descendant("Burst");
  ASSERT_NE(healed, nullptr) << "the healed face rides with him";
  const Ref<Node> face(*healed);
  const auto apart = [&] {
    const Camera& camera = *Camera::Main();
    return glm::length(camera.WorldToScreen(face->Position()) -
                       camera.WorldToScreen(Named("Sensor").Position()));
  };
  const float first = apart();
  RunSeconds(0.4f);
  ASSERT_TRUE(face);
  EXPECT_GT(apart(), first + 100) << "it stays by his helmet";
  RunSeconds(0.5f);
  EXPECT_FALSE(face) << "it is gone";
}

// The empty bar of medicine says what it waits for: a hollow drop lies on it until a bottle
// brings drops again.
TEST_F(TunnelFlow, TheEmptySprayBarShowsWhatFillsIt) {
  settings::SetString("RunTutorial", "Done");
  EnterTunnel();
  Start();
  PlayerShooting& gun = *Rider().playerShooting;
  for (const int left : {10, 0, 1}) {
    gun.currentBullets = left;
    RunFrames(1);
    EXPECT_EQ(Named("EmptyDrops").IsActive(), left == 0) << left << " drops left";
  }
  // Empty, the hollow drop beats, calling for a bottle.
  gun.currentBullets = 0;
  float smallest = 10, largest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames(1);
    const float size = Named("EmptyDrops").LocalScale().x;
    smallest = std::min(smallest, size), largest = std::max(largest, size);
  }
  EXPECT_GT(largest - smallest, 0.1f);
}

// The shop opened while the flash after Home is still fading keeps the screen: the end of the
// flash does not bring the menu back over it.
TEST_F(TunnelFlow, TheShopOpenedDuringTheFlashStaysOnTop) {
  CrashAndPressMenu();
  ASSERT_TRUE(
      RunUntil([] { return Named("Main Menu UI").Require<CanvasGroup>().takesPointer; }, 1));
  ASSERT_GT(Named("Game Over Flash").Require<CanvasGroup>().alpha, 0) << "the flash is still on";
  FingerTap(PixelOf(Named("Boards")));
  RunSeconds(1);
  EXPECT_TRUE(Named("BoardShopPanel").IsActive());
  EXPECT_EQ(Named("Main Menu UI").Require<CanvasGroup>().alpha, 0);
  EXPECT_FALSE(Named("Main Menu UI").Require<CanvasGroup>().takesPointer);
}

// A germ or a pickup riding the upper wall rises on the screen as it comes near, towards the bar
// across the top: it is gone before it reaches the bar, and none is ever drawn reaching under it,
// however the rider turns the tube, nor shrinks anywhere but up by the bar.
TEST_F(TunnelFlow, NoToyIsEverDrawnUnderTheTopBar) {
  StartABusyRun();
  Node& header = Named("Header");
  const float foot = ScreenPixelOf(header).y + header.Require<Image>().Area().min.y;
  // The box on the screen that a toy's drawn picture spans, from every corner of its meshes.
  const auto pictureOf = [](const Node& toy, const Camera& camera) {
    const Camera::ScreenMapping toScreen = camera.ToScreen();
    const ShaderBend bend = TheShadersBend();
    const Vec3 eye = camera.node().Position(), forward = camera.node().Forward();
    Rect box{Vec2(1e9f), Vec2(-1e9f)};
    const auto reach = [&](const Node& node, auto&& self) -> void {
      if (!node.IsActive()) return;
      if (const auto* look = node.Get<MeshRenderer>(); look && look->IsEnabled() && look->mesh()) {
        for (const platform::SolidVertex& corner : look->mesh()->vertices) {
          const Vec3 at = bend(node.LocalToWorld({corner.x, corner.y, corner.z}));
          if (glm::dot(at - eye, forward) <= 0) continue;
          const Vec2 pixel = toScreen(at);
          box.min = glm::min(box.min, pixel), box.max = glm::max(box.max, pixel);
        }
      }
      for (int i = 0; i < node.ChildCount(); ++i) self(node.ChildAt(i), self);
    };
    reach(toy, reach);
    return box;
  };
  int nearTheBar = 0;
  for (int frame = 0; frame < 1500; ++frame) {
    Rider().Revived = true;
    if (frame % 70 == 0) FingerTap({frame % 140 == 0 ? 620.f : 100.f, 300});
    RunFrames(1);
    const Camera& camera = *Camera::Main();
    for (const Ref<TunnelSegment>& segment : TunnelManager::activeTunnelSegments) {
      for (const auto* toys : {&segment->threats, &segment->Gems}) {
        for (const Ref<Node>& toy : *toys) {
          const Rect drawn = pictureOf(*toy, camera);
          // Only what shows below the bar and on the screen counts.
          if (drawn.min.y >= foot || drawn.max.x <= 0 || drawn.min.x >= kScreenSize.x) continue;
          EXPECT_LE(drawn.max.y, foot) << toy->name << " at frame " << frame;
          if (drawn.max.y > foot - 150) ++nearTheBar;
        }
      }
    }
  }
  EXPECT_GT(nearTheBar, 20) << "no toy came up by the bar";
}

// From Menu on the crash card, every frame shows the card, the veil or the menu over the whole
// play area; once the menu shows, none of the run's germs and gems is drawn, and the rider stands
// on his board facing the camera, as the menu first shows him.
TEST_F(TunnelFlow, TheCardGoesToTheMenuUnderAVeil) {
  StartABusyRun();
  RunSeconds(4);
  Rider().miss();
  RunSeconds(3);
  // A germ and a gem still in the tube as the card's button is pressed, as the germ he hit is.
  int left = 0;
  for (const Ref<TunnelSegment>& segment : TunnelManager::activeTunnelSegments) {
    for (const auto* toys : {&segment->threats, &segment->Gems}) {
      if (!toys->empty() && left < 2) (*toys)[0]->SetActive(true), ++left;
    }
  }
  ASSERT_EQ(left, 2);
  const auto toysShown = [] {
    int shown = 0;
    for (const Ref<TunnelSegment>& segment : TunnelManager::activeTunnelSegments) {
      for (const auto* toys : {&segment->threats, &segment->Gems}) {
        for (const Ref<Node>& toy : *toys) shown += toy->IsActive() ? 1 : 0;
      }
    }
    return shown;
  };
  FingerTap(PixelOf(Named("HomeButton")));
  bool veiled = false;
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames(1);
    const float menu = Named("Main Menu UI").Require<CanvasGroup>().alpha;
    const float card = Named("Game Over Panal").Require<CanvasGroup>().alpha;
    const float veil = Named("Game Over Flash").Require<CanvasGroup>().alpha;
    veiled |= veil == 1;
    EXPECT_TRUE(card == 1 || veil == 1 || menu == 1) << "the tube shows bare at frame " << frame;
    EXPECT_EQ(std::min(menu, card), 0) << frame;
    if (menu > 0) {
      EXPECT_EQ(toysShown(), 0) << "a run's toy on the menu at frame " << frame;
      EXPECT_FALSE(Rider().dazed);
      EXPECT_NEAR(Rider().Character->LocalRotation().y, 180, 0.01f)
          << "he turns on the menu at frame " << frame;
    }
  }
  EXPECT_TRUE(veiled);
  EXPECT_EQ(Named("Game Over Flash").Require<CanvasGroup>().alpha, 0) << "the veil never lifted";
  EXPECT_EQ(Named("Main Menu UI").Require<CanvasGroup>().alpha, 1);
}

// The menu that comes back after a crash keeps its middle, the row to the boards that lies where
// the card's button was, from taking a press for a moment and while taps go on: the taps that
// closed the card do not open the shop. After that the row takes the press.
TEST_F(TunnelFlow, TheMenuAfterACrashSettlesBeforeItsMiddleTakesAPress) {
  CrashAndPressMenu();
  for (const float wait : {0.3f, 0.5f, 0.5f}) {
    RunSeconds(wait);
    FingerTap(PixelOf(Named("ToTheBoards")));
    RunFrames(2);
    EXPECT_FALSE(Named("BoardShopPanel").IsActive()) << "a tap after " << wait;
  }
  // Still tapping after the menu's settle, the taps are not yet taken for a press of the row.
  RunSeconds(0.4f);
  FingerTap(PixelOf(Named("ToTheBoards")));
  RunFrames(2);
  EXPECT_FALSE(Named("BoardShopPanel").IsActive()) << "a tap of a run of taps opened the boards";
  RunSeconds(0.7f);
  FingerTap(PixelOf(Named("ToTheBoards")));
  RunSeconds(0.5f);
  EXPECT_TRUE(Named("BoardShopPanel").IsActive()) << "the settled menu opens the boards";
}

// The little buttons at the top of that menu, the settings and the gems' "+", are held as long
// as its middle: a tap there once the veil has lifted does nothing, and they work once it settled.
TEST_F(TunnelFlow, TheMenuAfterACrashKeepsItsTopButtonsFromEarlyTaps) {
  CrashAndPressMenu();
  RunSeconds(0.6f);
  ASSERT_EQ(Named("Game Over Flash").Require<CanvasGroup>().alpha, 0) << "the veil is still on";
  const auto tray = [] { return Named("SettingsDrawer").Descendant("Tray")->IsActive(); };
  const auto menuShown = [] { return Named("Main Menu UI").Require<CanvasGroup>().alpha == 1; };
  FingerTap(PixelOf(*Ref(Named("SettingsDrawer").Descendant("Settings"))));
  FingerTap(PixelOf(Named("GemsButton")));
  RunSeconds(0.3f);
  EXPECT_FALSE(tray()) << "the settings opened early";
  EXPECT_TRUE(menuShown()) << "the gems' panel opened early";
  RunSeconds(1.2f);
  FingerTap(PixelOf(*Ref(Named("SettingsDrawer").Descendant("Settings"))));
  RunSeconds(0.5f);
  EXPECT_TRUE(tray()) << "the settled menu opens its settings";
}

// A board is bought only with gems enough, and a stored choice past the list is read as the last.
// The choice is shared with the hopper, whose own may name a board not bought here: the first
// board is ridden then, and the shared choice is left as it is.
TEST_F(TunnelFlow, BoardsAreBoughtWithGems) {
  settings::SetInt("ARCADE_COINS", 5);
  EnterTunnel();
  Character comet("Comet Board", 10, false);
  EXPECT_FALSE(comet.Unlock());
  EXPECT_EQ(arcade::CoinManager::Instance()->Coins(), 5);
  arcade::CoinManager::Instance()->AddCoins(7);
  EXPECT_TRUE(comet.Unlock());
  EXPECT_EQ(settings::GetInt("COMET BOARD"), 1);
  EXPECT_EQ(arcade::CoinManager::Instance()->Coins(), 2);
  EXPECT_TRUE(comet.Unlock());
  EXPECT_EQ(arcade::CoinManager::Instance()->Coins(), 2);

  settings::SetInt("STARLIGHT BOARD", 1);
  settings::SetInt("ARCADE_CURRENT_CHARACTER", 9);
  Rider().ChangeHoverBoard();
  EXPECT_TRUE(Named("Board3").IsActive());
  EXPECT_FALSE(Named("Board0").IsActive());

  settings::SetInt("ARCADE_CURRENT_CHARACTER", 2);  // the Rocket Board, not bought
  Rider().ChangeHoverBoard();
  EXPECT_TRUE(Named("Board0").IsActive());
  EXPECT_FALSE(Named("Board2").IsActive());
  EXPECT_EQ(settings::GetInt("ARCADE_CURRENT_CHARACTER"), 2);
}

// Only a board still to buy shows its price: once bought it goes, and it stays gone when the
// child swipes away and back.
TEST_F(TunnelFlow, ABoughtBoardShowsNoPrice) {
  settings::SetInt("ARCADE_COINS", 30);
  EnterTunnel();
  FingerTap(PixelOf(Named("Boards")));
  RunSeconds(0.5f);
  const auto swipe = [&](float by) { Swipe(360, by); };
  const auto priced = [] { return Named("Price").Descendant("Icon")->IsActive(); };
  EXPECT_FALSE(priced()) << "the free board";
  swipe(260);
  ASSERT_TRUE(Named("Unlock").IsActive()) << "the second board is for sale";
  EXPECT_TRUE(priced());
  FingerTap(PixelOf(Named("Unlock")));
  RunSeconds(0.3f);
  EXPECT_TRUE(Named("Select").IsActive());
  EXPECT_FALSE(priced()) << "just bought";
  swipe(-260);
  swipe(260);
  EXPECT_FALSE(priced()) << "bought, seen again";
  swipe(260);
  EXPECT_TRUE(priced()) << "the third board is still for sale";
}

// The shop opens on the board being ridden, not on one still to buy that the hopper's shared
// choice names, nor on the one last swiped to before the shop was closed.
TEST_F(TunnelFlow, TheShopOpensOnTheBoardBeingRidden) {
  const struct {
    int stored;
    bool bought;
    int shown;
  } cases[] = {{2, false, 0}, {1, true, 1}};
  for (const auto& c : cases) {
    settings::SetInt("ARCADE_CURRENT_CHARACTER", c.stored);
    settings::SetInt("COMET BOARD", c.bought ? 1 : 0);
    EnterTunnel();
    const auto middle = [] {
      return Find<CharacterScroller>()->currentCharacter->Get<Character>()->characterSequenceNumber;
    };
    for (const bool again : {false, true}) {
      FingerTap(PixelOf(Named("Boards")));
      RunSeconds(0.6f);
      EXPECT_EQ(middle(), c.shown) << c.stored << (again ? " reopened" : "");
      EXPECT_TRUE(Named("Select").IsActive()) << c.stored;
      Swipe(360, 260);
      ASSERT_NE(middle(), c.shown) << "the swipe moved on";
      FingerTap(PixelOf(Named("Exit")));
      RunSeconds(1);
    }
  }
}

// A mouse moves the row as a finger does, however its moves come: a drag held still before it
// jumps across in one step goes a board along, and so does a tap on the board beside the middle.
TEST_F(TunnelFlow, AMouseTurnsTheShopsRowByDragOrTap) {
  settings::SetInt("ARCADE_CURRENT_CHARACTER", 0);
  EnterTunnel();
  CharacterScroller* row = nullptr;
  const auto middle = [&] {
    return row->currentCharacter->Get<Character>()->characterSequenceNumber;
  };
  const std::function<void()> ways[] = {
      [&] {
        Press({360, 700});
        RunSeconds(0.4f);
        MovePointer({620, 700});
        RunFrames(1);
        Release();
      },
      [&] { Tap(row->view->WorldToScreen(row->listCharacter[1]->Position())); }};
  for (std::size_t way = 0; way < std::size(ways); ++way) {
    FingerTap(PixelOf(Named("Boards")));
    RunSeconds(0.6f);
    row = Find<CharacterScroller>();
    ASSERT_TRUE(row && row->currentCharacter) << way;
    ASSERT_EQ(middle(), 0) << way;
    ways[way]();
    RunSeconds(0.6f);
    EXPECT_EQ(middle(), 1) << way;
    EXPECT_TRUE(Named("Stats1").IsActive()) << way;
    FingerTap(PixelOf(Named("Exit")));
    RunSeconds(1);
  }
}

// A drag moves the middle board as far on the screen as the finger went: a drag of one board's
// spacing on the screen brings exactly the next board, a short one leaves the board where it was,
// and one of two spacings goes two along.
TEST_F(TunnelFlow, ADragMovesTheMiddleBoardAsFarAsTheFinger) {
  settings::SetInt("ARCADE_CURRENT_CHARACTER", 0);
  EnterTunnel();
  const struct {
    float spacings;
    int shown;
  } cases[] = {{0.3f, 0}, {1, 1}, {2, 2}};
  for (const auto& c : cases) {
    FingerTap(PixelOf(Named("Boards")));
    RunSeconds(0.6f);
    CharacterScroller* row = Find<CharacterScroller>();
    ASSERT_TRUE(row && row->currentCharacter);
    ASSERT_EQ(row->currentCharacter->Get<Character>()->characterSequenceNumber, 0);
    const Vec3 middle = row->currentCharacter->Position();
    const float spacing = row->view->WorldToScreen(middle + Vec3{row->characterSpace, 0, 0}).x -
                          row->view->WorldToScreen(middle).x;
    // The row goes with the finger: the boards still to see stand to its left, and a drag to
    // the right brings them in.
    const float by = c.spacings * std::abs(spacing);
    Swipe(360, by, 12, 0.8f);
    EXPECT_EQ(row->currentCharacter->Get<Character>()->characterSequenceNumber, c.shown)
        << c.spacings << " spacings of " << spacing << " pixels";
    FingerTap(PixelOf(Named("Exit")));
    RunSeconds(1);
  }
}

// The shop's hand swipes the way a drag must go to bring the next board in, from the first board
// to the right, as the row goes with the finger, and its arrow points the same way.
TEST_F(TunnelFlow, TheShopsSwipeHintGoesTheWayThatWorks) {
  settings::SetInt("ARCADE_CURRENT_CHARACTER", 0);
  EnterTunnel();
  FingerTap(PixelOf(Named("Boards")));
  RunSeconds(0.6f);
  Node& hint = Named("SwipeHint");
  ASSERT_TRUE(hint.IsActive());
  // Over a whole stroke: dragged along one way, then back at its start in one step.
  float before = hint.LocalPosition().x, right = 0, left = 0;
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames(1);
    const float moved = hint.LocalPosition().x - before;
    before = hint.LocalPosition().x;
    if (moved > 0) right += moved;
    if (moved < 0 && moved > -50) left -= moved;
  }
  EXPECT_GT(right, 100) << "the hand drags to the right";
  EXPECT_LT(left, 1) << "never to the left";
  EXPECT_GT(hint.Descendant("Arrow")->LocalPosition().x, 0) << "the arrow runs on ahead, right";
  EXPECT_EQ(hint.Descendant("Arrow")->LocalRotation().z, 0) << "and points right";
  // The hand's own way works: the next board comes in.
  Swipe(200, 260);
  EXPECT_TRUE(Named("Stats1").IsActive());
  EXPECT_FALSE(hint.IsActive()) << "turned, the row needs no hand";
}

// The menu's hint asks the next board's own price, as the shop does, and tells nothing once
// every board is bought.
TEST_F(TunnelFlow, TheMenusHintAsksTheShopsPriceForTheNextBoard) {
  EnterTunnel();
  Node& story = Named("Story");
  EXPECT_EQ(kit::TextOf(story).text, "10");
  settings::SetInt("COMET BOARD", 1);
  RunFrames(1);
  EXPECT_EQ(kit::TextOf(story).text, "25");
  settings::SetInt("ROCKET BOARD", 1);
  settings::SetInt("STARLIGHT BOARD", 1);
  RunFrames(1);
  EXPECT_FALSE(story.Descendant("Row")->IsActive());
}

// The next board on the menu beats once there are gems enough for it, and rests while there are
// not.
TEST_F(TunnelFlow, TheMenusNextBoardBeatsOnceItCanBeBought) {
  EnterTunnel();
  const Node& board = *Named("Story").Descendant("Board");
  const auto swing = [&] {
    float smallest = 10, largest = 0;
    for (int frame = 0; frame < 60; ++frame) {
      RunFrames(1);
      smallest = std::min(smallest, board.LocalScale().x);
      largest = std::max(largest, board.LocalScale().x);
    }
    return largest - smallest;
  };
  arcade::CoinManager& wallet = *arcade::CoinManager::Instance();
  wallet.RemoveCoins(wallet.Coins());
  wallet.AddCoins(9);
  EXPECT_LT(swing(), 0.001f) << "9 gems of 10";
  wallet.AddCoins(1);
  EXPECT_GT(swing(), 0.05f) << "10 gems of 10";
}

// The menu's next board tells how far along the gems are, as figures and a bar; once they are
// enough, its padlock is open, a light is behind it, and the Boards button beats, every time.
TEST_F(TunnelFlow, TheMenusNextBoardShowsHowFarAlongAndWhenItCanBeBought) {
  EnterTunnel();
  Node& story = Named("Story");
  Node& boards = Named("Boards");
  arcade::CoinManager& wallet = *arcade::CoinManager::Instance();
  struct Case {
    int gems;
    const char* have;
    float filled;
    bool affordable;
  };
  for (const Case c :
       {Case{0, "0/", 0, false}, Case{4, "4/", 0.4f, false}, Case{10, "10/", 1, true},
        Case{37, "10/", 1, true}, Case{9, "9/", 0.9f, false}}) {
    wallet.RemoveCoins(wallet.Coins());
    wallet.AddCoins(c.gems);
    float smallest = 10, largest = 0;
    for (int frame = 0; frame < 60; ++frame) {
      RunFrames(1);
      smallest = std::min(smallest, boards.LocalScale().x);
      largest = std::max(largest, boards.LocalScale().x);
    }
    EXPECT_EQ(kit::TextOf(*story.Descendant("Have")).text, c.have) << c.gems;
    EXPECT_EQ(kit::TextOf(story).text, "10") << c.gems;
    EXPECT_NEAR(story.Descendant("Progress")->Require<Slider>().Value(), c.filled, 1e-4f) << c.gems;
    EXPECT_EQ(story.Descendant("Padlock")->Require<Image>().picture.Name().ends_with("lock_open"),
              c.affordable)
        << c.gems;
    EXPECT_EQ(story.Descendant("Glow")->IsActive(), c.affordable) << c.gems;
    EXPECT_EQ(story.Descendant("Board")->Require<Image>().picture.Name(),
              "minigames/tunnel/board1_locked")
        << c.gems << " gems: drawn as the shop draws it, locked";
    EXPECT_EQ(largest - smallest > 0.03f, c.affordable) << c.gems << " gems: the Boards button";
    if (!c.affordable) {
      EXPECT_FLOAT_EQ(boards.LocalScale().x, 1) << c.gems;
    }
  }
}

// The menu's row of the gem price and the locked board is a way into the shop.
TEST_F(TunnelFlow, TheMenusNextBoardLeadsToTheShop) {
  EnterTunnel();
  RunSeconds(1);
  FingerTap(PixelOf(Named("ToTheBoards")));
  RunSeconds(0.5f);
  EXPECT_TRUE(Named("BoardShopPanel").IsActive());
}

// A board too dear answers a press on its grey button with a shake and a soft "no", and nothing
// else: the shop stays, no board is bought, no gem goes, and the button settles back upright.
// It shakes its head and bounces the price, to show what is missing, and buys nothing.
TEST_F(TunnelFlow, TheNeedGemsButtonShakesNoAndBouncesThePrice) {
  settings::SetInt("ARCADE_CURRENT_CHARACTER", 0);
  EnterTunnel();
  FingerTap(PixelOf(Named("Boards")));
  RunSeconds(0.6f);
  auto* row = Find<CharacterScroller>();
  ASSERT_TRUE(row);
  Tap(row->view->WorldToScreen(row->listCharacter[1]->Position()));
  RunSeconds(0.6f);
  Node& locked = Named("Locked");
  ASSERT_TRUE(locked.IsActive());
  const int gems = settings::GetInt(arcade::CoinManager::PPK_COINS);
  FingerTap(PixelOf(locked));
  RunSeconds(0.1f);
  EXPECT_NE(locked.LocalRotation().z, 0);
  EXPECT_TRUE(locked.Descendant("NoSound")->Get<AudioSource>()->IsPlaying());
  const Node& price = *locked.Parent()->Descendant("Price");
  EXPECT_GT(std::abs(price.LocalScale().x - 1), 0.03f) << "the price bounces";
  RunSeconds(0.5f);
  EXPECT_EQ(locked.LocalRotation().z, 0);
  EXPECT_FLOAT_EQ(price.LocalScale().x, 1);
  EXPECT_TRUE(Named("BoardShopPanel").IsActive());
  EXPECT_EQ(settings::GetInt(arcade::CoinManager::PPK_COINS), gems);
  EXPECT_EQ(settings::GetInt("COMET BOARD", 0), 0);
}

}  // namespace
}  // namespace tunnel
