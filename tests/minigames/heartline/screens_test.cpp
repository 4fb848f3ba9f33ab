#include <optional>

#include "heartline_test.h"
#include "minigames/heartline/camera_controller.h"
#include "minigames/heartline/challenge_generator.h"
#include "minigames/heartline/fader.h"
#include "minigames/heartline/scenes/course.h"
#include "support/photographer.h"

namespace heartline {
namespace {

class ScreensTest : public HeartLineTest {
 protected:
  // Plays a level that one tap wins, up to that tap.
  void TapTheOneTapThatWins() {
    settings::SetString("HeartLineTutorial", std::string(kDone));
    settings::SetInt("_score_Required", 1);
    EnterGame();
    StartLevel();
    RunFrames(20);
    TapAnywhere();
  }

  // Presses Replay in a game under way, and waits for the scene to come back under the cover.
  bool ReplayUntilTheSceneIsBack() {
    EnterGame();
    Heart().node().tag = "Before";
    Menu().Replay();
    return RunUntil(
        [] {
          auto* heart = Find<CircleMovement>();
          return heart && heart->node().tag != "Before";
        },
        4);
  }
  // The best with no figure: on a bar of the run's own look, 300 wide, the gold cup standing above
  // the bar at the point the best run reached, and no stretch of gold telling it beside the run.
  void ExpectTheBestOnTheBar(Node& bar, float share, bool drawn = true) {
    EXPECT_EQ(bar.Descendant("BestReached"), nullptr) << "the bar tells a run alone";
    Node& cup = *bar.Descendant("BestCup");
    ASSERT_TRUE(cup.IsActive());
    EXPECT_EQ(cup.image().picture, Picture("minigames/heartline/best_trophy"));
    EXPECT_NEAR(cup.LocalPosition().x / 300 + 0.5f, share, 0.06f) << "where the best reached";
    // Its tick runs from under the cup across the bar at exactly that point.
    Node& tick = *bar.Descendant("BestTick");
    ASSERT_TRUE(tick.IsActive());
    EXPECT_NEAR(tick.LocalPosition().x / 300 + 0.5f, share, 0.02f);
    EXPECT_NEAR(tick.LocalPosition().x, cup.LocalPosition().x, 12) << "under the cup";
    EXPECT_EQ(bar.Parent()->Descendant("BestFigure"), nullptr) << "no figure";
    if (!drawn) return;
    EXPECT_GT(PixelOf(cup).y - PixelOf(bar).y, 25) << "standing above the bar";
  }
};

TEST_F(ScreensTest, TheLogoFadesInRedIntoTheGameAfterOneAndAHalfSeconds) {
  LoadScene(kLogoScene);
  RunSeconds(LogoScene::kShowsFor - 0.05f);
  EXPECT_EQ(FindNode("Fader"), nullptr);
  RunSeconds(0.1f);
  const Node* cover = FindNode("Fader");
  ASSERT_NE(cover, nullptr);
  // Red, and light, so that no picture of the fade is blank or wholly red.
  EXPECT_EQ(cover->Get<Image>()->color, Color::Hex(0xff5d6c, 0.3f));
  ASSERT_TRUE(RunUntil([] { return CurrentSceneName() == kGameScene; }, 2));
  ASSERT_TRUE(RunUntil([] { return FindNode("Fader") == nullptr; }, 2));
}

// Go, pressed while the logo's blush still clears under the start card, starts the level, and the
// blush goes quickly, taking no presses, rather than at once.
TEST_F(ScreensTest, TheLogosBlushGoesQuicklyWithThePressOnGo) {
  LoadScene(kLogoScene);
  ASSERT_TRUE(RunUntil([] { return CurrentSceneName() == kGameScene; }, 3));
  RunSeconds(0.3f);
  const Node* cover = FindNode("Fader");
  ASSERT_NE(cover, nullptr);
  const float before = cover->Get<Image>()->FadeAlpha();
  ASSERT_GT(before, 0.2f);
  StartLevel();
  EXPECT_FALSE(Named("StartPanal").IsActive());
  ASSERT_EQ(FindNode("Fader"), cover) << "not gone at once";
  const float after = cover->Get<Image>()->FadeAlpha();
  EXPECT_GT(after, 0.1f);
  EXPECT_LT(after, before);
  EXPECT_FALSE(cover->Get<Image>()->takesPointer);
  RunSeconds(0.3f);
  EXPECT_EQ(FindNode("Fader"), nullptr);
}

// Pressing replay again and again, while the cover comes and while it goes, loads the scene once.
TEST_F(ScreensTest, ReplayReloadsTheSceneOnceUnderOneCover) {
  EnterGame();
  // Each load of the scene makes a new heart, which is marked as it is seen.
  int hearts = 0;
  for (int frame = 0; frame < 5 * 60; ++frame) {
    const bool fading = FindNode("Fader") != nullptr;
    if (auto* heart = Find<CircleMovement>(); heart && heart->node().tag != "Seen") {
      heart->node().tag = "Seen";
      ++hearts;
    }
    if (hearts < 2 || fading) Menu().Replay();
    RunFrames(1);
    int covers = 0;
    for (int i = 0; i < SceneRoot().ChildCount(); ++i)
      covers += SceneRoot().ChildAt(i).name == "Fader";
    ASSERT_LE(covers, 1);
  }
  EXPECT_EQ(hearts, 2);
  EXPECT_EQ(FindNode("Fader"), nullptr);
}

// Once replay is pressed the level that ended is never seen again: its end panel stays whole over
// the cover as it begins to come, then goes into the thickening veil, the new scene is laid under
// the veil in one frame, and the new level's start card comes once the veil has cleared. The screen
// is never a flat cover: the cover is a veil the vein shows through on every frame, thickest as the
// scene changes; the old card's words are never seen over the new level, and never the two cards
// at once.
TEST_F(ScreensTest, TheLevelThatEndedIsNeverSeenAgainOnceReplayIsPressed) {
  EnterGame();
  Heart().node().tag = "Before";
  Menu().Replay();
  float atTheChange = 0, thickest = 0, panelAtItsThinnest = 1, oldCardWhileThin = 1;
  float oldCardAfterTheChange = 0;
  bool back = false, cardUnderIt = false, bothCards = false, startCardCame = false;
  bool startCardUnderTheVeil = false;
  for (int frame = 0; frame < 4 * 60 && (frame < 10 || FindNode("Fader")); ++frame) {
    RunFrames(1);
    Node* cover = FindNode("Fader");
    if (!cover) break;
    const float alpha = cover->Get<Image>()->ShownAlpha();
    thickest = std::max(thickest, alpha);
    if (!back && Heart().node().tag != "Before") {
      back = true;
      atTheChange = alpha;
    }
    Node* kept = cover->Descendant("KeptCard");
    const float oldCard =
        kept && kept->ChildCount() > 0 && kept->IsActive() ? kept->Get<CanvasGroup>()->alpha : 0;
    if (!back) {
      const Node& panel = Named("LevelCompletePanal");
      const CanvasGroup* group = panel.Get<CanvasGroup>();
      panelAtItsThinnest = std::min(panelAtItsThinnest, group ? group->alpha : 1.f);
      if (alpha < 0.15f) oldCardWhileThin = std::min(oldCardWhileThin, oldCard);
    } else {
      cardUnderIt = cardUnderIt || (alpha > 0.2f && Named("StartPanal").IsActive());
      oldCardAfterTheChange = std::max(oldCardAfterTheChange, oldCard);
    }
    // The new start card comes in only once the old card and the veil have gone.
    if (back && Named("StartPanal").IsActive()) {
      const bool comes = Named("StartPanal").Descendant("Panel")->LocalScale().x > 0;
      bothCards = bothCards || (comes && oldCard > 0);
      startCardUnderTheVeil = startCardUnderTheVeil || (comes && alpha > 0.2f);
      startCardCame = startCardCame || comes;
    }
  }
  EXPECT_TRUE(back);
  EXPECT_LT(thickest, 0.6f) << "the vein shows through the cover on every frame";
  EXPECT_GT(atTheChange, thickest - 0.01f) << "the scene changes under the veil at its thickest";
  EXPECT_GT(panelAtItsThinnest, 0.99f) << "the end panel stays whole until it is covered";
  EXPECT_GT(oldCardWhileThin, 0.99f) << "the old card stays whole while the veil is thin";
  EXPECT_EQ(oldCardAfterTheChange, 0.f) << "the old card is gone before the new level is seen";
  EXPECT_TRUE(cardUnderIt);
  EXPECT_FALSE(bothCards) << "never the two cards at once";
  EXPECT_FALSE(startCardUnderTheVeil) << "the start card comes once the veil has cleared";
  EXPECT_TRUE(startCardCame);
  EXPECT_FALSE(FindNode("Fader")) << "the cover goes";
  EXPECT_EQ(FindNode("Moment"), nullptr);
}

TEST_F(ScreensTest, TheSoundSwitchSetsTheWholeAppsVolumeAndBothButtons) {
  EnterGame();
  const auto buttons = [] {
    return std::pair{Menu().soundButtonStart->picture, Menu().soundButtonEnd->picture};
  };
  EXPECT_EQ(ListenerVolume(), 1) << "a fresh install plays with sound";
  EXPECT_EQ(buttons(), std::pair(Menu().soundOn, Menu().soundOn));

  Tap(Named("SoundStart"));
  EXPECT_EQ(settings::GetInt(kSoundKey), 0);
  EXPECT_EQ(ListenerVolume(), 0);
  EXPECT_EQ(buttons(), std::pair(Menu().soundOff, Menu().soundOff));

  Tap(Named("SoundStart"));
  EXPECT_EQ(ListenerVolume(), 1);
  EXPECT_EQ(buttons(), std::pair(Menu().soundOn, Menu().soundOn));

  // The foot clinic stores 1 under the same key when its music is paused: here that means on.
  settings::SetInt(kSoundKey, 0);
  LoadScene("Outside");
  RunFrames(2);
  EXPECT_EQ(ListenerVolume(), 1) << "only the game scene sets it";
  EnterGame();
  EXPECT_EQ(ListenerVolume(), 0);
}

// Home goes to the hub through the same cover as every change of screen, not in a cut.
TEST_F(ScreensTest, HomeFadesIntoTheHub) {
  Restart([] {
    GameConfig config = Config();
    config.scenes.Add("ModeSelection", [](Scene&) {});
    config.scenes.Add("Outside", [](Scene&) {});
    AddScenes(config.scenes);
    return config;
  }());
  EnterGame();
  Tap(Named("Home"));
  RunFrames(1);
  EXPECT_NE(CurrentSceneName(), "ModeSelection") << "no cut";
  EXPECT_NE(FindNode("Fader"), nullptr) << "under a cover";
  EXPECT_TRUE(RunUntil([] { return CurrentSceneName() == "ModeSelection"; }, 3));
}

// The replay's cover hides the level come back until it has cleared, and takes the presses until
// then: a press on the unseen Go does nothing, and once the cover has gone Go starts the level.
TEST_F(ScreensTest, TheReplayCoverTakesPressesUntilItHasCleared) {
  ASSERT_TRUE(ReplayUntilTheSceneIsBack());
  RunFrames(2);
  ASSERT_NE(FindNode("Fader"), nullptr) << "the cover is still clearing";
  StartLevel();
  EXPECT_TRUE(Named("StartPanal").IsActive());
  RunSeconds(1.5f);
  EXPECT_EQ(FindNode("Fader"), nullptr);
  StartLevel();
  EXPECT_FALSE(Named("StartPanal").IsActive());
}

// The card and the top wall under it stay across the top of the screen throughout, the wall's
// edge wholly below the card; when the heart falls toward the floor and the camera follows it
// down, the germs go up toward the wall's edge: each stops with its head whole a little under it,
// a piece of its stalk showing between and its root on the edge, none goes behind it, and those
// well below it hang where they are. Once the heart is lost the view holds still.
TEST_F(ScreensTest, NoGermIsSeenBehindTheTopWallAsTheCameraFollowsAFall) {
  settings::SetString("HeartLineTutorial", std::string(kDone));
  EnterGame();
  Node& card = Named("Progress");
  Node& wall = Named("TopWall");
  const float cardAt = card.LocalPosition().y;
  const float wallAt = wall.LocalPosition().y;
  const Node& eye = Named("MainCamera");
  // The wall's lower edge, in the canvas's units above the screen's middle; a germ head's reach
  // above its middle, to its bumps' tips; the stalk seen above a held head; and where the lump a
  // hanging stalk grows from stands, just under the card.
  const float edge = cardAt + wallAt - 105 + 34;
  constexpr float kPerUnit = 640.f / 9, kHead = 58, kStalk = 40, kRoot = 8;
  // The card's lower edge, with its shadow, above the wall's waves.
  EXPECT_LT(edge + 16, cardAt - 48);
  int held = 0, behind = 0, inPlace = 0, rootsOff = 0, roots = 0, moved = 0, eyeMoved = 0;
  float mostFall = 0;
  std::optional<Vec3> eyeAtTheLoss;
  StartLevel();
  // On until a while after the heart has come down onto the floor.
  for (int frame = 0, after = 0; frame < 6 * 60 && after < 90; ++frame, after += Heart().isOver) {
    RunFrames(1);
    // The view eases for a moment to frame the crash above the card, then holds still.
    if (after == 20 && !eyeAtTheLoss) eyeAtTheLoss = eye.Position();
    eyeMoved += eyeAtTheLoss && glm::length(eye.Position() - *eyeAtTheLoss) > 1e-4f;
    mostFall = std::max(mostFall, -eye.Position().y * kPerUnit);
    // Below the start the wall goes up the screen as far as the floor does: the vein keeps its
    // height on the screen at every moment.
    const float rise = std::max(0.f, -eye.Position().y) * kPerUnit;
    moved += std::abs(wall.LocalPosition().y - (wallAt + rise)) > 0.01f;
    const float wallEdge = edge + rise;
    FindNodeWhere([&](Node& node) {
      if (node.name != "Head" || !node.IsActive()) return false;
      const float top = (node.Position().y - eye.Position().y) * kPerUnit + kHead;
      const bool shifted = std::abs(node.LocalPosition().y) > 0.001f;
      behind += top > wallEdge + 1;
      held += shifted && std::abs(top - (wallEdge - kStalk)) < 1;
      inPlace += !shifted && top < wallEdge - 60;
      return false;
    });
    FindNodeWhere([&](Node& node) {
      if (node.name != "StalkRoot" || !node.IsActive()) return false;
      const float at = (node.Position().y - eye.Position().y) * kPerUnit;
      ++roots;
      rootsOff += std::abs(at - (wallEdge + kRoot)) > 1;
      return false;
    });
  }
  ASSERT_TRUE(Heart().isOver);
  EXPECT_GT(roots, 0);
  EXPECT_EQ(rootsOff, 0);
  EXPECT_EQ(behind, 0);
  EXPECT_GT(held, 0);
  EXPECT_GT(inPlace, 0);
  EXPECT_EQ(card.LocalPosition().y, cardAt);
  EXPECT_GT(mostFall, 100);
  EXPECT_EQ(moved, 0);
  EXPECT_EQ(eyeMoved, 0) << "the view holds still once it has framed the crash";
}

// At a loss the course runs on a little way as one and stops where no germ stands cut by a side
// of the screen: each head is then wholly in sight or wholly out of it, every germ keeps its place
// among the others, and nothing moves once it has stopped.
TEST_F(ScreensTest, AtALossTheCourseRunsOnAsOneToWhereNoGermIsCut) {
  settings::SetString("HeartLineTutorial", std::string(kDone));
  EnterGame();
  StartLevel();
  Find<ChallengeGenerator>()->SetEnabled(false);
  std::vector<Node*> floor, ceiling;
  FindNodeWhere([&](Node& node) {
    if (node.name == "FloorGerm") floor.push_back(&node);
    if (node.name == "CeilingGerm") ceiling.push_back(&node);
    return false;
  });
  ASSERT_GE(floor.size(), 2u);
  ASSERT_GE(ceiling.size(), 1u);
  for (Node* germ : floor) germ->SetPosition({40, -3, 0});
  for (Node* germ : ceiling) germ->SetPosition({40, 3, 0});
  // A screen is 10.1 units wide; a head reaches 0.8 from its middle.
  floor[0]->SetPosition({4.9f, -2, 0});
  ceiling[0]->SetPosition({-5.3f, 2, 0});
  floor[1]->SetPosition({3, -4, 0});
  const std::array<Node*, 3> seen{floor[0], ceiling[0], floor[1]};
  ASSERT_TRUE(RunUntil([] { return Heart().isOver; }, 5)) << "the heart falls onto the floor";
  auto heads = [&] {
    std::vector<float> x;
    for (Node* germ : seen) x.push_back(germ->Descendant("Head")->Position().x);
    return x;
  };
  const std::vector<float> hit = heads();
  RunSeconds(1.5f);
  const std::vector<float> stopped = heads();
  const float eye = Named("MainCamera").Position().x;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    const float side = std::abs(stopped[i] - eye);
    EXPECT_TRUE(side + 0.8f < 5.06f || side - 0.8f > 5.06f) << i << " is cut at " << stopped[i];
    EXPECT_NEAR(stopped[i] - stopped[0], hit[i] - hit[0], 1e-3f) << i;
  }
  EXPECT_LT(stopped[0], hit[0]) << "it runs on the way it went";
  RunSeconds(0.5f);
  EXPECT_EQ(heads(), stopped);
}

// The tap hint keeps clear of the germs: it is not drawn while a germ touches or nears its ring,
// hand or word, nor while one hangs above the heart or comes to it, low enough for a tap to lift
// the heart into its spikes. A germ high above, passed or far ahead leaves it drawn.
TEST_F(ScreensTest, TheTapHintIsNotDrawnWhereTheHandOrATapWouldMeetAGerm) {
  EnterGame();
  StartLevel();
  Find<ChallengeGenerator>()->SetEnabled(false);
  Heart().myRigidbody->gravityScale = 0;
  Heart().myRigidbody->velocity = {};
  Node* floor = nullptr;
  Node* ceiling = nullptr;
  FindNodeWhere([&](Node& node) {
    if (node.name == "FloorGerm" || node.name == "CeilingGerm") {
      node.SetPosition({40, 0, 0});
      (node.name == "FloorGerm" ? floor : ceiling) = &node;
    }
    return false;
  });
  ASSERT_TRUE(floor && ceiling);
  const CanvasGroup& hint = Named("TapToJump").Descendant("Look")->Require<CanvasGroup>();
  const Vec3 heart = Heart().node().Position();
  struct Case {
    const char* where;
    Node* germ;
    Vec2 at;  // from the heart, in world units
    bool drawn;
  };
  for (const Case& each : {
           Case{"no germ near", nullptr, {}, true},
           Case{"hanging right above, within a tap", ceiling, {0.3f, 2.6f}, false},
           Case{"hanging high above", ceiling, {0, 4.5f}, true},
           Case{"hanging above, coming within a tap's rise", ceiling, {3.5f, 2.6f}, false},
           Case{"hanging ahead, level with the heart", ceiling, {3, 0.4f}, false},
           Case{"hanging above, passed", ceiling, {-2.5f, 2.6f}, true},
           Case{"hanging above, far ahead", ceiling, {5.5f, 2.6f}, true},
           Case{"on the hand", floor, {-1.6f, -1.6f}, false},
           Case{"its stalk through the hint, its head above", floor, {-2.4f, 2.6f}, false},
           Case{"well to the right", floor, {2.5f, -1}, true},
       }) {
    for (Node* germ : {floor, ceiling}) germ->SetPosition({40, 0, 0});
    if (each.germ) each.germ->SetPosition(heart + Vec3(each.at));
    RunFrames(2);
    EXPECT_EQ(hint.alpha, each.drawn ? 1.f : 0.f) << each.where;
  }
}

// A level won low in the vein, after the camera has followed the heart down: the heart is drawn
// back to where it started, and the view glides back with it, so that the prize coming down above
// it is seen whole under the top wall and not behind the card.
TEST_F(ScreensTest, APrizeWonLowInTheVeinIsSeenUnderTheTopWall) {
  settings::SetString("HeartLineTutorial", std::string(kDone));
  settings::SetInt("_score_Required", 1);
  EnterGame();
  FindNodeWhere([](Node& node) {
    if (node.name.ends_with("Germ")) node.SetPosition({40, 0, 0});
    return false;
  });
  StartLevel();
  const Node& eye = Named("MainCamera");
  // Down to as low as the view goes.
  const float lowest = Ref(Find<CameraController>())->lowest;
  ASSERT_TRUE(RunUntil([&] { return eye.Position().y < lowest + 0.2f; }, 3))
      << "the camera follows it down";
  ASSERT_FALSE(Heart().isOver);
  TapAnywhere();
  ASSERT_TRUE(Heart().isOver);
  constexpr float kPerUnit = 640.f / 9, kPrizeTop = 120.f / 72, kWallEdge = 380;
  const Node& prize = *Named("Magnet").Descendant("Look");
  for (int frame = 0; frame < 80 && Named("Magnet").IsActive(); ++frame) {
    RunFrames(1);
    if (frame < 30) continue;  // the view on its way back
    EXPECT_LT((prize.Position().y + kPrizeTop - eye.Position().y) * kPerUnit, kWallEdge) << frame;
  }
}

// At a win each germ in sight pops in a small white puff that swells from the frame it shows, never
// a puff the size of the screen, and one by the screen's side pops wholly on it.
TEST_F(ScreensTest, AWinsPuffsAreSmallFromTheirFirstFrame) {
  settings::SetString("HeartLineTutorial", std::string(kDone));
  settings::SetInt("_score_Required", 1);
  EnterGame();
  StartLevel();
  Node& germ = *Ref(FindNode("FloorGerm"));
  germ.SetPosition(Heart().node().Position() + Vec3(4.6f, -3, 0));
  RunFrames(1);
  TapAnywhere();
  ASSERT_TRUE(Heart().isOver);
  const float eyeX = Named("MainCamera").Position().x;
  int shown = 0, alongTheStalk = 0;
  FindNodeWhere([&](Node& node) {
    if (!node.IsActive()) return false;
    if (node.name == "Puff") {
      ++shown;
      EXPECT_LT(node.LocalScale().x, 2.f / 72) << "a puff is a germ's size";
      // Its reach, sparkles and all, is 1.7 units: within the screen's half width of 5.
      EXPECT_LE(std::abs(node.Position().x - eyeX), 3.31f);
    } else if (node.name == "StalkPuff") {
      // The stalk goes in little puffs, each reaching a unit at most, whole on the screen.
      ++alongTheStalk;
      EXPECT_LT(node.LocalScale().x, 1.f / 72);
      EXPECT_LE(std::abs(node.Position().x - eyeX), 4.01f);
    }
    return false;
  });
  EXPECT_GT(shown, 0);
  EXPECT_GT(alongTheStalk, 0);
}

// The tap hint stands beside the heart, but never so low that its hand or the hand's cuff dips into
// the floor's waves: by a heart sinking near the floor it keeps its foot above the waves.
TEST_F(ScreensTest, TheTapHintKeepsItsHandAboveTheFloor) {
  EnterGame();
  StartLevel();
  Find<ChallengeGenerator>()->SetEnabled(false);
  FindNodeWhere([](Node& node) {
    if (node.name.ends_with("Germ")) node.SetPosition({40, 0, 0});
    return false;
  });
  Heart().myRigidbody->gravityScale = 0;
  constexpr float kPerUnit = 640.f / 9;
  // The hint's foot, the cuff's lower edge, below its node; the waves' crests above the floor.
  constexpr float kFoot = 132 * 0.7f, kWaves = 0.3f;
  const Node& eye = Named("MainCamera");
  const Node& hint = Named("TapToJump");
  struct Case {
    float above;  // the heart over the floor's top, in world units
    bool lifted;
  };
  for (const Case& each : {Case{0.7f, true}, Case{1.2f, true}, Case{4, false}}) {
    Heart().myRigidbody->velocity = {};
    Heart().node().SetPosition({0, kFloorTop + each.above, 0});
    RunFrames(40);
    ASSERT_TRUE(hint.IsActive()) << each.above;
    const float heartAt = (Heart().node().Position().y - eye.Position().y) * kPerUnit;
    const float floorAt = (kFloorTop + kWaves - eye.Position().y) * kPerUnit;
    const float at = hint.LocalPosition().y;
    EXPECT_GE(at - kFoot, floorAt - 0.5f) << each.above;
    if (!each.lifted) {
      EXPECT_NEAR(at, heartAt - 150, 0.5f) << "low beside the heart";
    } else {
      EXPECT_GT(at, heartAt - 150) << "lifted clear of the floor";
    }
  }
}

// A lost level's panel tells the run on the bar, and the best on the same bar, with no figure:
// the stretch the best run reached in gold under the run's fill (to the bar's end for a best past
// the target), the gold cup at its tip, with the little heart when the run is the best; the bar
// clear of the buttons below.
TEST_F(ScreensTest, ALossShowsTheBestOnTheRunsBar) {
  struct Case {
    int best;
    float reached;
    // The best of all, made on other levels, which the bar never tells.
    int elsewhere = 0;
  };
  // A target of 9 on the third level, two taps made before the heart falls.
  for (const Case& each : {Case{0, 2.f / 9}, Case{6, 6.f / 9}, Case{14, 1}, Case{0, 2.f / 9, 8},
                           Case{1, 2.f / 9, 8}}) {
    settings::SetInt("_score_Required", 9);
    settings::SetInt("Level_No", 3);
    settings::SetInt(BestOnLevelKey(2), each.elsewhere);
    settings::SetInt(BestOnLevelKey(3), each.best);
    settings::SetInt(kBestKey, std::max(each.best, each.elsewhere));
    EnterGame();
    StartLevel();
    TapTimes(2);
    ASSERT_TRUE(RunUntil([] { return Heart().isOver; }, 6));
    RunSeconds(0.7f);
    Node& bar = *Named("TapsOnTheBar").Descendant("Bar");
    EXPECT_NEAR(bar.Get<Slider>()->Value(), 2.f / 9, 1e-3) << each.best;
    SCOPED_TRACE(each.best);
    ExpectTheBestOnTheBar(bar, each.reached);
    EXPECT_EQ(settings::GetInt(BestOnLevelKey(3)), std::max(each.best, 2)) << "kept";
    EXPECT_EQ(settings::GetInt(BestOnLevelKey(2)), each.elsewhere);
    if (each.best <= 2) {
      EXPECT_NEAR(PixelOf(*bar.Descendant("BestCup")).x, PixelOf(*bar.Descendant("Rider")).x, 12)
          << "with the heart";
    }
    EXPECT_EQ(Named("LevelCompletePanal").Descendant("BestRow"), nullptr) << "no badge";
    EXPECT_GT(PixelOf(bar).y - PixelOf(Named("Retry")).y, 90) << "over the buttons, clear of them";
  }
}

// The start card tells the best on a bar of the run's look on a row of its own, clear of the
// pictures above it and of Go below; with no best there is no row. So it is from the first frame
// the card is drawn, and again on the scene that comes back under the replay's cover.
TEST_F(ScreensTest, TheStartCardShowsTheBestOnABar) {
  struct Case {
    int best;
    bool shown;
    // The best of all, made on another level, which the card never tells as this one's.
    int elsewhere = 0;
  };
  const Case cases[] = {{0, false}, {4, true}, {11, true}, {0, false, 9}, {4, true, 9}};
  const auto check = [this](const Case& each, bool settled) {
    Node* row = Named("StartPanal").Descendant("BestRow");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Heart().startBest->text, std::to_string(std::max(each.best, each.elsewhere)));
    ASSERT_EQ(row->IsActive(), each.shown) << each.best;
    if (!each.shown) return;
    Node& bar = *row->Descendant("Bar");
    ExpectTheBestOnTheBar(bar, std::min(each.best / 8.f, 1.f), settled);
    // With no run played yet, the bar's red fills as far as the best, up to its cup.
    EXPECT_NEAR(bar.Get<Slider>()->Value(), std::min(each.best / 8.f, 1.f), 1e-3) << each.best;
    if (!settled) return;
    // The row has a band of its own: well under the pictures, well over Go.
    Node& start = Named("StartPanal");
    const float heart = PixelOf(*start.Descendant("Story")->Descendant("Heart")).y;
    const float at = PixelOf(*row).y;
    const float go = PixelOf(*start.Descendant("Start")).y;
    EXPECT_GT(heart - at, 60) << each.best;
    EXPECT_GT(at - go, 60) << each.best;
  };
  for (const Case& each : cases) {
    settings::SetInt("_score_Required", 8);
    settings::SetInt("Level_No", 1);
    settings::SetInt(BestOnLevelKey(2), each.elsewhere);
    settings::SetInt(BestOnLevelKey(1), each.best);
    settings::SetInt(kBestKey, std::max(each.best, each.elsewhere));
    // The scene comes in the first frame and runs from the next.
    LoadScene(kGameScene);
    RunFrames(2);
    check(each, false);
    RunSeconds(0.5f);
    check(each, true);
    ASSERT_TRUE(ReplayUntilTheSceneIsBack());
    RunFrames(1);
    SCOPED_TRACE("after a replay");
    check(each, false);
    ASSERT_TRUE(RunUntil([] { return FindNode("Fader") == nullptr; }, 4));
    RunSeconds(0.5f);
    check(each, true);
  }
}

// A new level is seen to be new: each level of a row of three has germs of colours of its own, and
// the start card shows one of them.
TEST_F(ScreensTest, EachLevelOfARowOfThreeHasGermsOfItsOwnColours) {
  std::vector<std::vector<Picture>> levels;
  for (int level = 1; level <= 4; ++level) {
    settings::SetInt("Level_No", level);
    EnterGame();
    std::vector<Picture> looks;
    FindNodeWhere([&](Node& node) {
      if (node.name == "Head" && std::ranges::find(looks, node.image().picture) == looks.end()) {
        looks.push_back(node.image().picture);
      }
      return false;
    });
    ASSERT_FALSE(looks.empty()) << level;
    const Picture& story = Named("StartPanal").Descendant("Germ")->image().picture;
    EXPECT_NE(std::ranges::find(looks, story), looks.end()) << level;
    levels.push_back(looks);
  }
  for (const Picture& look : levels[0]) {
    EXPECT_EQ(std::ranges::find(levels[1], look), levels[1].end());
  }
  EXPECT_EQ(levels[3], levels[0]) << "the colours come round again after three levels";
}

// A heart bumped onto the floor lies dazed until the end panel comes: its eyes swirl and a ring of
// little stars goes round above its head. The view stops short of the floor and holds still, so
// that the floor never swells up the screen while the top wall stays put.
TEST_F(ScreensTest, ABumpedHeartLiesDazedWithStarsRoundItsHeadUnderASteadyView) {
  settings::SetString("HeartLineTutorial", std::string(kDone));
  EnterGame();
  FindNodeWhere([](Node& node) {
    if (node.name.ends_with("Germ")) node.SetPosition({40, 0, 0});
    return false;
  });
  StartLevel();
  const Node& eye = Named("MainCamera");
  float lowest = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        lowest = std::min(lowest, eye.Position().y);
        return Heart().isOver;
      },
      4));
  Node& look = *Heart().node().Descendant("Look");
  std::vector<Node*> stars;
  Node& ring = *look.Descendant("Daze");
  for (int i = 0; i < ring.ChildCount(); ++i) stars.push_back(&ring.ChildAt(i));
  ASSERT_EQ(stars.size(), 4u);
  RunSeconds(0.35f);
  EXPECT_EQ(look.image().picture, Picture("minigames/heartline/heart_dizzy"));
  const float eyeAt = eye.Position().y;
  std::vector<Vec3> before;
  for (Node* star : stars) before.push_back(star->Position());
  int frames = 0;
  // The view goes no lower than it may follow.
  EXPECT_GE(eyeAt, Ref(Find<CameraController>())->lowest - 1e-3f);
  for (; frames < 120 && !Named("LevelCompletePanal").IsActive(); ++frames) {
    RunFrames(1);
    EXPECT_NEAR(eye.Position().y, eyeAt, 0.02f) << frames;
    for (Node* star : stars) {
      ASSERT_TRUE(star->IsActive());
      EXPECT_GT(star->Position().y, look.Position().y + 0.4f) << "over its head";
      EXPECT_LT(std::abs(star->Position().x - look.Position().x), 1.3f);
    }
  }
  EXPECT_GT(frames, 5);
  for (std::size_t i = 0; i < stars.size(); ++i) {
    EXPECT_GT(glm::distance(Vec2(stars[i]->Position()), Vec2(before[i])), 0.1f)
        << "star " << i << " goes round";
  }
  // Bumped up off the floor, it rests in sight above the "Oh no!" card's ribbon, which comes at
  // the foot of the screen.
  constexpr float kPerUnit = 640.f / 9, kCardTop = -85;
  EXPECT_GT((look.Position().y - eyeAt) * kPerUnit, kCardTop + 20);
  EXPECT_GE(lowest, -3.2f - 1e-4f);
}

// At a win the star at the end of the bar is the one the heart gets: it leaves the bar, flies
// from there without a jump, and the prize in the vein takes over where it arrives.
TEST_F(ScreensTest, TheBarsStarFliesDownToTheHeartAtAWin) {
  settings::SetString("HeartLineTutorial", std::string(kDone));
  settings::SetInt("_score_Required", 1);
  EnterGame();
  StartLevel();
  RunFrames(20);
  Node& onTheBar = *Named("Progress").Descendant("Prize");
  const Vec2 barAt = PixelOf(onTheBar);
  TapAnywhere();
  ASSERT_TRUE(Heart().isOver);
  Node& flying = *Named("PrizeFromTheBar").Descendant("Star");
  Node& magnet = Named("Magnet");
  Node& prize = *magnet.Descendant("Look");
  std::optional<Vec2> last;
  bool handedOver = false;
  for (int frame = 0; frame < 90 && !handedOver; ++frame) {
    RunFrames(1);
    const bool inTheVein = magnet.IsActive() && magnet.LocalScale().x > 0.5f;
    if (flying.IsActive()) {
      const Vec2 at = PixelOf(flying);
      EXPECT_LT(glm::distance(at, last.value_or(barAt)), last ? 40.f : 12.f)
          << frame << " at " << at.x << "," << at.y << " bar " << barAt.x << "," << barAt.y;
      EXPECT_FALSE(onTheBar.IsActive()) << "it has left the bar";
      EXPECT_LT(std::abs(std::remainder(flying.LocalRotation().z, 360.f)), 30.f)
          << frame << ": its face stays upright";
      last = at;
    } else if (inTheVein) {
      ASSERT_TRUE(last.has_value()) << "it flew first";
      EXPECT_LT(glm::distance(PixelOf(prize), *last), 16.f);
      handedOver = true;
    }
  }
  EXPECT_TRUE(handedOver);
}

// At a win the smiling star comes down to the heart and stays beside it until the card comes: on
// every frame its points keep clear of the heart's face, as the heart hops and swells to take it.
TEST_F(ScreensTest, TheFinishingStarKeepsClearOfTheHeartsFace) {
  TapTheOneTapThatWins();
  ASSERT_TRUE(Heart().isOver);
  // The star's reach from its middle at full size, and the face's round the heart's middle.
  constexpr float kStarReach = 90.f / 72, kFace = 0.55f;
  Node& magnet = Named("Magnet");
  const Node& star = *magnet.Descendant("Look");
  const Node& heart = *Heart().node().Descendant("Look");
  int seen = 0;
  for (int frame = 0; frame < 200 && !Named("LevelCompletePanal").IsActive(); ++frame) {
    RunFrames(1);
    if (!magnet.IsActive() || magnet.LocalScale().x < 0.1f) continue;
    ++seen;
    const float apart = glm::distance(Vec2(star.Position()), Vec2(heart.Position()));
    EXPECT_GT(apart - kStarReach * magnet.LocalScale().x, kFace) << frame;
  }
  EXPECT_GT(seen, 30) << "the star was seen by the heart";
}

// At a loss the child sees why: the crashed heart stays seen, dazed, beside the "Oh no!" card,
// which opens in the same place at every loss, clear of it and of the germ it hit, that germ lit;
// the card's own heart is left off, so that one heart is seen at a time. So it is off a germ and
// off the floor.
TEST_F(ScreensTest, AtALossTheCrashStaysInSightBesideTheCard) {
  std::optional<float> cardAt;
  for (const bool offAGerm : {true, false}) {
    SCOPED_TRACE(offAGerm ? "off a germ" : "off the floor");
    settings::SetString("HeartLineTutorial", std::string(kDone));
    EnterGame();
    Node* ahead = nullptr;
    FindNodeWhere([&](Node& node) {
      if (node.name.ends_with("Germ")) node.SetPosition({40, 0, 0});
      return false;
    });
    StartLevel();
    RunFrames(20);
    if (offAGerm) {
      // One germ, right in the heart's way.
      const Vec3 heartAt = Heart().node().Position();
      FindNodeWhere([&](Node& node) {
        if (!node.name.ends_with("Germ") || ahead) return false;
        ahead = &node;
        node.SetPosition({heartAt.x + 1.5f, heartAt.y - 0.4f, heartAt.z});
        return true;
      });
    }
    ASSERT_TRUE(RunUntil([] { return Heart().isOver; }, 4));
    // The bump's puffs go with the heart and are gone within a breath, none left on the floor.
    RunSeconds(0.42f);
    EXPECT_FALSE(Heart().node().Descendant("Ouch")->Get<Particles>()->IsPlaying());
    Node& look = *Heart().node().Descendant("Look");
    ASSERT_TRUE(RunUntil([] { return Named("LevelCompletePanal").IsActive(); }, 2));
    RunSeconds(0.6f);
    EXPECT_EQ(look.image().color.a, 1) << "the crashed heart stays seen";
    Node& ring = *look.Descendant("Daze");
    for (int i = 0; i < ring.ChildCount(); ++i) EXPECT_GT(ring.ChildAt(i).image().color.a, 0.5f);
    Node& lost = Named("LossText");
    EXPECT_FALSE(lost.Descendant("Badge")->IsActive()) << "one heart at a time";
    // The card, from its ribbon's top down to its buttons, keeps clear of the heart and the head.
    const float top = PixelOf(lost).y + 50, foot = PixelOf(Named("Retry")).y - 50;
    std::vector<std::pair<const Node*, float>> seen = {{&look, 60}};
    if (offAGerm) {
      Node* head = ahead->Descendant("Head");
      ASSERT_NE(ahead->Descendant("Lit"), nullptr) << "the germ it hit is lit";
      EXPECT_GT(ahead->Descendant("Lit")->image().color.a, 0);
      seen.emplace_back(head, 50);
    }
    for (const auto& [node, reach] : seen) {
      const float y = PixelOf(*node).y;
      EXPECT_TRUE(y - reach > top || y + reach < foot) << node->name << " at " << y;
    }
    // One place for the card at every loss.
    if (cardAt) {
      EXPECT_NEAR(PixelOf(lost).y, *cardAt, 1);
    }
    cardAt = PixelOf(lost).y;
  }
}

// After a loss on a level reached through Next, the shade and the "Oh no!" card are drawn over the
// whole course: a germ standing half behind the card's edge leaves the card's pixels as they are
// without the course, and its half beside the card is darkened by the shade.
TEST_F(ScreensTest, AfterALossOnTheNextLevelTheShadeAndTheCardLieOverTheCourse) {
  TapTheOneTapThatWins();
  ASSERT_TRUE(RunUntil([] { return Named("Next").IsActive(); }, 6));
  RunSeconds(1);
  Heart().node().tag = "Won";
  FingerTap(PixelOf(Named("Next")));
  ASSERT_TRUE(RunUntil(
      [] {
        auto* heart = Find<CircleMovement>();
        return heart && heart->node().tag != "Won" && !FindNode("Fader");
      },
      6));
  ASSERT_EQ(settings::GetInt("Level_No"), 2);
  RunSeconds(1);
  StartLevel();
  ASSERT_TRUE(RunUntil([] { return Heart().isOver; }, 6));
  ASSERT_TRUE(RunUntil([] { return Named("LossText").IsActive(); }, 2));
  RunSeconds(1);
  // A floor germ, its head astride the card's right edge, half way down the card.
  Node& card = *Named("LevelCompletePanal").Descendant("Panel");
  const Vec2 middle = PixelOf(card);
  const float halfWidth = 290 * 0.92f;
  Node* germ = FindNodeWhere([](Node& node) { return node.name == "FloorGerm"; });
  ASSERT_NE(germ, nullptr);
  Node& head = *germ->Descendant("Head");
  const Vec2 aim = middle + Vec2{halfWidth, -60};
  const Vec2 move = (aim - PixelOf(head)) * (9.f / 640);
  germ->SetPosition(germ->Position() + Vec3{move.x, move.y, 0});
  ASSERT_NEAR(PixelOf(head).x, aim.x, 2);

  Photographer camera(*game);
  const auto photo = [&] { return camera.Photograph(); };
  const auto at = [](const platform::Bitmap& bitmap, Vec2 pixel) {
    const platform::Pixel p =
        bitmap.pixels.at(static_cast<std::size_t>(1279 - static_cast<int>(pixel.y)) * 720 +
                         static_cast<std::size_t>(pixel.x));
    return glm::vec3(p.r, p.g, p.b);
  };
  const platform::Bitmap all = photo();
  Node& course = Named("Generator");
  course.SetActive(false);
  const platform::Bitmap noCourse = photo();
  course.SetActive(true);
  Node& shade = *Named("LevelCompletePanal").Descendant("Shade");
  shade.SetActive(false);
  const platform::Bitmap noShade = photo();
  shade.SetActive(true);

  // Inside the card, clear of its rounded corners, nothing of the course is drawn.
  int differ = 0;
  for (float y = middle.y - 150; y <= middle.y + 150; y += 4) {
    for (float x = middle.x - halfWidth + 16; x <= middle.x + halfWidth - 16; x += 4) {
      differ += glm::distance(at(all, {x, y}), at(noCourse, {x, y})) > 3;
    }
  }
  EXPECT_EQ(differ, 0) << "pixels of the card drawn over by the course";
  // Beside the card the germ is seen, and darkened by the shade.
  const Vec2 beside = PixelOf(head) + Vec2{30, 0};
  EXPECT_GT(glm::distance(at(all, beside), at(noCourse, beside)), 20) << "the germ is there";
  const glm::vec3 shaded = at(all, beside), bare = at(noShade, beside);
  EXPECT_LT(shaded.r + shaded.g + shaded.b, 0.85f * (bare.r + bare.g + bare.b));
}

// The view follows the heart up and down within bounds: never so high that the vein's own top wall
// shows below the one under the card, nor so low that the floor takes more than a quarter of the
// screen.
TEST_F(ScreensTest, TheViewKeepsTheWallsWithinBounds) {
  settings::SetString("HeartLineTutorial", std::string(kDone));
  EnterGame();
  // Only the walls are met: the course stands still, its germs out of the way.
  FindNodeWhere([](Node& node) {
    if (node.name.ends_with("Germ")) node.SetPosition({40, 0, 0});
    return false;
  });
  StartLevel();
  Find<ChallengeGenerator>()->SetEnabled(false);
  constexpr float kPerUnit = 640.f / 9, kWallEdge = 380;
  const Node& eye = Named("MainCamera");
  Node& heart = Heart().node();
  float highest = -10, lowest = 10;
  for (int frame = 0; frame < 240 && !Heart().isOver; ++frame) {
    // Held high under the top wall for two seconds, then let go to fall to the floor.
    if (frame < 120) heart.SetPosition({0, 5.5f, 0});
    RunFrames(1);
    highest = std::max(highest, eye.Position().y);
    lowest = std::min(lowest, eye.Position().y);
  }
  EXPECT_TRUE(Heart().isOver) << "it fell to the floor";
  RunSeconds(1);
  lowest = std::min(lowest, eye.Position().y);
  EXPECT_GE((kCeilingBottom - highest) * kPerUnit, kWallEdge - 1);
  EXPECT_GT(highest, 1) << "it followed the heart up";
  EXPECT_LE((kFloorTop - (lowest - 9)) * kPerUnit, 1280 / 4.f);
  EXPECT_LT(lowest, -1.5f) << "it followed the heart down";
}

// The red cells drifting nearest, behind the course, are never seen run through by a stalk or
// under a germ: each fades as one comes near it and comes back once it has passed. And none
// stands where a wall would cover part of it, whatever the height of the view.
TEST_F(ScreensTest, NoNearCellIsSeenRunThroughByAStalkOrSunkInAWall) {
  EnterGame();
  // The course scrolls by a heart that waits and feels nothing.
  Find<ChallengeGenerator>()->SetEnabled(true);
  constexpr float kPerUnit = 640.f / 9, kHead = 50, kStalk = 10, kWallEdge = 380;
  const Node& eye = Named("MainCamera");
  const Node& backEye = Named("BackgroundCamera");
  const float viewLowest = Ref(Find<CameraController>())->lowest;
  std::vector<Node*> cells;
  FindNodeWhere([&](Node& node) {
    if (node.name == "Cell" && node.Parent() && node.Parent()->Parent() &&
        node.Parent()->Parent()->name == "NearCells") {
      cells.push_back(&node);
    }
    return false;
  });
  ASSERT_GE(cells.size(), 5u);
  int met = 0, seen = 0;
  for (int frame = 0; frame < 20 * 60; ++frame) {
    RunFrames(1);
    for (Node* cell : cells) {
      const Vec3 from = cell->Position() - backEye.Position();
      const Vec2 at = Vec2(from.x, from.y) * kPerUnit;
      const float reach = 46 * cell->LocalScale().x * kPerUnit / 72;
      ASSERT_LT(at.y + reach, kWallEdge) << "under the top wall's edge";
      ASSERT_GT(at.y - reach, (kFloorTop - viewLowest) * kPerUnit + 10) << "above the floor";
      if (std::abs(at.x) > 360 + reach) continue;
      seen += cell->image().color.a == 1;
      bool touched = false;
      FindNodeWhere([&](Node& node) {
        if (node.name != "Head" || !node.IsActive()) return false;
        const bool floor = node.Parent()->name == "FloorGerm";
        const Vec3 head = node.Position() - eye.Position();
        const Vec2 on = Vec2(head.x, head.y) * kPerUnit;
        const bool alongTheStalk = floor ? at.y - reach < on.y : at.y + reach > on.y;
        touched = touched || glm::length(at - on) < reach + kHead ||
                  (alongTheStalk && std::abs(at.x - on.x) < reach + kStalk);
        return false;
      });
      if (!touched) continue;
      ++met;
      EXPECT_EQ(cell->image().color.a, 0) << frame;
    }
  }
  EXPECT_GT(met, 0);
  EXPECT_GT(seen, 0);
}

// The taps on the card are told by the bar alone, never by a row of marks whose number changes
// from level to level nor beside a finger that reads as a button: the bar's left end stands clear
// of the level's badge, however many taps the level asks for, and the bar fills as the taps are
// made.
TEST_F(ScreensTest, TheTapsAreToldByTheBarAlone) {
  settings::SetString("HeartLineTutorial", std::string(kDone));
  for (const int wanted : {5, 24}) {
    settings::SetInt("_score_Required", wanted);
    EnterGame();
    StartLevel();
    RunSeconds(0.6f);
    int marks = 0;
    FindNodeWhere([&](Node& node) {
      const Image* image = node.Get<Image>();
      if (node.IsActive() && image &&
          (image->picture.Name().find("pip") != std::string::npos ||
           image->picture.Name().find("taps_finger") != std::string::npos) &&
          node.IsWithin(Named("Progress"))) {
        ++marks;
      }
      return false;
    });
    EXPECT_EQ(marks, 0) << wanted;
    const float level = PixelOf(Named("LevelBadge")).x + 92 * Named("LevelBadge").LocalScale().x;
    const float bar = PixelOf(Named("Slider")).x - 160;
    EXPECT_GT(bar, level + 10) << wanted;
    const float before = Named("Slider").Get<Slider>()->Value();
    Tap({360, 300});
    RunFrames(2);
    EXPECT_GT(Named("Slider").Get<Slider>()->Value(), before) << wanted;
  }
}

// On the start card Go breathes, and after a little wait a hand taps on it; the hand takes no
// press: a tap on it is a tap on Go, which starts the level, while a tap on the vein does not.
TEST_F(ScreensTest, AHandPointsAtGoAfterALittleWait) {
  EnterGame();
  const Node& hand = Named("GoHand");
  const auto shown = [&] { return hand.Get<CanvasGroup>()->alpha; };
  const float size = Named("GoBreathes").LocalScale().x;
  RunSeconds(0.5f);
  EXPECT_EQ(shown(), 0.f) << "not at once";
  EXPECT_NE(Named("GoBreathes").LocalScale().x, size) << "Go breathes";
  RunSeconds(1);
  EXPECT_EQ(shown(), 1.f);
  EXPECT_LT(glm::length(PixelOf(hand) - PixelOf(Named("Start"))), 100) << "on Go";
  FingerTap({360, 1000});
  RunFrames(2);
  EXPECT_TRUE(Named("StartPanal").IsActive()) << "the vein does not start it";
  EXPECT_EQ(shown(), 0.f) << "a press puts the hand away";
  RunSeconds(1.3f);
  EXPECT_EQ(shown(), 1.f) << "back after the wait";
  Press(PixelOf(hand));
  RunFrames(1);
  EXPECT_EQ(shown(), 0.f) << "not while Go is held";
  Release();
  EXPECT_FALSE(Named("StartPanal").IsActive());
  RunFrames(10);
  EXPECT_EQ(shown(), 0.f) << "not with the card as it leaves";
}

// At Go the start card fades away before the level's counters come: the two are never seen over
// each other, and once in play the counters are whole.
TEST_F(ScreensTest, TheCountersComeOnlyOnceTheStartCardHasGone) {
  settings::SetString("HeartLineTutorial", std::string(kDone));
  EnterGame();
  StartLevel();
  RunFrames(2);
  const auto seen = [](const char* name) { return Named(name).Get<CanvasGroup>()->alpha; };
  ASSERT_TRUE(Named("StartCardLeaving").IsActive());
  EXPECT_EQ(seen("Shown"), 0.f) << "while the card fades";
  RunSeconds(0.8f);
  EXPECT_FALSE(Named("StartCardLeaving").IsActive());
  EXPECT_EQ(seen("Shown"), 1.f);
  EXPECT_EQ(seen("Slider"), 1.f);
}

}  // namespace
}  // namespace heartline
