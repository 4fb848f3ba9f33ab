/*
 * Steers the markers of both eyes with the on-screen buttons and checks step size, repeat rate,
 * the stop at the goal, the reward and the opening mood. Tests call Open first.
 */
#include "clinic_test.h"
#include "eye/alignment/button_pad.h"
#include "kit/patient_face.h"
#include "shell/wallet.h"

namespace eye {
namespace {

class AlignmentTest : public ClinicTest {
 protected:
  void Open(bool infected = true) {
    MyUtils_Eye::SetBool(MyConstants_Eye::EYE_INFECTED, infected);
    Enter(kAlignmentScene, 2);
  }
  // Both eyes have parts of the same names, so the search starts beneath one eye.
  static Node& Of(const char* eye, const char* part) { return *Named(eye).Descendant(part); }
  void Hold(Node& button, float seconds) {
    Press(PixelOf(button));
    RunSeconds(seconds);
    Release();
    RunSeconds(0.2f);
  }
};

TEST_F(AlignmentTest, ATapIsOneStepAndAHoldTenASecond) {
  Open();
  Node& marker = Of("LeftEye", "Marker");
  const Vec2 start = marker.LocalPosition().xy();
  Hold(Of("LeftEye", "Up"), 0);
  EXPECT_EQ(marker.LocalPosition().xy() - start, Vec2(0, 5));
  // One step on the press and nine repeats make 10 * 5 = 50. Ending at 0.95 keeps the release
  // clear of the next repeat.
  Hold(Of("LeftEye", "Left"), 0.95f);
  EXPECT_EQ(marker.LocalPosition().xy() - start, Vec2(-50, 5));
}

TEST_F(AlignmentTest, AMarkerStopsOnItsGoalAndOnlyTheSecondEndsTheLevel) {
  Open();
  Of("LeftEye", "Marker").At(-10, 0);
  Hold(Of("LeftEye", "Right"), 1);
  // The marker is already on its goal, so even a long hold must not move it.
  Hold(Of("LeftEye", "Down"), 3);
  EXPECT_EQ(Of("LeftEye", "Marker").LocalPosition().xy(), Vec2(0));
  EXPECT_EQ(shell::wallet::Coins(), 0);

  Of("RightEye", "Marker").At(0, 5);
  Tap(Of("RightEye", "Down"));
  RunSeconds(2.1f);
  EXPECT_EQ(shell::wallet::Coins(), 0);
  RunSeconds(0.2f);
  EXPECT_EQ(shell::wallet::Coins(), 100);
  EXPECT_TRUE(IsLevelOpen(3));
}

TEST_F(AlignmentTest, OpensSadWhenInfectedAndOtherwiseWithAGreeting) {
  // False comes last because the tap after the loop needs the greeting still open.
  for (const bool infected : {true, false}) {
    Open(infected);
    EXPECT_EQ(Find<kit::PatientFace>()->ShownMood(),
              infected ? kit::Mood::Worried : kit::Mood::Happy);
    EXPECT_EQ(Named("AfterSurgery").IsActive(), !infected);
    EXPECT_EQ(Named("Coaching").IsActive(), infected);
  }
  Tap(*Named("AfterSurgery").Descendant("Close"));
  EXPECT_TRUE(Named("Coaching").IsActive());
}

}  // namespace
}  // namespace eye
