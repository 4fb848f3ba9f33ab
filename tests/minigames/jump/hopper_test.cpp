#include "jump_test.h"
#include "kit/buttons.h"
#include "minigames/jump/camera_follow.h"
#include "minigames/jump/decorator.h"
#include "minigames/jump/find_in.h"
#include "minigames/jump/scenes/models.h"
#include "services/analytics.h"

namespace jump {
namespace {

using HopperTest = JumpTest;

int Sent(std::string_view status) {
  return services::CountLevelProgress(kLevelEvent, std::string(status),
                                      std::to_string(GameManager_Jump::currentLevel));
}
bool Shown(std::string_view name) { return FindNode(name) != nullptr; }
// How big a piece of the screen is drawn beside its usual size: its own size and those of what
// holds it together, up to the screen's.
float Drawn(const Node& node) {
  float size = 1;
  for (const Node* part = &node; part && part->Get<ScreenCanvas>() == nullptr;
       part = part->Parent())
    size *= part->LocalScale().x;
  return size;
}
// The platform's sway on the water, which plays once the hopper has stood on it.
bool Sways(Node& platform) { return FindIn<RotationTweener>(platform)->IsEnabled(); }

// Played to the end by the right taps: the path holds the level's platforms in runs that turn
// at their marked ends, and the last landing wins.
TEST_F(HopperTest, RightTapsHopTheWholePathAndWinTheLevel) {
  for (const int level : {1, 3}) {
    settings::SetInt(kLevelKey, level);
    EnterMain();
    Play();
    for (int hop = 1; hop <= 5 * level; ++hop) HopOnto(hop);
    PlayerController_Jump& hopper = Hopper();
    ASSERT_EQ(hopper.listPlane.size(), 5u * level + 1) << "level " << level;
    EXPECT_EQ(ScoreManager_Jump::Instance()->Score, 5 * level);
    for (std::size_t i = 1; i + 1 < hopper.listPlane.size(); ++i) {
      const Vec3 step = hopper.listPlane[i + 1]->Position() - hopper.listPlane[i]->Position();
      const Vec3 before = hopper.listPlane[i]->Position() - hopper.listPlane[i - 1]->Position();
      // Along the ground only: platforms sink.
      const bool turns = std::abs(step.x - before.x) + std::abs(step.z - before.z) > 0.1f;
      const bool marked = FindIn<PlaneController_Jump>(*hopper.listPlane[i])->isTheLastPlane;
      EXPECT_EQ(turns, marked) << "platform " << i << " of level " << level;
      EXPECT_NEAR(std::abs(step.x) + std::abs(step.z), 3, 0.01f);
    }
    for (std::size_t i = 0; i < hopper.listPlane.size(); ++i) {
      const bool final = i + 1 == hopper.listPlane.size();
      EXPECT_EQ(Sways(*hopper.listPlane[i]), !final) << "platform " << i << " of level " << level;
    }
    RunSeconds(1.1f);
    EXPECT_TRUE(Shown("Next") && Shown("LevelCompleted") && !Shown("Restart"));
    EXPECT_EQ(Sent("Completed"), 1);
    EXPECT_EQ(Sent("Failed"), 0);
    EXPECT_EQ(settings::GetInt(kLevelKey), level + 1);
  }
}

// However many hops a level has, the bar under the count, from the hopper's face at its start to
// the flag at its end, keeps inside the screen, with room to spare at either side; the flag is all
// that marks it, with no marks along it.
TEST_F(HopperTest, TheTrailOfHopsKeepsInsideTheScreen) {
  for (const int level : {1, 6, 12}) {
    settings::SetInt(kLevelKey, level);
    EnterMain();
    Play();
    Node* trail = FindNode("Trail");
    Node* face = FindNode("Face");
    ASSERT_NE(trail, nullptr);
    ASSERT_NE(face, nullptr);
    ASSERT_EQ(trail->ChildCount(), 1) << "the flag alone";
    constexpr float kMargin = 24;
    for (const Node* end : {face, &trail->ChildAt(0)}) {
      const float x = PixelOf(*end).x;
      EXPECT_GT(x, kMargin) << end->name << " of level " << level;
      EXPECT_LT(x, kScreenSize.x - kMargin) << end->name << " of level " << level;
    }
  }
}

// Along a long level's turns, a pad ahead shows only once the whole of it is on the screen, below
// the counters along the top, and the next one always shows before the hop onto it. A coin over a
// pad waits with it, and is still picked up.
TEST_F(HopperTest, APadAheadShowsOnlyWhollyInSight) {
  settings::SetInt(kLevelKey, 4);
  EnterMain();
  Hopper().coinFrequency = 1;
  const int coins = settings::GetInt(kCoinsKey, CoinManager_Jump::kStartingCoins);
  Play();
  const auto shown = [](Node& plane) { return plane.Descendant("Stone")->LocalScale().x > 0.5f; };
  const auto inSight = [](const Node& plane) {
    const Camera& camera = *Camera::Main();
    for (int i = 0; i < 8; ++i) {
      const float angle = glm::radians(45.f * static_cast<float>(i));
      const Vec2 seen = camera.WorldToScreen(
          plane.Position() + Vec3{1.2f * std::cos(angle), 0, 1.2f * std::sin(angle)});
      if (seen.x < 0 || seen.x > kScreenSize.x || seen.y < 0 || seen.y > 1070) return false;
    }
    return true;
  };
  for (int hop = 1; hop <= 20; ++hop) {
    const std::vector<Ref<Node>>& planes = Hopper().listPlane;
    ASSERT_TRUE(shown(*planes.at(hop))) << "the next pad, before hop " << hop;
    if (hop + 1 < static_cast<int>(planes.size())) {
      EXPECT_TRUE(shown(*planes.at(hop + 1))) << "the pad after it, before hop " << hop;
    }
    for (std::size_t ahead = hop; ahead < planes.size(); ++ahead) {
      if (planes[ahead] && shown(*planes[ahead])) {
        EXPECT_TRUE(inSight(*planes[ahead])) << "pad " << ahead << " before hop " << hop;
      }
    }
    for (CoinController_Jump* coloured : FindAll<CoinController_Jump>()) {
      const Node* coin = &coloured->node();
      const auto over = std::ranges::find_if(planes, [&](const Ref<Node>& plane) {
        return plane && std::abs(plane->Position().x - coin->Position().x) < 0.1f &&
               std::abs(plane->Position().z - coin->Position().z) < 0.1f;
      });
      ASSERT_NE(over, planes.end());
      if (coin->LocalScale().x > 0.5f) {
        EXPECT_TRUE(shown(**over)) << "before hop " << hop;
      }
    }
    // No scenery shows cut by a side of the screen or behind the counters along the top.
    for (MeshRenderer* look : FindAll<MeshRenderer>()) {
      const Node& scenery = look->node();
      const bool kept =
          scenery.name == "LilyPad" || scenery.name == "Reeds" || scenery.name == "Island";
      if (!kept || !look->IsEnabled()) continue;
      const Vec2 seen = Camera::Main()->WorldToScreen(scenery.Position());
      EXPECT_TRUE(seen.x > 0 && seen.x < kScreenSize.x && seen.y > 0 && seen.y < 1070)
          << scenery.name << " before hop " << hop;
    }
    HopOnto(hop);
  }
  EXPECT_GT(settings::GetInt(kCoinsKey, 0), coins + 10);
}

// At every frame along the first levels and a long one's turns, in the air as on a pad, the
// hopper, the pad it stands on or hops to and the next one stand up and wholly on the screen,
// clear of its sides, however the camera trails: hopping at an even pace, or tapping again the
// moment it lands, as an eager child does.
TEST_F(HopperTest, TheHopperItsPadAndTheNextAreWhollyInSightAtEveryFrame) {
  for (const bool eager : {false, true})
    for (const int level : {1, 2, 3, 4, 6}) {
      settings::SetInt(kLevelKey, level);
      EnterMain();
      Play();
      const int hops = 5 * level;
      for (int hop = 1; hop < hops; ++hop) {
        const bool red = Hopper().listPlane.at(hop)->tag == kRedPlane;
        Tap(Named(red ? "RedButton" : "YellowButton"));
        for (int frame = 0; frame < 0.5f * kFramesPerSecond; ++frame) {
          if (eager && frame > 0 && ScoreManager_Jump::Instance()->Score == hop) break;
          RunFrames(1);
          const Camera& camera = *Camera::Main();
          const std::string when = "frame " + std::to_string(frame) + " of hop " +
                                   std::to_string(hop) + " of level " + std::to_string(level);
          for (const int pad : {hop, hop + 1}) {
            const Vec3 middle = Hopper().listPlane.at(pad)->Position();
            EXPECT_GT(Hopper().listPlane.at(pad)->Descendant("Stone")->LocalScale().x, 0.5f)
                << "pad " << pad << " up, " << when;
            for (int i = 0; i < 8; ++i) {
              const float angle = glm::radians(45.f * static_cast<float>(i));
              const float x = camera
                                  .WorldToScreen(middle + Vec3{1.2f * std::cos(angle), 0,
                                                               1.2f * std::sin(angle)})
                                  .x;
              EXPECT_GT(x, 40) << "pad " << pad << ", " << when;
              EXPECT_LT(x, kScreenSize.x - 40) << "pad " << pad << ", " << when;
            }
          }
          const float frog = PixelOf(*Hopper().node().Descendant("Model")).x;
          EXPECT_TRUE(frog > 60 && frog < kScreenSize.x - 60)
              << "the hopper at " << frog << ", " << when;
        }
      }
    }
}

// Nothing floating on the pond lies so near a path pad that a child might take it for one: at
// every frame of the first levels and of long ones, from the menu to the win, every leaf, reed,
// stone and flower in sight keeps at least a pad's width of open water from the rim of every pad
// laid.
TEST_F(HopperTest, TheFloatingLeavesKeepAPadsWidthFromEveryPad) {
  constexpr float kPadRim = 1.3f, kPadWidth = 2.4f, kLeafReach = 0.7f;
  for (const int level : {1, 2, 4, 7}) {
    settings::SetInt(kLevelKey, level);
    EnterMain();
    const auto check = [&](const std::string& when) {
      const Node& water = *FindNode("Water");
      for (int i = 0; i < water.ChildCount(); ++i) {
        const Node& leaf = water.ChildAt(i);
        const bool toy =
            leaf.name == "Reeds" || leaf.name == "PondStone" || leaf.name == "WaterFlower";
        if ((leaf.name != "LilyPad" && !toy) || leaf.LocalScale().x < 0.02f) continue;
        for (const Ref<Node>& pad : Hopper().listPlane) {
          if (!pad || pad->Descendant("Stone")->LocalScale().x < 0.02f) continue;
          const Vec3 apart = leaf.Position() - pad->Position();
          EXPECT_GE(std::hypot(apart.x, apart.z),
                    kPadRim + kPadWidth + (toy ? 0.45f : kLeafReach) * leaf.LocalScale().x)
              << leaf.name << " by a pad, " << when << " of level " << level;
        }
      }
    };
    for (int frame = 0; frame < 0.9f * kFramesPerSecond; ++frame) {
      RunFrames(1);
      check("before Play");
    }
    Play();
    for (int hop = 1; hop <= 5 * level; ++hop) {
      const bool red = Hopper().listPlane.at(hop)->tag == kRedPlane;
      Tap(Named(red ? "RedButton" : "YellowButton"));
      for (int frame = 0; frame < 0.5f * kFramesPerSecond; ++frame) {
        RunFrames(1);
        check("hop " + std::to_string(hop));
      }
    }
  }
}

TEST_F(HopperTest, AWrongColourEndsTheRunAndKeepsTheLevel) {
  EnterMain();
  Play();
  HopOnto(1);
  HopOnto(2, false);
  EXPECT_TRUE(Hopper().isGameOver);
  EXPECT_EQ(Sent("Failed"), 1);
  EXPECT_EQ(Named("Look").Require<MeshRenderer>().mesh(), models::SadHopper(0))
      << "worried as it tips off, not smiling";
  RunSeconds(1.1f);
  EXPECT_TRUE(Shown("Restart") && Shown("LevelFailed") && !Shown("Next"));
  EXPECT_EQ(settings::GetInt(kLevelKey, 1), 1);
}

// A wrong tap falls short of the pad, the finish as much as any, into open water: it never lands
// on a pad, and comes up sad in the pond, its face above the water, beside none of them.
TEST_F(HopperTest, AWrongHopFallsIntoTheWaterClearOfEveryPad) {
  for (const int wrongAt : {1, 3, 5}) {
    EnterMain();
    Play();
    for (int hop = 1; hop < wrongAt; ++hop) HopOnto(hop);
    HopOnto(wrongAt, false);
    RunSeconds(1.5f);
    ASSERT_TRUE(Hopper().isGameOver) << "wrong at hop " << wrongAt;
    const Node& pond = *Hopper().node().Descendant("InThePond");
    ASSERT_TRUE(pond.IsActive()) << "wrong at hop " << wrongAt;
    EXPECT_GT(pond.Position().y, -1.8f) << "under the water, wrong at hop " << wrongAt;
    for (const Ref<Node>& pad : Hopper().listPlane) {
      if (!pad) continue;
      const Vec3 apart = pad->Position() - pond.Position();
      EXPECT_GT(std::hypot(apart.x, apart.z), 1.6f) << "on a pad, wrong at hop " << wrongAt;
    }
  }
}

// Lost at any hop, or won, the end's ribbon stands under the counters and covers neither the
// hopper, on its pad or in the pond, nor the finish and its flag.
TEST_F(HopperTest, TheEndsRibbonHidesNeitherTheHopperNorTheFinish) {
  for (const int wrongAt : {1, 2, 3, 4, 5, 0}) {
    EnterMain();
    Play();
    for (int hop = 1; hop <= 5; ++hop) {
      HopOnto(hop, hop != wrongAt);
      if (hop == wrongAt) break;
    }
    RunSeconds(1.2f);
    const Node& ribbon = Named(wrongAt != 0 ? "LevelFailed" : "LevelCompleted");
    ASSERT_TRUE(ribbon.IsActive()) << "lost at hop " << wrongAt;
    const float middle = ribbon.LocalPosition().y + kScreenSize.y / 2;
    EXPECT_LT(middle + 80, 1075) << "under the counters, lost at hop " << wrongAt;
    const Camera& camera = *Camera::Main();
    Node& finish = *Hopper().listPlane.back();
    const Node& pond = *Hopper().node().Descendant("InThePond");
    const Vec3 hopper = wrongAt != 0 ? pond.Position() : Hopper().node().Position();
    std::vector<std::pair<const char*, Vec3>> seen{{"the hopper", hopper},
                                                   {"its head", hopper + Vec3{0, 1.6f, 0}}};
    // Unless it is still under the water, out of sight.
    if (finish.Descendant("Stone")->LocalScale().x > 0.5f) {
      seen.insert(seen.end(), {{"the finish", finish.Position()},
                               {"its flag", finish.Position() + Vec3{0, 1.5f, 0}}});
    }
    for (const auto& [what, at] : seen) {
      EXPECT_GT(std::abs(camera.WorldToScreen(at).y - middle), 75)
          << what << " under the ribbon, lost at hop " << wrongAt;
    }
  }
}

// A coin taken flies up from the pad to the coin counter, which counts it as it lands there.
TEST_F(HopperTest, ATakenCoinFliesToTheCounterWhichCountsItAsItLands) {
  settings::SetInt(kLevelKey, 2);
  EnterMain();
  Hopper().coinFrequency = 1;
  Play();
  const CoinManager_Jump& wallet = *CoinManager_Jump::Instance();
  const Text& counter = *UIManager_Jump::Instance()->coinText;
  const int before = wallet.Coins;
  // The first four pads were there before the run, without coins; the fifth has one.
  for (int hop = 1; hop <= 4; ++hop) HopOnto(hop);
  ASSERT_EQ(wallet.Coins, before);
  Tap(Named(Hopper().listPlane.at(5)->tag == kRedPlane ? "RedButton" : "YellowButton"));
  for (int frame = 0; frame < 60 && wallet.Coins == before; ++frame) RunFrames(1);
  ASSERT_EQ(wallet.Coins, before + 1);
  RunFrames(1);
  EXPECT_TRUE(Shown("FlyingCoin")) << "from the frame it is taken";
  EXPECT_EQ(counter.text, std::to_string(before)) << "not counted before it lands";
  RunSeconds(0.7f);
  EXPECT_FALSE(Shown("FlyingCoin"));
  EXPECT_EQ(counter.text, std::to_string(before + 1));
}

// Past level 1 a platform sinks under a hopper that waits: it drowns in a few seconds, and the
// lost run is reported once, like a wrong colour.
TEST_F(HopperTest, AHopperThatWaitsSinksIntoTheWater) {
  settings::SetInt(kLevelKey, 2);
  EnterMain();
  Play();
  // Hopping on in good time, it is glad at every frame, whatever its pads do under it.
  const auto worried = [] {
    return Named("Look").Require<MeshRenderer>().mesh() == models::SadHopper(0);
  };
  for (int hop = 1; hop <= 3; ++hop) {
    Tap(Named(Hopper().listPlane.at(hop)->tag == kRedPlane ? "RedButton" : "YellowButton"));
    for (int frame = 0; frame < 0.9f * kFramesPerSecond; ++frame) {
      RunFrames(1);
      ASSERT_FALSE(worried()) << "frame " << frame << " after hop " << hop;
    }
  }
  // Waiting, it turns worried as its pad rocks on its way under, before it goes into the water.
  ASSERT_TRUE(RunUntil(worried, 5));
  EXPECT_GT(Hopper().node().Position().y, -0.75f) << "worried before it goes in";
  EXPECT_TRUE(Hopper().TakeInput);
  // The colour buttons go as it goes into the water, before it is lost.
  ASSERT_TRUE(RunUntil([] { return Hopper().node().Position().y < -0.75f; }, 5));
  RunSeconds(0.3f);
  EXPECT_TRUE(Hopper().TakeInput);
  EXPECT_FALSE(Named("ColoredButtons").IsActive()) << "shown with the hopper in the water";
  ASSERT_TRUE(RunUntil([] { return !Hopper().TakeInput; }, 5));
  Tap(Named("RedButton"));
  EXPECT_EQ(Hopper().jumpCount, 3) << "taps are refused in the water";
  RunSeconds(3);
  EXPECT_TRUE(Hopper().isGameOver);
  EXPECT_EQ(Sent("Failed"), 1);
  EXPECT_TRUE(Shown("Restart"));
}

// A child's next hop tap, made as the end panel opens, neither starts the run again nor goes home;
// a tap once it has settled does.
TEST_F(HopperTest, TheEndPanelTakesNoPressAsItOpens) {
  for (const char* button : {"Restart", "Home"}) {
    EnterMain();
    Play();
    HopOnto(1, false);
    ASSERT_TRUE(RunUntil([] { return Shown("LevelFailed"); }, 3));
    RunSeconds(0.3f);
    Tap(Named(button));
    // Long enough for either to have taken the child away from the panel.
    RunSeconds(2);
    EXPECT_EQ(GameManager_Jump::Instance()->State(), GameState::GameOver) << button;
    EXPECT_EQ(CurrentSceneName(), kMainScene) << button;
  }
  Tap(Named("Restart"));
  RunSeconds(0.4f);
  EXPECT_EQ(GameManager_Jump::Instance()->State(), GameState::Playing);
}

// Won or lost, the end panel's buttons stand well above where the colour buttons were, so that no
// tap still meant for a hop lands on one, and none is drawn before it takes presses.
TEST_F(HopperTest, TheEndPanelsButtonsComeClearOfTheColourButtonsOnceTheyTakePresses) {
  for (const bool won : {false, true}) {
    EnterMain();
    Play();
    const Vec2 yellow = PixelOf(Named("YellowButton"));
    // The colour buttons' tops, and a round button's half height with room for a finger.
    const float coloursTop = yellow.y + 81, clear = 54 + 60;
    for (int hop = 1; hop <= 5; ++hop) {
      HopOnto(hop, won);
      if (!won) break;
    }
    ASSERT_TRUE(RunUntil([&] { return Shown(won ? "LevelCompleted" : "LevelFailed"); }, 3));
    RunSeconds(0.3f);
    std::vector<const Node*> buttons{&Named(won ? "Next" : "Restart"), &Named("Share")};
    for (const char* name : {"Home", "Characters", "Settings", "Gift"})
      buttons.push_back(&Named(name));
    for (const Node* button : buttons) {
      EXPECT_LT(Drawn(*button), 0.05f) << button->name << " drawn while held, won " << won;
    }
    RunSeconds(1.2f);
    for (const Node* button : buttons) {
      const Vec2 at = PixelOf(*button);
      EXPECT_GT(at.y - coloursTop, clear) << button->name << ", won " << won;
      EXPECT_GT(Drawn(*button), 0.7f) << button->name << ", won " << won;
    }
  }
}

// Won or lost, the end's card holds its buttons in two rows, wholly inside it and the screen: Next
// or Again alone and larger on the first, the small ones, each wider than a finger, on the second;
// a won run's card tells what it won at its top, above them.
TEST_F(HopperTest, TheEndsCardHoldsItsLargeButtonsInTwoRows) {
  for (const bool won : {false, true}) {
    PlayTheFirstLevel(won);
    ASSERT_TRUE(RunUntil([&] { return Shown("EndCard"); }, 3));
    RunSeconds(2);
    // Each piece's drawn box on the screen: its middle and its half size.
    struct Box {
      Vec2 at, half;
    };
    const auto box = [](Node& node) {
      return Box{PixelOf(node), node.image().Size() * Drawn(node) / 2.f};
    };
    const Box card = box(Named("EndCard"));
    const auto inside = [&](const Box& part, const std::string& what) {
      for (const int axis : {0, 1}) {
        EXPECT_LE(std::abs(part.at[axis] - card.at[axis]) + part.half[axis], card.half[axis])
            << what << " on the card, won " << won;
        EXPECT_GE(part.at[axis] - part.half[axis], 0) << what << ", won " << won;
        EXPECT_LE(part.at[axis] + part.half[axis], kScreenSize[axis]) << what << ", won " << won;
      }
    };
    EXPECT_LE(card.half.x * 2, kScreenSize.x);
    const char* mainName = won ? "Next" : "Restart";
    const Box main = box(kit::FaceOf(Named(mainName)));
    inside(main, mainName);
    for (const char* name : {"Share", "Home", "Characters", "Settings", "Gift"}) {
      const Box small = box(kit::FaceOf(Named(name)));
      inside(small, name);
      EXPECT_GE(std::min(small.half.x, small.half.y) * 2, 110) << name << ", won " << won;
      EXPECT_GT(main.half.y, small.half.y) << name << ", won " << won;
      EXPECT_GT(main.at.y - main.half.y, small.at.y + small.half.y - 1)
          << name << " under " << mainName << ", won " << won;
    }
    const Node* told = FindNode("EndLevel") ? FindNode("EndLevel") : FindNode("RunCoins");
    ASSERT_EQ(told != nullptr, won) << "what the run won";
    if (won) {
      EXPECT_GT(PixelOf(*told).y - 20, main.at.y + main.half.y) << "what was won, over Next";
      EXPECT_LT(PixelOf(*told).y + 20, card.at.y + card.half.y) << "what was won, on the card";
    }
  }
}

// The end's card and its row come as one piece: at every size on the way, each button stands
// where it stands on the full card, scaled with it, never beyond its end nor over a neighbour.
TEST_F(HopperTest, TheEndsCardAndItsButtonsGrowAsOnePiece) {
  for (const bool won : {false, true}) {
    PlayTheFirstLevel(won);
    ASSERT_TRUE(RunUntil([&] { return Shown("EndCard"); }, 3));
    std::vector<const Node*> row{&Named(won ? "Next" : "Restart"), &Named("Share")};
    for (const char* name : {"Home", "Characters", "Settings", "Gift"}) row.push_back(&Named(name));
    const Node& card = Named("EndCard");
    // Each frame: the card's size, then each button's place from the card's middle and its size.
    struct Seen {
      float card;
      std::vector<Vec2> at;
      std::vector<float> size;
    };
    std::vector<Seen> seen;
    for (int frame = 0; frame < 1.6f * kFramesPerSecond; ++frame) {
      RunFrames(1);
      Seen now{Drawn(card), {}, {}};
      for (const Node* button : row) {
        now.at.push_back(PixelOf(*button) - PixelOf(card));
        now.size.push_back(Drawn(*button));
      }
      seen.push_back(now);
    }
    const Seen& full = seen.back();
    ASSERT_NEAR(full.card, 1, 0.01f) << "the card at its full size, won " << won;
    for (const Seen& frame : seen) {
      for (std::size_t i = 0; i < row.size(); ++i) {
        EXPECT_LT(glm::length(frame.at[i] - full.at[i] * frame.card), 2.f)
            << row[i]->name << " at the card's size " << frame.card << ", won " << won;
        EXPECT_NEAR(frame.size[i], full.size[i] * frame.card, 0.02f)
            << row[i]->name << " at the card's size " << frame.card << ", won " << won;
      }
    }
  }
}

// While the hopper falls in, anywhere along a long level, and after, the bee and the butterfly
// keep wholly inside the screen's sides, wings and all.
TEST_F(HopperTest, TheFliersKeepInsideTheScreenAsTheHopperFalls) {
  settings::SetInt(kLevelKey, 7);
  for (const int wrongAt : {1, 4, 9, 14}) {
    EnterMain();
    Play();
    for (int hop = 1; hop < wrongAt; ++hop) HopOnto(hop);
    const bool red = Hopper().listPlane.at(wrongAt)->tag == kRedPlane;
    Tap(Named(red ? "YellowButton" : "RedButton"));
    for (int frame = 0; frame < 2.5f * kFramesPerSecond; ++frame) {
      RunFrames(1);
      for (const char* flier : {"Bee", "Butterfly"}) {
        const float x = PixelOf(*Named(flier).Descendant("Flutter")).x;
        EXPECT_TRUE(x > 44 && x < kScreenSize.x - 44)
            << flier << " at " << x << ", frame " << frame << " of a fall at hop " << wrongAt;
      }
    }
  }
}

// Each flier keeps to its own side of the hopper, the bee left and the butterfly right, apart
// from each other, off the hopper's face and off every pad in sight, at every frame of a run: as
// it hops, as it falls in, as it waits until its pad sinks, and as a run of one or two is won.
TEST_F(HopperTest, TheFliersKeepToTheirOwnSidesApartAndOffTheHopper) {
  // Whether a flier's middle lies on a pad's top as drawn, or within `room` pixels of its rim.
  const auto overAPad = [](Vec2 flier, float room) {
    const Camera& camera = *Camera::Main();
    for (const Ref<Node>& pad : Hopper().listPlane) {
      const Node* stone = pad ? pad->Descendant("Stone") : nullptr;
      if (!stone || !stone->IsActive() || stone->LocalScale().x < 0.5f) continue;
      Vec2 low{1e9f}, high{-1e9f};
      for (int i = 0; i < 8; ++i) {
        const float angle = glm::radians(45.f * static_cast<float>(i));
        const float rim = 1.2f * stone->LocalScale().x;
        const Vec2 seen = camera.WorldToScreen(
            stone->Position() + Vec3{rim * std::cos(angle), 0, rim * std::sin(angle)});
        low = glm::min(low, seen);
        high = glm::max(high, seen);
      }
      const Vec2 d = (flier - (low + high) / 2.f) / ((high - low) / 2.f + room);
      if (glm::dot(d, d) < 1) return true;
    }
    return false;
  };
  // The hop that goes wrong, none for a won run, or -1 for one that waits until it sinks; and the
  // level played.
  for (const auto& [wrongAt, level] : {std::pair{1, 1}, {3, 1}, {0, 1}, {-1, 2}, {0, 2}}) {
    settings::SetInt(kLevelKey, level);
    EnterMain();
    Play();
    const auto check = [&](const char* when) {
      const Node& frog = *Hopper().node().Descendant("Model");
      const Node& pond = *Hopper().node().Descendant("InThePond");
      const Vec3 face =
          pond.IsActive() ? pond.Position() + Vec3{0, 0.4f, 0} : frog.Position() + Vec3{0, 0.7f, 0};
      const Vec2 facePixel = Camera::Main()->WorldToScreen(face);
      const float faceX = facePixel.x;
      const Vec2 bee = PixelOf(*Named("Bee").Descendant("Flutter"));
      const Vec2 butterfly = PixelOf(*Named("Butterfly").Descendant("Flutter"));
      EXPECT_GT(glm::length(bee - butterfly), 80) << when << ", wrong at " << wrongAt;
      EXPECT_GT(glm::length(bee - facePixel), 70) << "the bee " << when << ", wrong at " << wrongAt;
      EXPECT_GT(glm::length(butterfly - facePixel), 70)
          << "the butterfly " << when << ", wrong at " << wrongAt;
      for (const Vec2 flier : {bee, butterfly}) {
        EXPECT_TRUE(flier.x > 44 && flier.x < kScreenSize.x - 44 && flier.y > 44 &&
                    flier.y < kScreenSize.y - 200)
            << "in sight at " << flier.x << ", " << flier.y << ", " << when << ", wrong at "
            << wrongAt << ", level " << level;
      }
      // Nor over a colour button while they show: wings and all clear of its round face.
      if (Named("ColoredButtons").IsActive()) {
        for (const char* name : {"RedButton", "YellowButton"}) {
          const Node& button = Named(name);
          const float clear = 76 * Drawn(button) + 44;
          for (const Vec2 flier : {bee, butterfly}) {
            EXPECT_GT(glm::length(flier - PixelOf(button)), clear)
                << name << " " << when << ", wrong at " << wrongAt << ", level " << level;
          }
        }
      }
      // Wholly above the end's card as soon as it comes, never poking out from behind it.
      if (Node* card = FindNode("EndCard"); card && card->IsActive()) {
        const float top = PixelOf(*card).y + card->image().Size().y / 2;
        for (const Vec2 flier : {bee, butterfly}) {
          EXPECT_GT(flier.y, top + 44) << when << ", wrong at " << wrongAt << ", level " << level;
        }
      }
      // And wholly below the end's ribbon, wings and all, at its full height.
      const UIManager_Jump& ui = *UIManager_Jump::Instance();
      for (const Ref<Node>& ribbon : {ui.LevelFailedLabel, ui.LevelCompletedLabel}) {
        if (!ribbon || !ribbon->IsActive()) continue;
        const float bottom = PixelOf(*ribbon).y - ribbon->image().Size().y / 2;
        for (const Vec2 flier : {bee, butterfly}) {
          EXPECT_LT(flier.y, bottom - 44)
              << "under the ribbon " << when << ", wrong at " << wrongAt << ", level " << level;
        }
      }
      if (ScoreManager_Jump::Instance()->Score == 0) return;
      EXPECT_FALSE(overAPad(bee, 20)) << "the bee " << when << ", wrong at " << wrongAt;
      EXPECT_FALSE(overAPad(butterfly, 20))
          << "the butterfly " << when << ", wrong at " << wrongAt << ", level " << level;
      EXPECT_LT(bee.x, faceX) << "the bee " << when << ", wrong at " << wrongAt;
      EXPECT_GT(butterfly.x, faceX) << "the butterfly " << when << ", wrong at " << wrongAt;
    };
    const auto watch = [&](float seconds, const char* when) {
      for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
        RunFrames(1);
        check(when);
      }
    };
    for (int hop = 1; hop <= 5 * level; ++hop) {
      if (wrongAt == -1 && hop == 2) {
        watch(8, "as it sinks");
        break;
      }
      const bool red = Hopper().listPlane.at(hop)->tag == kRedPlane;
      Tap(Named(red == (hop != wrongAt) ? "RedButton" : "YellowButton"));
      watch(hop == wrongAt || hop == 5 * level ? 3.5f : 0.5f, "hopping");
      if (hop == wrongAt) break;
    }
  }
}

// After a run, both the hopper's first frame and the play screen start it: it starts once, and
// level 1's hint shows the first platform's colour.
TEST_F(HopperTest, ARestartStartsTheRunOnceWithoutThePlayButton) {
  EnterMain();
  Play();
  HopOnto(1, false);
  // The panel comes after a second, and its buttons take a press a second after that.
  RunSeconds(2.2f);
  Tap(Named("Restart"));
  RunSeconds(0.4f);
  ASSERT_EQ(GameManager_Jump::Instance()->State(), GameState::Playing);
  RunSeconds(1.2f);
  PlayerController_Jump& hopper = Hopper();
  EXPECT_EQ(hopper.TapCount, 1);
  const bool red = hopper.listPlane[1]->tag == kRedPlane;
  EXPECT_EQ(Shown("RedButtonHint"), red);
  EXPECT_EQ(Shown("YellowButtonHint"), !red);
  HopOnto(1);
  EXPECT_EQ(ScoreManager_Jump::Instance()->Score, 1);
}

// Once the colour buttons have gone after the first hops, a pale pad of each colour stays low on
// the side that hops onto it, until the run is lost; never before the buttons go.
TEST_F(HopperTest, WithoutTheButtonsEachSideStillShowsItsColourUntilTheRunEnds) {
  settings::SetInt(kLevelKey, 3);
  EnterMain();
  Play();
  Node& sides = Named("SideColours");
  for (int hop = 1; hop <= 10; ++hop) {
    EXPECT_FALSE(sides.IsActive()) << "with the buttons, before hop " << hop;
    HopOnto(hop);
  }
  RunSeconds(0.5f);
  ASSERT_FALSE(Named("ColoredButtons").IsActive());
  ASSERT_TRUE(sides.IsActive());
  const Vec2 yellow = PixelOf(*sides.Descendant("Yellow")), red = PixelOf(*sides.Descendant("Red"));
  EXPECT_LT(yellow.x, 120);
  EXPECT_GT(red.x, kScreenSize.x - 120);
  EXPECT_LT(yellow.y, 160) << "low on the screen";
  HopOnto(11, false);
  RunSeconds(0.5f);
  EXPECT_FALSE(sides.IsActive()) << "once the run is lost";
}

TEST_F(HopperTest, CrossedOrMetRunBoundsStillGiveARunOfOneOrMore) {
  for (const auto& [low, high] : {std::pair{5, 10}, {5, 5}, {5, 2}, {0, 0}, {3, -4}}) {
    for (int draw = 0; draw < 50; ++draw) {
      const int length = DrawRunLength(low, high);
      EXPECT_GE(length, std::max(std::min(low, high), 1));
      EXPECT_LE(length, std::max({low, high, 1}));
    }
  }
}

}  // namespace
}  // namespace jump

namespace jump {
namespace {

// The butterfly waits where it was put until the first landing, then keeps beside the hopper (on
// the screen's right of it, whichever way it faces), and stays behind once the hopper is in the
// water. The bee keeps by it from the start, water or not, and never turns with it.
// The bee keeps beside the hopper at its own height: it flies on while a pad sinks under the
// hopper, and over the water once the hopper is in it.
TEST_F(HopperTest, TheButterflyFollowsFromTheFirstLandingUntilTheWaterAndTheBeeAlwaysInTheAir) {
  settings::SetInt(kLevelKey, 2);
  EnterMain();
  Node& butterfly = Named("Butterfly");
  Node& bee = Named("Bee");
  const Vec3 beeOffset = bee.Position() - Hopper().node().Position();
  const float beeHeight = bee.Position().y;
  const Vec3 beeTurn = bee.Rotation();
  const auto beeBeside = [&] {
    const Vec3 apart = bee.Position() - Hopper().node().Position() - beeOffset;
    return std::abs(apart.x) + std::abs(apart.z) < 0.01f &&
           std::abs(bee.Position().y - beeHeight) < 0.01f &&
           glm::length(bee.Rotation() - beeTurn) < 0.01f;
  };
  const Vec3 placed = butterfly.Position();
  Play();
  EXPECT_EQ(butterfly.Position(), placed);
  EXPECT_TRUE(beeBeside()) << "before the first landing";
  HopOnto(1);
  RunFrames(1);
  const Vec3 beside =
      Hopper().node().Position() + butterfly.Require<TransformFollower>().offsetPosition;
  EXPECT_LT(
      std::abs(butterfly.Position().x - beside.x) + std::abs(butterfly.Position().z - beside.z),
      0.01f);
  EXPECT_TRUE(beeBeside()) << "after the first landing";
  ASSERT_TRUE(RunUntil([] { return !Hopper().TakeInput; }, 8));
  const Vec3 left = butterfly.Position();
  RunSeconds(1);
  EXPECT_EQ(butterfly.Position(), left);
  EXPECT_TRUE(beeBeside()) << "in the water";
  EXPECT_GT(beeHeight - Hopper().node().Position().y, 1.5f) << "the bee sank with the hopper";
}

}  // namespace
}  // namespace jump
