#include "chair_test.h"
#include "dentist/face/eye_blinks.h"
#include "dentist/face/patient_mood.h"

namespace dentist {
namespace {

using kit::Mood;

class TreatmentPatient : public ChairTest {
 protected:
  // The one face that shows, and with the normal face, its look.
  static std::string Shown() {
    std::string shown;
    for (const char* name : {"NormalFace", "HappyFace", "PainFace", "Calm", "Worried"}) {
      if (Named(name).IsActive()) shown += shown.empty() ? name : fmt::format(" {}", name);
    }
    return shown;
  }
  static const Picture& Eyes() { return Named("EyeBlink").image().picture; }
};

TEST_F(TreatmentPatient, TakesTheSprayCalmlyThenSmilesAndStaysCalmWhileHisEyesBlinkOn) {
  EnterLevel(4);
  EXPECT_EQ(Shown(), "NormalFace Worried");
  Grab("SprayTool");
  Touch("SprayTool", Named("BadBreath"));
  Release();
  RunFrames(2);
  // A mint spray only freshens: no tears for it.
  EXPECT_EQ(Shown(), "NormalFace Calm");
  ASSERT_TRUE(RunUntil([] { return Shown() == "HappyFace"; }, 6));
  ASSERT_TRUE(RunUntil([] { return Shown() != "HappyFace"; }, 3));
  EXPECT_EQ(Shown(), "NormalFace Calm");

  // Nothing else blinks or sets a face, and the blink outlived the changes of face.
  EXPECT_EQ(FindAll<SpriteRendererEyeBlink>().size(), 1);
  EXPECT_EQ(Find<kit::PatientFace>(), nullptr);
  EXPECT_EQ(Find<EyeBlinkCanvas>(), nullptr);
  EXPECT_TRUE(RunUntil([] { return Eyes() == "dentist/mouth/eyes_closed"; }, 4));
  EXPECT_TRUE(RunUntil([] { return Eyes() == "dentist/mouth/eyes_open"; }, 1));
}

TEST_F(TreatmentPatient, StartsEveryTreatmentWorriedAndHisWorryComesAndGoes) {
  for (int level = 2; level <= kLevelCount; ++level) {
    SCOPED_TRACE(level);
    EnterLevel(level);
    EXPECT_EQ(Shown(), "NormalFace Worried");
    // The worried look comes and goes in frames of its own.
    const Picture before = Named("Worried").image().picture;
    EXPECT_TRUE(RunUntil([&] { return Named("Worried").image().picture != before; }, 3.5f));
  }
}

TEST_F(TreatmentPatient, ReturnsToHisLastingMoodAfterEachReaction) {
  EnterLevel(8);
  PatientMood& mood = *Find<PatientMood>();
  struct Step {
    void (*act)(PatientMood&);
    float wait;
    const char* shown;
  };
  const std::array<Step, 6> steps{{
      {[](PatientMood& m) { m.React(Mood::Happy, 1); }, 0.5f, "HappyFace"},
      {[](PatientMood&) {}, 0.6f, "NormalFace Worried"},
      {[](PatientMood& m) { m.React(Mood::Ouch, 1); }, 0.5f, "PainFace"},
      // A lasting mood ends the reaction at once, and the reaction's end does not come later.
      {[](PatientMood& m) { m.SetMood(Mood::Calm); }, 0.1f, "NormalFace Calm"},
      {[](PatientMood&) {}, 1, "NormalFace Calm"},
      {[](PatientMood& m) { m.React(Mood::Worried, 0.5f); }, 0.2f, "NormalFace Worried"},
  }};
  for (const Step& step : steps) {
    step.act(mood);
    RunSeconds(step.wait);
    EXPECT_EQ(Shown(), step.shown);
  }
  RunSeconds(0.4f);
  EXPECT_EQ(Shown(), "NormalFace Calm");
}

}  // namespace
}  // namespace dentist
