#include "general_hospital/narration.h"
#include "general_hospital/sound_controller.h"
#include "hospital_test.h"
#include "kit/patient_face.h"

namespace general_hospital {
namespace {

class Portrait : public HospitalTest {
 protected:
  static Picture PictureOf(std::string_view name) { return Named(name).Require<Image>().picture; }

  // Over a few seconds the portrait shuts its eyes at least once, and never shows both faces.
  void ExpectBlinks(std::string_view portrait) {
    Image& open = Named(portrait).Require<Image>();
    Image& shut = Named(portrait).Descendant("Shut")->Require<Image>();
    int shutFrames = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
      RunFrames(1);
      EXPECT_NE(open.IsEnabled(), shut.IsEnabled());
      if (shut.IsEnabled()) ++shutFrames;
    }
    EXPECT_GT(shutFrames, 0);
  }
};

TEST_F(Portrait, TheNarratedPatientBlinks) {
  Enter(kLevelScenes[1]);
  ASSERT_TRUE(RunUntil([] { return Named("Char1").IsActive(); }, 2));
  ExpectBlinks("Char1");
}

TEST_F(Portrait, OnlyTheHeadGoesWithoutACornerPortraitWhichBlinks) {
  EnterLevel(1);
  EXPECT_EQ(FindNode("Portrait"), nullptr);  // the head shows her own face
  EnterLevel(7);
  ExpectBlinks("Portrait");
}

// Worried, wincing while a step hurts (not at a gentle one), still worried after a step (no smile
// before she is well), calm as the bandage goes on, and happy for good once it has landed.
TEST_F(Portrait, TheCornerPortraitReactsToTheTreatment) {
  EnterLevel(7);
  const Picture worried = kit::Portrait(1, kit::Mood::Worried);
  EXPECT_EQ(PictureOf("Portrait"), worried);
  // The mending strips and the soft cup are gentle: no wince.
  Find<SoundController>()->StitchSound();
  Find<SoundController>()->InjectionInsertSound();
  EXPECT_EQ(PictureOf("Portrait"), worried);
  Find<SoundController>()->PlierSound();
  EXPECT_EQ(PictureOf("Portrait"), Picture("general_hospital/portrait_1_ouch"));
  RunSeconds(1.2f);
  EXPECT_EQ(PictureOf("Portrait"), worried);
  Manager().ActiveKneeBandage();
  EXPECT_EQ(PictureOf("Portrait"), worried);
  RunSeconds(1.7f);
  EXPECT_EQ(PictureOf("Portrait"), worried);

  TakeUp("Bandage");
  CarryTo("Bandage", "Cut");
  RunFrames(1);
  EXPECT_EQ(PictureOf("Portrait"), kit::Portrait(1, kit::Mood::Calm));  // still wrapping
  RunSeconds(PortraitMood::kLandingSeconds);
  EXPECT_EQ(PictureOf("Portrait"), kit::Portrait(1, kit::Mood::Happy));
  Manager().ActiveKneeBandage();
  RunSeconds(4);
  EXPECT_EQ(PictureOf("Portrait"), kit::Portrait(1, kit::Mood::Happy));
}

}  // namespace
}  // namespace general_hospital
