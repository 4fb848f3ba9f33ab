#include "clinic_test.h"
#include "eye/cleaning/cleaning_targets.h"

namespace eye {
namespace {

class CleaningTest : public ClinicTest {
 protected:
  CleaningTest() {
    MyUtils_Eye::SetBool(MyConstants_Eye::EYE_INFECTED, true);
    Enter(kFirstEyeScene, 3);
  }

  static GamePlay2Manager& Manager() { return *Find<GamePlay2Manager>(); }
  static bool IsLive(std::string_view name) { return Named(name).Require<Collider>().IsLive(); }

  void Hold(std::string_view tool, std::string_view target, float seconds) {
    Grab(tool);
    CarryTo(tool, target);
    RunSeconds(seconds);
    Release();
    RunSeconds(1);
  }

  void PlayUpTo(GamePlay2Manager::ToolNumber tool) {
    Tap(Named("Catcher"));
    RunSeconds(2.6f);
    if (tool == GamePlay2Manager::kTweezer) return;
    for (const char* bug : {"Bug1", "Bug2"}) Hold("Tweezer", bug, 0.1f);
    RunSeconds(2);
    if (tool == GamePlay2Manager::kLaser) return;
    for (int spot = 1; spot <= 5; ++spot) Hold("Laser", fmt::format("Spot{}", spot), 2.6f);
    if (tool == GamePlay2Manager::kShower) return;
    Hold("Shower", "Grime", 2.4f);
  }

  void Wipe() {
    CarryTo("Tissue", "EyeWater");
    RunFrames(2);
    MovePointer(PointerPosition() + Vec2{60, 0});
    RunFrames(2);
  }
};

TEST_F(CleaningTest, OneTapOpensTheEyeAndNoToolComesBeforeThat) {
  EXPECT_FALSE(MyUtils_Eye::GetBool(MyConstants_Eye::EYE_INFECTED));
  Tap(Named("Catcher"));
  Tap(Named("Catcher"));
  RunSeconds(2.2f);
  Grab("Tweezer");
  RunSeconds(0.4f);
  MovePointer({360, 640});
  EXPECT_EQ(Named("Tweezer").LocalPosition(), Named("Tweezer").Require<Tweezer>().returnPosition);
  EXPECT_TRUE(Named("Problems").IsActive());
  EXPECT_EQ(Named("Upper").LocalPosition().y, 616);
  EXPECT_EQ(Manager().canSelectToolCount, GamePlay2Manager::kTweezer);
}

TEST_F(CleaningTest, ABugSendsTheTweezerHomeThoughTheFingerMovesOn) {
  PlayUpTo(GamePlay2Manager::kTweezer);
  const Vec2 home = PixelOf(Named("Tweezer"));
  Grab("Tweezer");
  CarryTo("Tweezer", "Bug2");
  RunSeconds(1.2f);
  MovePointer({200, 500});
  EXPECT_LT(glm::distance(PixelOf(Named("Tweezer")), home), 1);
  EXPECT_EQ(Named("Tweezer").image().picture.Name(), "eye/cleaning/tweezer_on_tray");
  EXPECT_FALSE(IsLive("Bug2"));
  EXPECT_EQ(Manager().canSelectToolCount, GamePlay2Manager::kTweezer);
}

TEST_F(CleaningTest, ASpotFadesLateAndCountsOnlyWhenTouchedAgain) {
  PlayUpTo(GamePlay2Manager::kLaser);
  Grab("Shower");
  EXPECT_FALSE(IsLive("Shower"));
  Release();

  Hold("Laser", "Spot1", 0.5f);
  EXPECT_FALSE(Sounds()._laserSound->IsPlaying());
  EXPECT_EQ(Named("Laser").image().picture.Name(), "eye/cleaning/laser_on_tray");
  EXPECT_EQ(Named("Spot1").image().ShownAlpha(), 1);
  RunSeconds(1.2f);
  EXPECT_EQ(Named("Spot1").image().ShownAlpha(), 0);
  EXPECT_TRUE(IsLive("Spot1"));
  Hold("Laser", "Spot1", 0.1f);
  EXPECT_FALSE(IsLive("Spot1"));
}

TEST_F(CleaningTest, TheShowerRunsOnlyWhileItIsHeld) {
  PlayUpTo(GamePlay2Manager::kShower);
  Grab("Shower");
  EXPECT_TRUE(Sounds()._showerSound->IsPlaying());
  Release();
  RunSeconds(1);
  EXPECT_FALSE(Sounds()._showerSound->IsPlaying());
  EXPECT_FALSE(Named("Water").Require<Particles>().IsPlaying());
}

// A tool that is done leaves the tray with a tick in its place, so that the tray shows what has
// been done and never holds a thing that is of no more use: the tissue takes its box with it.
TEST_F(CleaningTest, EachToolThatIsDoneLeavesATickInItsPlace) {
  const auto ticked = [](std::string_view tool) {
    return Named(fmt::format("{}Done", tool)).LocalScale().x > 1 && Named(tool).LocalScale().x == 0;
  };
  PlayUpTo(GamePlay2Manager::kTissue);
  EXPECT_TRUE(ticked("Laser"));
  EXPECT_TRUE(ticked("Shower"));
  EXPECT_FALSE(ticked("Tissue"));
  Grab("Tissue");
  for (int wipe = 0; wipe < 8; ++wipe) Wipe();
  Release();
  RunSeconds(0.5f);
  EXPECT_TRUE(ticked("Tissue"));
  EXPECT_EQ(Named("TissueBox").LocalScale().x, 0);
}

TEST_F(CleaningTest, TheEighthWipeDriesTheFirstEyeAndLeadsToTheSecondUnpaid) {
  PlayUpTo(GamePlay2Manager::kTissue);
  Grab("Tissue");
  for (int wipe = 0; wipe < 7; ++wipe) Wipe();
  EXPECT_TRUE(IsLive("EyeWater"));
  Wipe();
  RunSeconds(1.8f);
  EXPECT_EQ(Named("EyeWater").image().ShownAlpha(), 0);
  EXPECT_FALSE(Manager().IsLevelComplete() || IsLevelOpen(4));
  RunSeconds(0.3f);
  EXPECT_EQ(CurrentSceneName(), kSecondEyeScene);
}

}  // namespace
}  // namespace eye
