/*
 * Checks the two tools that can be used in level after level without spending the turn. Each test
 * enters a level, applies or drags a tool and lets game time run, reading toolSelected to see
 * whether a tool is still at work. The suction tests also read the scale of the water node, 0 when
 * drained and 1 when back. One job takes between 11 and 11.4 s, and the longer waits build on
 * that.
 */
#include "dentist/treatment/tools/free_tools.h"

#include "dentist/chair_test.h"

namespace dentist {
namespace {

using FreeTools = ChairTest;

constexpr std::array kTools{std::pair{"Suction", WaterMouthTool::kTarget},
                            std::pair{"OxygenCylinder", CylinderOxygenTool::kTarget}};

TEST_F(FreeTools, WorkAgainAndAgainInEveryTreatmentWithoutPassingTheTurn) {
  for (int level = 2; level <= kLevelCount; ++level) {
    EnterLevel(level);
    const int turn = Turn();
    for (const auto& [tool, target] : {kTools[0], kTools[1], kTools[0], kTools[1]}) {
      SCOPED_TRACE(fmt::format("{} in level {}", tool, level));
      Apply(Named(tool), Named(target));
      RunSeconds(11);
      EXPECT_TRUE(Manager().toolSelected);
      RunSeconds(0.4f);
      EXPECT_FALSE(Manager().toolSelected);
    }
    EXPECT_EQ(Turn(), turn);
  }
}

TEST_F(FreeTools, StayInTheirDishesWhileAnotherToolIsAtWork) {
  EnterLevel(7);
  Apply(Named("BracesCreamTool"), Named("BracesCreamCollider"));
  for (const auto& [tool, target] : kTools) {
    const Vec2 dish = PixelOf(Named(tool));
    Apply(Named(tool), Named(target));
    RunSeconds(1);
    EXPECT_LT(glm::distance(PixelOf(Named(tool)), dish), 1) << tool;
  }
}

TEST_F(FreeTools, TakeNoHitOnTheWayHome) {
  EnterLevel(7);
  Grab("Suction");
  Touch("Suction", Named(WaterMouthTool::kTarget), {-100, 160});
  Release();
  // A job started by crossing the target would hold toolSelected for about 11 s, so finding it
  // false after one second shows that nothing was hit.
  RunSeconds(1);
  EXPECT_FALSE(Manager().toolSelected);
}

TEST_F(FreeTools, TheSuctionPulsesAgainOnlyWhenTheWaterIsBack) {
  EnterLevel(7);
  Apply(Named("Suction"), Named(WaterMouthTool::kTarget));
  RunSeconds(21);
  EXPECT_EQ(Named("MouthWater").LocalScale().x, 0);
  ASSERT_TRUE(RunUntil([] { return IsPulsing("Suction"); }, 23));
  EXPECT_EQ(Named("MouthWater").LocalScale().x, 1);
}

// The first drain's refill is due 10 to 14 s after the suction is back, while a second drain works.
TEST_F(FreeTools, AnEarlierRefillDoesNotGrowTheWaterBackUnderTheSuction) {
  EnterLevel(7);
  Apply(Named("Suction"), Named(WaterMouthTool::kTarget));
  RunSeconds(11.5f);
  ASSERT_FALSE(Manager().toolSelected);
  Apply(Named("Suction"), Named(WaterMouthTool::kTarget));
  // The first refill falls due by about 11.4 + 14 = 25.4 s and the check comes at 31.5 s, while
  // the second refill cannot come before about 11.5 + 11 + 10 = 32.5 s.
  RunSeconds(20);
  EXPECT_EQ(Named("MouthWater").LocalScale().x, 0);
  EXPECT_FALSE(IsPulsing("Suction")) << "used, until its own refill is back";
}

}  // namespace
}  // namespace dentist
