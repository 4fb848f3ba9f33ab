/*
 * Drives the treatment manager by direct calls and by pointer drags, and checks which bar and tool
 * a level opens with, that its ending is paid once, and that a drag moves just the tool whose turn
 * it is. Turns run on from level to level, so level 4 owns tools 5 and 6 and level 5 begins at 7.
 */
#include "chair_test.h"

namespace dentist {
namespace {

using TreatmentManager = ChairTest;

TEST_F(TreatmentManager, EachLevelOpensItsBarWithItsFirstToolInTurn) {
  struct Case {
    int level, firstTool;
    std::string bar;
  };
  for (const auto& [level, firstTool, bar] :
       {Case{2, 1, "Bar1"}, Case{3, 2, "Bar1"}, Case{4, 5, "Bar2"}, Case{5, 7, "Bar2"},
        Case{6, 9, "Bar3"}, Case{7, 11, "Bar3"}, Case{8, 13, "BarNew"}}) {
    SCOPED_TRACE(level);
    EnterLevel(level);
    EXPECT_EQ(Turn(), firstTool);
    for (const char* name : {"Bar1", "Bar2", "Bar3", "BarNew"}) {
      EXPECT_EQ(Named(name).IsActive(), name == bar) << name;
    }
    EXPECT_EQ(Manager().BigTooth->IsEnabled(), level != 3);
  }
}

TEST_F(TreatmentManager, ALevelCompletesOnceHoweverOftenItIsAskedTo) {
  EnterLevel(4);
  // Two calls use up tools 5 and 6; the other two must neither push the turn past 7 nor start a
  // second ending.
  for (int i = 0; i < 4; ++i) Manager().NextTool();
  EXPECT_EQ(Turn(), 7);
  RunFrames(2);
  EXPECT_FALSE(Manager()._completePopUp->IsOpen()) << "the mended mouth shows first";
  RunSeconds(2);
  EXPECT_TRUE(Manager()._completePopUp->IsOpen());

  // The popup is already open, so these late requests must not add to the 100 coins.
  Manager().GameFinished();
  Manager().NextToolCoroutineMethod();
  RunSeconds(3);
  EXPECT_EQ(shell::MyUtils::GetInt(shell::MyConstants::TotalCoins), 100);
}

TEST_F(TreatmentManager, OnlyTheToolInTurnMovesAndAMissSendsItHome) {
  EnterLevel(4);
  const Vec2 polisherSlot = PixelOf(Named("BrownDirtRemoverTool"));
  Grab("BrownDirtRemoverTool");
  EXPECT_EQ(PixelOf(Named("BrownDirtRemoverTool")), polisherSlot);
  Release();
  EXPECT_FALSE(IsPulsing("BrownDirtRemoverTool"));

  Node& spray = Named("SprayTool");
  const Vec3 slot = spray.LocalPosition();
  Grab("SprayTool");
  MovePointer({340, 900});
  EXPECT_NEAR(glm::distance(PixelOf(spray), Vec2(340, 900)), 0, 0.1f);
  EXPECT_FALSE(IsPulsing("SprayTool"));
  // Its way home crosses the target.
  Release();
  RunSeconds(0.3f);
  EXPECT_EQ(spray.LocalPosition(), slot);
  EXPECT_TRUE(IsPulsing("SprayTool"));
  EXPECT_FALSE(Manager().toolSelected);
}

}  // namespace
}  // namespace dentist
