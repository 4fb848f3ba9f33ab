/*
 * Checks a patient's face over time: which mood it shows, how passing reactions give way to the
 * set mood, and when the lids close. Each test admits a patient on a canvas and reads the face
 * component while game time runs.
 */
#include "kit/kit.h"
#include "support/game_test.h"

namespace {

using kit::Mood;

class Patient : public GameTest {
 protected:
  kit::PatientFace& Admit(int patient, const kit::PatientOptions& options = {}) {
    Node* node = nullptr;
    BuildCanvas([&](Node& canvas) { node = &kit::Patient(canvas, patient, options); });
    return node->Require<kit::PatientFace>();
  }

  // Returns at the first visible lid, or false after 5 s without one, so expecting no blink runs
  // the full wait.
  bool Blinks(kit::PatientFace& face) {
    return RunUntil([&] { return face.lids().IsEnabled() && face.lids().ShownAlpha() > 0; }, 5);
  }
};

TEST_F(Patient, EveryChildHasAPictureForEveryMood) {
  for (int patient = 1; patient <= kit::kPatientCount; ++patient) {
    kit::PatientFace& face = Admit(patient, {.gown = true});
    for (Mood mood : {Mood::Calm, Mood::Worried, Mood::Ouch, Mood::Happy, Mood::Asleep,
                      Mood::MouthOpen, Mood::Brave, Mood::Yawning}) {
      face.SetMood(mood);
      EXPECT_TRUE(face.node().Descendant("Face")->image().picture);
    }
  }
}

TEST_F(Patient, TheLatestReactionRunsItsFullTimeAndANewMoodEndsIt) {
  kit::PatientFace& face = Admit(1, {.mood = Mood::Worried});
  face.React(Mood::Ouch, 1);
  RunSeconds(0.8f);
  // Ouch would end at 1 s, but Happy replaces it at 0.8 s and runs to 1.8 s. It still shows at 1.6
  // s, and by 1.9 s the set mood is back.
  face.React(Mood::Happy, 1);
  RunSeconds(0.8f);
  EXPECT_EQ(face.ShownMood(), Mood::Happy);
  RunSeconds(0.3f);
  EXPECT_EQ(face.ShownMood(), Mood::Worried);

  face.React(Mood::Ouch, 1);
  face.SetMood(Mood::Calm);
  EXPECT_EQ(face.ShownMood(), Mood::Calm);
  // Waiting past the cancelled reaction's end shows that its timer no longer changes the face.
  RunSeconds(1.5f);
  EXPECT_EQ(face.ShownMood(), Mood::Calm);
}

TEST_F(Patient, BlinksOnlyWithOpenEyesAndUnlessLeftToTheCaller) {
  kit::PatientFace& face = Admit(2);
  EXPECT_TRUE(Blinks(face));

  face.node().SetActive(false);  // in the middle of a blink
  face.node().SetActive(true);
  // A blink cut off by hiding the node must not leave the lids shut when it returns.
  EXPECT_FALSE(face.lids().IsEnabled());
  EXPECT_TRUE(Blinks(face));

  face.SetMood(Mood::Happy);
  EXPECT_FALSE(Blinks(face));
  EXPECT_FALSE(Blinks(Admit(2, {.blinks = false})));
}

}  // namespace
