/*
 * Plays the transplant scenes frame by frame and checks what a level pays and unlocks at its end,
 * how the heart and chest change, and how the time limit runs out. A test puts the level into the
 * global GP_NO before it enters the scene, starts something by a tap or a direct call, and lets
 * game time pass before it looks at the result. CountdownTest enters in its constructor, so its
 * tests begin with the timer bar already called in.
 */
#include "heart/operation_test.h"
#include "heart/transplant/gp_timer.h"
#include "heart/transplant/heart_animation.h"
#include "heart/transplant/scenes/operating_room.h"
#include "heart/transplant/tools/hs_strecher.h"
#include "shell/scene_names.h"
#include "shell/wallet.h"

namespace heart {
namespace {

using shell::MyUtils::GetBool;
using shell::MyUtils::GetInt;

// Both popup calls follow straight on EnableTool(8), so a reward paid for each call would push the
// coins past 100. The key of level 6 must still be unset, because DoneClick is what stores it.
TEST_F(OperationTest, TheLevelEndsAndPaysOnce) {
  EnterOperation(5);
  Manager().EnableTool(8);
  Manager().ShowWellDonePopup();
  Manager().ShowLevelCompletePopup();
  RunSeconds(3);
  EXPECT_EQ(shell::wallet::Coins(), 100);
  EXPECT_EQ(GetInt(Constans::LastLevelUnlocked), 1);
  EXPECT_FALSE(GetBool("level_6_unlock")) << "the key is stored on the way out";
}

TEST_F(OperationTest, LeavingStoresTheKeysAndGoesWhereTheLevelSays) {
  GameConfig config = Config();
  std::string arrived;
  for (const char* scene : {kSelectionScene, shell::kHubScene}) {
    // The name is captured by value, since the loop variable is gone by the time the scene is
    // built; arrived is shared by reference and outlives both builders.
    config.scenes.Add(scene, [&arrived, scene](Scene&) { arrived = scene; });
  }
  config.scenes.Add("Room", [](Scene& scene) { BuildOperatingRoom(scene); });
  Restart(std::move(config));

  const struct {
    int level, patient;
    bool home;
    std::string scene;
  } kWays[] = {{8, 1, true, kSelectionScene},
               {9, 5, true, shell::kHubScene},
               {7, 2, false, kSelectionScene},
               {4, 3, true, shell::kHubScene}};
  // Level 7 with patient 2 must store level_8_unlock and char_unlock_3, while levels 8 and 9
  // unlock no further level. No two rows look at the same key, so one row's key can't pass for
  // another's.
  for (const auto& way : kWays) {
    SCOPED_TRACE(way.level);
    Constans::GP_NO = way.level;
    Constans::CHAR_NO = way.patient;
    Enter("Room");
    // Cleared after entering, so a DoneClick that leads nowhere fails with an empty name instead
    // of the previous row's scene.
    arrived.clear();
    Manager().DoneClick(way.home);
    RunSeconds(1);
    EXPECT_EQ(arrived, way.scene);
    EXPECT_TRUE(GetBool(fmt::format("char_unlock_{}", way.patient + 1)));
    EXPECT_EQ(GetBool(fmt::format("level_{}_unlock", way.level + 1)), way.level < 8);
  }
}

TEST_F(OperationTest, AReplacedHeartNeverShowsAFailingBeatAgain) {
  EnterOperation(9);
  Find<Heart_Animation>()->ReplaceFreshHeart();
  // The set keeps one entry per picture name in sorted order, so a single frame of a failing beat
  // in these four seconds would add a third entry.
  std::set<std::string> frames;
  for (int frame = 0; frame < 4 * kFramesPerSecond; ++frame) {
    RunFrames(1);
    frames.emplace(Named("Heart").image().picture.Name());
  }
  EXPECT_THAT(frames, testing::ElementsAre("heart/transplant/heart_fresh_1",
                                           "heart/transplant/heart_fresh_2"));
}

TEST_F(OperationTest, TheSelfWorkingSpreaderOpensAndShutsTheChest) {
  EnterOperation(5);
  Node& node = Named("Holder0").Child("tray_strecher").BoxTrigger({20, 20}).WithBody();
  auto& spreader = node.Add<HS_StrecherCollision>();
  spreader.s_left = node.Child("Left");
  spreader.s_right = node.Child("Right");
  spreader.opening = Find<ChestOpening>();
  const Image& wound = *spreader.opening->openwound_img;
  // Copied before the chest opens, because wound is a live reference whose width changes; both
  // later widths are measured against this one.
  const float shut = wound.Size().x;
  RunFrames(2);
  node.SetPosition(Named(HS_Strecher::kTarget).Position());
  RunFrames(3);
  EXPECT_EQ(node.Parent()->name, HS_Strecher::kTarget);

  spreader.StartRoutine(&HS_StrecherCollision::StrecherAnimation);
  RunSeconds(2.7f);
  EXPECT_NEAR(wound.Size().x, shut + 603, 0.01f);
  EXPECT_FLOAT_EQ(spreader.s_right->LocalPosition().x, 170);
  EXPECT_TRUE(IsHandedOver("OrganTongs"));

  spreader.StartRoutine(&HS_StrecherCollision::CloseStrecher);
  RunSeconds(4.2f);
  EXPECT_NEAR(wound.Size().x, shut, 0.01f);
  EXPECT_FALSE(wound.IsLive());
  EXPECT_FLOAT_EQ(spreader.s_left->LocalPosition().x, -916);
}

class CountdownTest : public OperationTest {
 protected:
  // Only level 8 has a time limit.
  CountdownTest() {
    Constans::GP_NO = 8;
    Enter("5_HeartTransplant 4");
    Manager()._blackShadowRUN->SetActive(false);
    timer = Find<GpTimer>();
    timer->BringBar();
  }
  std::string Figures() { return timer->node().ChildAt(1).Require<Text>().text; }
  float Fill() { return timer->node().ChildAt(0).image().FillAmount(); }
  // The panel counts as shown from the moment its x scale leaves zero, even halfway through
  // opening.
  bool TimeIsUp() { return timer->GameOverPanel->LocalScale().x > 0; }

  Ref<GpTimer> timer;
};

// The count starts at 220 seconds. After 2.2 s one tick has passed and 219 s show as 03 : 39;
// 219.5 s later it has reached zero, but it takes one more tick to open the panel.
TEST_F(CountdownTest, RunsOutATickAfterZeroAndAVideoBuysAMinute) {
  RunSeconds(2.2f);
  EXPECT_EQ(Figures(), "03 : 39");
  RunSeconds(219.5f);
  EXPECT_EQ(Figures(), "00 : 00");
  EXPECT_NEAR(Fill(), 0, 1e-3f);
  EXPECT_FALSE(TimeIsUp());
  RunSeconds(1);
  EXPECT_TRUE(TimeIsUp());

  timer->RewardedVideoComplete();
  RunSeconds(1.5f);
  EXPECT_FALSE(TimeIsUp());
  EXPECT_EQ(Figures(), "01 : 00");
  RunSeconds(30);
  EXPECT_EQ(Figures(), "00 : 30");
  // The bar is measured against the minute just bought: 30 of 60 seconds is half, where 30 of the
  // first 220 would be about 0.14.
  EXPECT_NEAR(Fill(), 0.5f, 1e-3f);
}

TEST_F(CountdownTest, SentBackItCountsNoMoreEvenIfItHadNotBegun) {
  RunSeconds(1);
  // Sent back before the first tick, so a start still pending would bring the timer below 220
  // within the next five seconds.
  timer->BarBack();
  RunSeconds(5);
  EXPECT_EQ(timer->timer, 220);
  EXPECT_EQ(timer->node().LocalPosition().xy(), GpTimer::kHidden);
}

TEST_F(CountdownTest, GivingUpSoundsTheAlarmAndLeadsHome) {
  // Skips the long wait: with nothing left, the next tick brings the panel that holds GiveUp.
  timer->timer = 0;
  RunSeconds(3);
  Tap(Named("GiveUp"));
  RunSeconds(1);
  EXPECT_FALSE(TimeIsUp());
  EXPECT_TRUE(Sounds()._alarmSound->IsPlaying());
  Tap(Named("GameoverHome"));
  RunSeconds(0.8f);
  EXPECT_TRUE(FindNode("Level1"));
}

}  // namespace
}  // namespace heart
