#include "hospital_test.h"

namespace general_hospital {
namespace {

using Knee = HospitalTest;

// Each touch of the cut lays the next strip on it and takes one off the card in the hand; the fifth
// leaves the card empty, ends the step and brings the plaster.
TEST_F(Knee, EachTouchLaysOneStripFromTheCard) {
  EnterLevel(7);
  Manager().ActiveKneeStitch();
  TakeUp("StitchNeedle");
  for (int laid = 1; laid <= 5; ++laid) {
    Touch("StitchNeedle", "Cut");
    EXPECT_EQ(Named("Cut").image().picture,
              Picture(fmt::format("general_hospital/knee/stitch_{}", laid)));
    if (laid < 5) {
      EXPECT_EQ(Named("StitchNeedle").image().picture,
                Picture(fmt::format("general_hospital/knee/strips_left_{}", 5 - laid)));
    }
  }
  EXPECT_FALSE(Named("StitchNeedle").image().IsEnabled());
  EXPECT_EQ(Named("StitchNeedle").tag, "NotMove");
  Release();
  EXPECT_TRUE(RunUntil([] { return Named("Bandage").IsActive(); }, 6));
}

}  // namespace
}  // namespace general_hospital
