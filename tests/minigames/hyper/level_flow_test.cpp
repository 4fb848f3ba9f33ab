#include "minigames/hyper/level_flow.h"
#include "minigames/hyper/keys.h"
#include "minigames/hyper/move_me.h"
#include "minigames/hyper/scenes.h"
#include "services/analytics.h"
#include "support/clinic_scenes_test.h"

namespace hyper {
namespace {

class LevelFlowTest : public ClinicScenesTest {
 protected:
  LevelFlowTest() : ClinicScenesTest(AddScenes, "Outside") {}

  // From the patient card to the first tool, ready to work.
  void EnterAndStart(int index) {
    settings::SetInt(kLevelIndexKey, index);
    Enter(kGameScene);
    Tap(Named("Start"));
    RunSeconds(3);
  }
  // What a tool does when it is done; the tools' own rules have their scripts.
  static void FinishTool() { MoveMe::CallNextTool().Raise(); }
  static int Coins() { return settings::GetInt("TotalCoins"); }
  static int Index() { return settings::GetInt(kLevelIndexKey); }
  static int Sent(const char* status) {
    return services::CountLevelProgress(kLevelEvent, status,
                                        std::to_string(LevelFlow::levelSinceStart));
  }
};

// The index and the coins are stored in one frame, so no quit can come between them; a second
// press of Start, a late hand-over and a pause after the end change nothing.
TEST_F(LevelFlowTest, ALevelStartsOnceAndPaysOnce) {
  settings::SetInt(kLevelIndexKey, 0);
  Enter(kGameScene);
  Tap(Named("Start"));
  Tap(Named("Start"));
  RunSeconds(3);
  EXPECT_EQ(Sent("Started"), 1);
  FinishTool();
  RunSeconds(2.5f);
  FinishTool();
  int frames = 0;
  while (Index() == 0 && frames++ < 120) {
    EXPECT_EQ(Coins(), 0);
    RunFrames(1);
  }
  EXPECT_EQ(Index(), 1);
  EXPECT_EQ(Coins(), 100);
  Tap(Named("Pause"));
  EXPECT_FALSE(Named("PausePanel").IsActive());
  FinishTool();
  RunSeconds(2.5f);
  EXPECT_TRUE(Named("CompletePanel").IsActive());
  EXPECT_EQ(Index(), 1);
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(Sent("Completed"), 1);
}

TEST_F(LevelFlowTest, RestartFromPauseSetsTheClockGoing) {
  EnterAndStart(1);
  Tap(Named("Pause"));
  EXPECT_EQ(TimeScale(), 0);
  Tap(Named("Restart"));
  RunSeconds(1);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_TRUE(Named("PatientCard").IsActive());
}

// The designed levels in order, the hand after them, and made-up levels for good.
TEST_F(LevelFlowTest, TheIndexChoosesTheFootOrTheHand) {
  for (int index = 0; index <= 5; ++index) {
    settings::SetInt(kLevelIndexKey, index);
    Enter(kGameScene);
    EXPECT_EQ(Named("FootGame").IsActive(), index <= 4) << index;
    EXPECT_EQ(Named("HandGame").IsActive(), index == 5) << index;
  }
  settings::SetInt(kLevelIndexKey, 6);
  Enter(kGameScene);
  EXPECT_NE(Named("FootGame").IsActive(), Named("HandGame").IsActive());
}

// The hand's last tool ends its level like a foot's: index and pay.
TEST_F(LevelFlowTest, TheHandHasAnEnd) {
  EnterAndStart(5);
  FinishTool();
  RunSeconds(2.5f);
  FinishTool();
  RunSeconds(3);
  EXPECT_EQ(Index(), 6);
  EXPECT_EQ(Coins(), 100);
  EXPECT_TRUE(Named("CompletePanel").IsActive());
}

// The next hand tool comes in the frame the last one finishes, and can work once the delay is over.
TEST_F(LevelFlowTest, TheNextHandToolComesAtOnce) {
  EnterAndStart(5);
  FinishTool();
  RunFrames(1);
  EXPECT_FALSE(Named("Clipper").IsSwitchedOn());
  EXPECT_TRUE(Named("Cream").IsActive());
  const auto& flow = *LevelFlow::Running();
  RunSeconds(0.4f);
  EXPECT_FALSE(flow.toolCanWork);
  RunSeconds(0.2f);
  EXPECT_TRUE(flow.toolCanWork);
}

// Every hair touched twice before it goes leaves removals pending once the count is out; the
// trimmer still hands over once, so the clippers get their turn.
TEST_F(LevelFlowTest, TheTrimmerHandsOverOnce) {
  EnterAndStart(1);
  int handOvers = 0;
  MoveMe::CallNextTool().Add([&] { ++handOvers; });
  Node& hairs = Named("Hairs");
  const Vec2 above{0, 90};
  Press(PixelOf(hairs.ChildAt(0)) - above);
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < hairs.ChildCount(); ++i) {
      MovePointer(PixelOf(hairs.ChildAt(i)) - above + Vec2{0, 40});
      MovePointer(PixelOf(hairs.ChildAt(i)) - above);
    }
  }
  Release();
  // Each hair has its own puff, however quickly they come.
  int puffs = 0;
  FindNodeWhere([&](Node& node) {
    puffs += node.name == "HairPuff";
    return false;
  });
  EXPECT_GE(puffs, hairs.ChildCount());
  RunSeconds(3);
  EXPECT_EQ(handOvers, 1);
  EXPECT_TRUE(Named("NailCutter").IsActive());
  EXPECT_FALSE(Named("CompletePanel").IsActive());
  EXPECT_EQ(Index(), 1);
}

// A foot turned over in the level is shown from both sides, before and after, so that the two
// pictures are of the same foot; a level on one side shows that side whole. The patient card
// shows a badge for each ailment, and the dish stands only where something goes in it.
TEST_F(LevelFlowTest, ThePanelAndTheCardShowWhatTheLevelTreats) {
  struct Case {
    int index;
    bool bothSides;
    int ailments;
    bool dish;
  };
  for (const Case& level :
       {Case{4, true, 5, true}, Case{0, false, 1, false}, Case{2, false, 3, true}}) {
    settings::SetInt(kLevelIndexKey, level.index);
    Enter(kGameScene);
    int badges = 0;
    for (int i = 0; i < 8; ++i) {
      const Node* badge = Named("WhatIsWrong").Descendant(fmt::format("Ailment{}", i));
      badges += badge && badge->IsActive();
    }
    EXPECT_EQ(badges, level.ailments) << level.index;
    Tap(Named("Start"));
    RunSeconds(3);
    EXPECT_EQ(Named("Dish").IsActive(), level.dish) << level.index;
    for (int i = 0; i < 8 && !Named("CompletePanel").IsActive(); ++i) {
      FinishTool();
      RunSeconds(2.5f);
    }
    ASSERT_TRUE(Named("CompletePanel").IsActive()) << level.index;
    for (const char* name : {"Before", "After"}) {
      Node& frame = *Named("CompletePanel").Descendant(name);
      EXPECT_EQ(frame.Descendant("Picture")->IsActive(), !level.bothSides) << name;
      EXPECT_EQ(frame.Descendant("TopSide")->IsActive(), level.bothSides) << name;
      EXPECT_EQ(frame.Descendant("Sole")->IsActive(), level.bothSides) << name;
    }
  }
}

}  // namespace
}  // namespace hyper
