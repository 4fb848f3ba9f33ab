#include "hospital_test.h"

namespace general_hospital {
namespace {

using Knee = HospitalTest;

// Each press of the ice pack fades the bruise and makes it a little smaller; the twentieth leaves
// nothing of it and brings the spray.
TEST_F(Knee, TheIcePackFadesTheBruiseAndTakesItDown) {
  EnterLevel(7);
  Manager().ActiveKneeIce();
  TakeUp("Ice");
  Node& bruise = Named("IceInjury");
  const float size = bruise.LocalScale().x;
  Touch("Ice", "IceInjury", 10);
  EXPECT_NEAR(AlphaOf("IceInjury"), 0.5f, 0.01f);
  const float halfway = bruise.LocalScale().x;
  EXPECT_LT(halfway, size * 0.9f);
  Touch("Ice", "IceInjury", 9);
  EXPECT_GT(AlphaOf("IceInjury"), 0);
  EXPECT_LT(bruise.LocalScale().x, halfway);
  EXPECT_FALSE(Named("Spray1").IsActive());
  Touch("Ice", "IceInjury");
  EXPECT_LE(AlphaOf("IceInjury"), 0);
  EXPECT_TRUE(RunUntil([] { return Named("Spray1").IsActive(); }, 6));
}

// Each touch of the cut lays the strip in the hand on it, and the hand carries the next; in its
// tile the deck shows the strips still to be laid. The fifth leaves only the strips' shut box in
// the hand, ends the step and brings the plaster.
TEST_F(Knee, EachTouchLaysTheStripInTheHandAndTheFanShowsThoseLeft) {
  const auto fan = [](int left) {
    return Picture(fmt::format("general_hospital/knee/strips_left_{}", left));
  };
  const Picture strip("general_hospital/knee/strip");
  EnterLevel(7);
  Manager().ActiveKneeStitch();
  ASSERT_TRUE(RunUntil([] { return Named("StitchNeedle").IsActive(); }, 10));
  RunFrames(1);
  EXPECT_EQ(Named("StitchNeedle").image().picture, fan(5));
  TakeUp("StitchNeedle");
  for (int laid = 1; laid <= 5; ++laid) {
    CarryTo("StitchNeedle", "Cut");
    RunFrames(2);
    EXPECT_EQ(Named("Cut").image().picture,
              Picture(fmt::format("general_hospital/knee/stitch_{}", laid)));
    MovePointer(PointerPosition() + Vec2{160, 0});
    RunFrames(2);
    if (laid == 5) break;
    EXPECT_EQ(Named("StitchNeedle").image().picture, strip) << laid;
    // The rest of the deck waits in the tile while one strip is carried.
    if (laid < 4) {
      EXPECT_TRUE(Named("StripDeck").IsActive()) << laid;
      EXPECT_EQ(Named("StripDeck").image().picture, fan(4 - laid)) << laid;
    }
    // Let go of after the second, it is home with the three left.
    if (laid == 2) {
      Release();
      RunSeconds(0.5f);
      EXPECT_EQ(Named("StitchNeedle").image().picture, fan(3));
      TakeUp("StitchNeedle");
    }
  }
  // What is left is the strips' box, shut, which goes home.
  EXPECT_EQ(Named("StitchNeedle").image().picture, Picture("general_hospital/strips_row_0"));
  EXPECT_EQ(Named("StitchNeedle").tag, "NotMove");
  Release();
  EXPECT_TRUE(RunUntil([] { return Named("Bandage").IsActive(); }, 6));
}

}  // namespace
}  // namespace general_hospital
