#include "engine/physics/overlap.h"
#include "heartline_test.h"
#include "minigames/heartline/challenge_generator.h"
#include "minigames/heartline/scenes/pictures.h"
#include "services/analytics.h"

namespace heartline {
namespace {

using CircleMovementTest = HeartLineTest;

int Sent(const char* status, int level) {
  return services::CountLevelProgress(kLevelEvent, status, std::to_string(level));
}

TEST_F(CircleMovementTest, AFirstInstallStartsAtLevelOneWithFiveTapsToGo) {
  EnterGame();
  EXPECT_EQ(Heart()._currentLevel, 1);
  EXPECT_EQ(Heart()._score_Required, 5);
  EXPECT_EQ(Heart()._requiredScoreText->text, "/ 5");
  EXPECT_EQ(Find<ChallengeGenerator>()->scrollSpeed, 5);
}

TEST_F(CircleMovementTest, LevelsAboveFiveScrollTwoFaster) {
  for (const auto& [level, speed] : {std::pair{5, 5.f}, {6, 7.f}}) {
    settings::SetInt("Level_No", level);
    EnterGame();
    EXPECT_EQ(Find<ChallengeGenerator>()->scrollSpeed, speed) << level;
  }
}

// The tap that reaches the target wins at once: the heart stops, the crash clip plays, the magnet
// comes down and its end completes the level once.
TEST_F(CircleMovementTest, TheTapThatReachesTheTargetWins) {
  EnterGame();
  StartLevel();
  EXPECT_EQ(Sent("Started", 1), 1);
  EXPECT_EQ(settings::GetInt(kLevelStartsKey), 1);
  TapTimes(4);
  EXPECT_EQ(Heart().score, 4);
  EXPECT_FALSE(Heart().isOver);
  TapAnywhere();
  EXPECT_TRUE(Heart().isOver);
  EXPECT_EQ(settings::GetString("HeartLineTutorial"), "Done");
  EXPECT_EQ(Heart().myRigidbody->velocity, Vec3(0, 0, 0));
  EXPECT_TRUE(Heart().myAudioPlayer->IsPlaying());
  EXPECT_TRUE(Named("Magnet").IsActive());

  RunSeconds(3);
  EXPECT_EQ(Sent("Completed", 1), 1);
  EXPECT_TRUE(Named("LevelCompletePanal").IsActive());
  EXPECT_TRUE(Named("Next").IsActive());
  EXPECT_FALSE(Named("Retry").IsActive());
  EXPECT_EQ(settings::GetInt("Level_No"), 2);
  const int target = settings::GetInt("_score_Required");
  EXPECT_GE(target, 6);
  EXPECT_LE(target, 8);
  EXPECT_EQ(settings::GetInt(kBestKey), 5);
  // The panel's bar is full, the star it reached standing big in the card's middle alone, none at
  // the bar's end; the best's cup is for a loss alone.
  Node& bar = *Named("TapsOnTheBar").Descendant("Bar");
  EXPECT_EQ(bar.Get<Slider>()->Value(), 1);
  EXPECT_FALSE(bar.Descendant("Prize")->IsActive());
  EXPECT_TRUE(Named("WinText").Descendant("BigStar")->IsActive());
  EXPECT_FALSE(bar.Descendant("BestCup")->IsActive());
  EXPECT_EQ(bar.Descendant("BestReached"), nullptr);
  // The next level's target is higher, but the heart that won does not wince; it is seen on the
  // card, and the game's own is not drawn behind it.
  EXPECT_NE(Heart().node().Descendant("Look")->image().picture, Picture(pictures::kHeartHurt));
  EXPECT_FALSE(Heart().node().Descendant("Look")->IsActive());

  FingerTap(PixelOf(Named("Next")));
  RunSeconds(3);
  EXPECT_EQ(Heart()._currentLevel, 2);
  EXPECT_EQ(Heart()._score_Required, target);
  EXPECT_EQ(Heart().CurrentLevel->text, "2");
}

// A child taps on to fly as the panel opens: its Next takes presses only once it has settled.
TEST_F(CircleMovementTest, FlyingTapsDoNotPressTheEndPanelsButton) {
  EnterGame();
  StartLevel();
  TapTimes(5);
  ASSERT_TRUE(RunUntil([] { return Named("Next").IsActive(); }, 5));
  for (int tap = 0; tap < 8; ++tap) {
    FingerTap(PixelOf(Named("Next")));
    RunFrames(5);
  }
  RunSeconds(2);
  EXPECT_EQ(Heart()._currentLevel, 1) << "a flying tap went on to the next level";
  FingerTap(PixelOf(Named("Next")));
  RunSeconds(3);
  EXPECT_EQ(Heart()._currentLevel, 2);
}

// The pop switches itself off at its end, so that the next tap, which switches it on, plays it
// again.
TEST_F(CircleMovementTest, EveryPointPopsTheScore) {
  EnterGame();
  StartLevel();
  Node& score = Heart().currentScore->node();
  for (int tap = 1; tap <= 3; ++tap) {
    TapAnywhere();
    RunFrames(3);
    EXPECT_GT(std::abs(score.LocalScale().x - 1), 0.02f) << tap;
    RunSeconds(0.5f);
    EXPECT_NEAR(score.LocalScale().x, 1, 1e-3) << tap;
    EXPECT_FALSE(Heart()._score_TweenPlayer->IsEnabled()) << tap;
  }
}

TEST_F(CircleMovementTest, TouchingAGermLosesAndKeepsTheLevelAndTarget) {
  settings::SetInt("Level_No", 3);
  settings::SetInt("_score_Required", 9);
  settings::SetInt(kBestKey, 2);
  EnterGame();
  StartLevel();
  TapTimes(2);
  // Let the heart fall onto the floor.
  ASSERT_TRUE(RunUntil([] { return Heart().isOver; }, 6));
  EXPECT_FALSE(Menu().GameInPlay);
  EXPECT_FALSE(Named("LevelCompletePanal").IsActive()) << "the panel waits 0.6 s";
  RunSeconds(0.7f);
  EXPECT_TRUE(Named("Retry").IsActive());
  EXPECT_EQ(Sent("Failed", 3), 1);
  EXPECT_EQ(settings::GetInt("Level_No"), 3);
  EXPECT_EQ(settings::GetInt("_score_Required"), 9);
  EXPECT_EQ(settings::GetInt(kBestKey), 2) << "a score equal to the best does not overwrite it";
  // After a loss the panel's bar is filled as far as the heart got, its star hollow; the best's
  // cup, standing where the best run reached, tells the best, here the two taps.
  Node& bar = *Named("TapsOnTheBar").Descendant("Bar");
  EXPECT_NEAR(bar.Get<Slider>()->Value(), 2.f / 9, 1e-4);
  EXPECT_EQ(bar.Descendant("Prize")->image().picture, Picture("kit/star_empty"));
  EXPECT_EQ(bar.Descendant("BestReached"), nullptr);
  Node& cup = *bar.Descendant("BestCup");
  ASSERT_TRUE(cup.IsActive());
  EXPECT_NEAR(cup.LocalPosition().x / 300 + 0.5f, 2.f / 9, 0.06f);
  EXPECT_EQ(Heart().endBest->text, "2");
  RunSeconds(3);
  EXPECT_EQ(Sent("Failed", 3), 1);
}

// A mouse's quick click on Go, down and up within one frame, starts the level and is no tap: the
// heart sinks slowly with the hint beside it until the first tap in play.
TEST_F(CircleMovementTest, AQuickClickOnGoStartsTheLevelWithoutATap) {
  EnterGame();
  Tap(Named("Start"));
  ASSERT_TRUE(Heart().started);
  EXPECT_EQ(Heart().score, 0);
  EXPECT_EQ(Heart().myRigidbody->gravityScale, 0.2f);
  EXPECT_TRUE(Named("TapToJump").IsActive());
  Tap({360, 300});
  EXPECT_EQ(Heart().score, 1);
}

TEST_F(CircleMovementTest, UntilALevelIsWonTheHeartSinksSlowlyAndTheHintComesBack) {
  EnterGame();
  StartLevel();
  EXPECT_EQ(Heart().myRigidbody->gravityScale, 0.2f);
  EXPECT_TRUE(Named("TapToJump").IsActive());
  Press({360, 300});
  RunFrames(1);
  EXPECT_FALSE(Named("TapToJump").IsActive());
  EXPECT_EQ(Heart().myRigidbody->gravityScale, 1);
  Release();
  EXPECT_TRUE(Named("TapToJump").IsActive());
  // Back as the tap ends, it is drawn only once the child has stopped tapping for a while.
  const CanvasGroup& look = Named("TapToJump").Descendant("Look")->Require<CanvasGroup>();
  RunFrames(2);
  EXPECT_EQ(look.alpha, 0);
  RunSeconds(0.7f);
  EXPECT_EQ(look.alpha, 1);

  settings::SetString("HeartLineTutorial", "Done");
  EnterGame();
  StartLevel();
  EXPECT_EQ(Heart().myRigidbody->gravityScale, 1);
  EXPECT_FALSE(Named("TapToJump").IsActive());
}

// A germ touches the heart where the two are drawn: a bump's tip on the heart's point, a bump on
// a wing as it is drawn now, raised or beating down; a hair beyond them, nothing.
TEST_F(CircleMovementTest, AGermTouchesTheHeartWhereBothAreDrawn) {
  struct Case {
    const char* where;
    Vec2 germ;  // the head's middle from the heart's
    bool beatingDown;
    bool touches;
  };
  for (const Case& each : {
           Case{"a bump's tip on the heart's point", {0, -1.22f}, false, true},
           Case{"a hair below the point", {0, -1.36f}, false, false},
           Case{"a bump on a raised wing's tip", {1.72f, 0.2f}, false, true},
           Case{"the same beside a wing beating down", {1.72f, 0.2f}, true, false},
           Case{"a bump under a wing beating down", {0.77f, -1.03f}, true, true},
           Case{"the same under a raised wing", {0.77f, -1.03f}, false, false},
           Case{"the same on the left", {-0.77f, -1.03f}, true, true},
       }) {
    EnterGame();
    StartLevel();
    // The heart and the course held still, and the wings held as they are drawn in the case.
    Find<ChallengeGenerator>()->SetEnabled(false);
    Heart().myRigidbody->gravityScale = 0;
    Heart().myRigidbody->velocity = {};
    Node& look = *Heart().node().Descendant("Look");
    look.Require<FrameAnimation>().SetEnabled(false);
    look.image().picture = each.beatingDown ? pictures::kHeartFlapping : pictures::kHeartFlying;
    RunFrames(2);
    ASSERT_FALSE(Heart().isOver) << each.where;
    Node& germ = *Ref(FindNode("FloorGerm"));
    germ.SetPosition(Heart().node().Position() + Vec3(each.germ));
    RunSeconds(0.1f);
    EXPECT_EQ(Heart().isOver, each.touches) << each.where;
  }
}

// No frame is drawn with the heart touching a germ while the level still plays: the course moves
// after the physics step, and the touch is felt in the frame it is drawn in.
TEST_F(CircleMovementTest, NoFrameShowsATouchTheHeartHasNotFelt) {
  const auto shapes = [](Node& node) {
    std::vector<const Collider*> found;
    for (int i = 0; i < node.ComponentCount(); ++i) {
      const auto* shape = dynamic_cast<const Collider*>(&node.ComponentAt(i));
      if (shape && shape->IsEnabled() && node.IsActive()) found.push_back(shape);
    }
    return found;
  };
  // Head on, low onto a wing, and high with its stalk through the heart.
  for (const Vec2 ahead : {Vec2{2.4f, 0.1f}, Vec2{2.4f, -1.1f}, Vec2{2.4f, 1.25f}}) {
    EnterGame();
    StartLevel();
    Heart().myRigidbody->gravityScale = 0;
    Heart().myRigidbody->velocity = {};
    Node& germ = *Ref(FindNode("FloorGerm"));
    germ.SetPosition(Heart().node().Position() + Vec3(ahead));
    bool touched = false;
    for (int frame = 0; frame < 60 && !touched; ++frame) {
      RunFrames(1);
      for (const char* part : {"Sensor", "WingsRaised", "WingsLowered"}) {
        for (const Collider* mine : shapes(*Heart().node().Descendant(part))) {
          for (const char* its : {"Head", "StalkEdge"}) {
            for (const Collider* shape : shapes(*germ.Descendant(its))) {
              touched = touched || Overlap(*mine, *shape);
            }
          }
        }
      }
    }
    ASSERT_TRUE(touched) << ahead.y;
    EXPECT_TRUE(Heart().isOver) << "a touch drawn at " << ahead.y << " was not felt";
  }
}

// The heart's body stops where it was hit; its picture is knocked back the way it came, clear of
// the germ it touched, with a turn, so that it is not seen stuck to the germ.
TEST_F(CircleMovementTest, AHitHeartTumblesAwayFromTheGerm) {
  EnterGame();
  StartLevel();
  Find<ChallengeGenerator>()->SetEnabled(false);
  Heart().myRigidbody->gravityScale = 0;
  Heart().myRigidbody->velocity = {};
  RunFrames(2);
  const Vec3 hit = Heart().node().Position();
  Node& germ = *Ref(FindNode("FloorGerm"));
  germ.SetPosition(hit + Vec3(0.2f, -1.1f, 0));
  ASSERT_TRUE(RunUntil([] { return Heart().isOver; }, 1));
  RunSeconds(0.6f);
  const Node& look = *Heart().node().Descendant("Look");
  EXPECT_EQ(Heart().node().Position(), hit) << "the body stays";
  EXPECT_LT(look.Position().x, hit.x - 0.3f) << "knocked back from the germ";
  EXPECT_GT(std::abs(look.LocalRotation().z), 20.f);
  const Vec3 apart = look.Position() - germ.Descendant("Head")->Position();
  EXPECT_GT(std::hypot(apart.x, apart.y), 1.6f) << "clear of it";
}

TEST_F(CircleMovementTest, ObstaclesDoNothingWhileTheGameIsNotInPlay) {
  EnterGame();
  Node& heart = Heart().node();
  // Before the start: a germ brought onto the heart.
  Node& germ = *Ref(FindNode("FloorGerm"));
  germ.SetPosition(heart.Position());
  RunSeconds(0.3f);
  EXPECT_FALSE(Heart().isOver);
  EXPECT_FALSE(Named("LevelCompletePanal").IsActive());
}

}  // namespace
}  // namespace heartline
