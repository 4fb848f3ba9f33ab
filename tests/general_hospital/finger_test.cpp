#include "hospital_test.h"

namespace general_hospital {
namespace {

using Finger = HospitalTest;

// The dish comes in at the first splinter and stays where it came, with every splinter laid in
// it, after the last as well.
TEST_F(Finger, TheDishKeepsEverySplinterItIsGiven) {
  EnterLevel(6);
  Manager().ActiveFingerTweezer();
  Node& dish = Named("SideTray");
  std::optional<Vec3> in;
  for (int piece = 1; piece <= 7; ++piece) {
    TakeUp("FingerTweezer");
    CarryTo("FingerTweezer", fmt::format("Steel{}", piece));
    RunSeconds(0.5f);
    ASSERT_FALSE(Named(fmt::format("Steel{}", piece)).IsActive()) << piece;
    if (!in) in = dish.LocalPosition();
    CarryTo("FingerTweezer", "SideTray");
    RunFrames(2);
    Release();
    for (int laid = 1; laid <= 7; ++laid) {
      EXPECT_EQ(Named(fmt::format("OnTray{}", laid)).IsActive(), laid <= piece) << piece;
    }
  }
  ASSERT_TRUE(RunUntil([] { return Named("CottonFinger1").IsActive(); }, 6));
  RunSeconds(1);
  EXPECT_LT(glm::length(dish.LocalPosition() - *in), 1.f);
  for (int laid = 1; laid <= 7; ++laid) {
    EXPECT_TRUE(Named(fmt::format("OnTray{}", laid)).IsActive());
  }
}

}  // namespace
}  // namespace general_hospital
