#include "hospital_test.h"

namespace general_hospital {
namespace {

using Finger = HospitalTest;

// The dish comes in at the first splinter and stays where it came while the splinters are laid in
// it; after the last it goes, with all of them, and leaves the mended hand clear.
TEST_F(Finger, TheDishKeepsEverySplinterItIsGivenAndTakesThemAway) {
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
    // It waits where it came in for the next, and never slides away between splinters.
    RunSeconds(0.5f);
    if (piece < 7) {
      EXPECT_LT(glm::length(dish.LocalPosition() - *in), 1.f) << piece;
    }
  }
  // Once the last is laid it goes off the screen's right edge, with every splinter in it.
  ASSERT_TRUE(RunUntil([] { return Named("CottonFinger1").IsActive(); }, 6));
  RunSeconds(2);
  EXPECT_GT(dish.LocalPosition().x, 360 + 100);
  for (int laid = 1; laid <= 7; ++laid) {
    EXPECT_TRUE(Named(fmt::format("OnTray{}", laid)).IsActive());
  }
}

// The ice fades the swelling's flush and takes the puffed finger under it down a look at a time,
// each smaller than the last, down to the finger as it is; the puff is never faded or shrunk, so
// that only one outline is ever seen. The clot on it fades with it and dries up smaller.
TEST_F(Finger, TheSwellingGoesDownLookByLookWithOneOutline) {
  EnterLevel(6);
  Manager().ActiveTissueFinger(Named("Cut").Require<Collider>());
  TakeUp("TissueFinger");
  std::vector<std::string> looks;
  for (int rub = 1; rub <= 20; ++rub) {
    Touch("TissueFinger", "Swelling");
    const std::string look{Named("Puff").image().picture.Name()};
    if (looks.empty() || looks.back() != look) looks.push_back(look);
    EXPECT_EQ(Named("Puff").LocalScale(), Uniform(1)) << rub;
    EXPECT_EQ(AlphaOf("Puff"), 1) << rub;
  }
  const std::string art = "general_hospital/finger/";
  EXPECT_EQ(looks,
            (std::vector<std::string>{art + "swelling_1", art + "swelling_2", art + "swelling_3",
                                      art + "swelling_4", art + "swelling_5"}));
  EXPECT_LE(AlphaOf("Swelling"), 0);
  EXPECT_LT(Named("BloodDirt").LocalScale().x, 0.6f);
  EXPECT_EQ(Named("TissueFinger").tag, "NotMove");
}

}  // namespace
}  // namespace general_hospital
