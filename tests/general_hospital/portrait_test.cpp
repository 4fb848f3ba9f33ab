#include "general_hospital/narration.h"
#include "general_hospital/sound_controller.h"
#include "hospital_test.h"
#include "kit/patient_face.h"
#include "shell/popups/level_complete_popup.h"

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

// Tapped away, the intro's talkers leave whole, off the screen, while its shade fades in its ten
// steps: no face is ever seen through another, nor left small on the level; their bubbles pop
// away first, so that none is left talking for someone who has gone.
TEST_F(Portrait, TheIntrosTalkersLeaveWholeAsItsShadeFades) {
  Enter(kLevelScenes[1]);
  ASSERT_TRUE(RunUntil([] { return Named("Ready").LocalPosition().y > -600; }, 20));
  RunSeconds(0.5f);
  const std::array<std::string_view, 2> talkers{"Char1", "Nurse"};
  std::array<float, 2> sizes{};
  for (std::size_t i = 0; i < talkers.size(); ++i) {
    sizes[i] = glm::length(Named(talkers[i]).ToScreen().yAxis);
  }
  const std::array<const Node*, 2> bubbles{Named("Patient").Descendant("Bubble"),
                                           Named("BottomBar").Descendant("Bubble")};
  Tap(Named("Ready"));
  const auto seenAlpha = [](const Node& node) {
    float alpha = 1;
    for (const Node* each = &node; each; each = each->Parent()) {
      if (const auto* group = each->Get<CanvasGroup>()) alpha *= group->alpha;
    }
    return alpha;
  };
  const auto onScreen = [](const Node& node) {
    const Vec2 at = PixelOf(node);
    return node.IsActive() && at.x > -150 && at.x < 870 && at.y > -150 && at.y < 1430;
  };
  for (int frame = 1; frame <= 70; ++frame) {
    RunFrames(1);
    for (std::size_t i = 0; i < talkers.size(); ++i) {
      SCOPED_TRACE(talkers[i]);
      const Node& figure = Named(talkers[i]);
      if (onScreen(figure)) {
        EXPECT_EQ(seenAlpha(figure), 1);
        EXPECT_GT(glm::length(figure.ToScreen().yAxis), 0.9f * sizes[i]);  // she nods, no more
      }
      if (frame > 50) {
        EXPECT_FALSE(onScreen(figure));
      }
    }
    for (const Node* bubble : bubbles) {
      if (frame > 15 && bubble->IsActive()) {
        EXPECT_LT(glm::length(bubble->ToScreen().yAxis), 0.05f);
      }
    }
    if (frame <= 50) {
      EXPECT_TRUE(Named("Narration").IsActive());
    } else if (frame >= 65) {
      EXPECT_FALSE(Named("Narration").IsActive());
    }
  }
}

TEST_F(Portrait, OnlyTheHeadGoesWithoutACornerPortraitWhichBlinks) {
  EnterLevel(1);
  EXPECT_EQ(FindNode("Portrait"), nullptr);  // the head shows her own face
  EnterLevel(7);
  ExpectBlinks("Portrait");
}

// Worried, wincing while a step hurts (not at a gentle one), a short "phew" after a step (no smile
// before she is well), then the face of what is still wrong, and happy for good once the bandage
// has landed.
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
  // A step done eases her for a moment, without a smile, and she is worried again while much is
  // left.
  const Picture phew("general_hospital/portrait_1_relieved");
  Manager().ActiveKneeBandage();
  EXPECT_EQ(PictureOf("Portrait"), phew);
  RunSeconds(1.4f);
  EXPECT_EQ(PictureOf("Portrait"), worried);
  // A piece of a step, such as a boil drained, eases her as briefly.
  Manager().onPieceDone.Raise();
  EXPECT_EQ(PictureOf("Portrait"), phew);
  RunSeconds(1.5f);
  EXPECT_EQ(PictureOf("Portrait"), worried);

  TakeUp("Bandage");
  CarryTo("Bandage", "Cut");
  RunFrames(1);
  EXPECT_EQ(PictureOf("Portrait"), worried);  // the plaster is still growing over the cut
  const float small = Named("Portrait").LocalScale().x;
  RunSeconds(0.8f);
  EXPECT_EQ(PictureOf("Portrait"), kit::Portrait(1, kit::Mood::Calm));  // it is whole
  // She laughs soon after, grown out of her corner, before the popup opens.
  RunSeconds(0.4f);
  EXPECT_EQ(PictureOf("Portrait"), kit::Portrait(1, kit::Mood::Happy));
  EXPECT_GT(Named("Portrait").LocalScale().x, 1.4f * small);
  Manager().ActiveKneeBandage();
  RunSeconds(4);
  EXPECT_EQ(PictureOf("Portrait"), kit::Portrait(1, kit::Mood::Happy));
}

// Her corner portrait gives way to the popup, which shows her own face, at once: none of it is
// seen round the panel, not for a frame.
TEST_F(Portrait, TheCornerPortraitGoesAsThePopupOpens) {
  EnterLevel(6);
  ASSERT_EQ(Named("Portrait").Require<CanvasGroup>().alpha, 1);
  Find<shell::LevelCompletePopup>()->ShowLevelCompletePopup();
  RunFrames(1);
  EXPECT_EQ(Named("Portrait").Require<CanvasGroup>().alpha, 0);
}

// Half her tools used, what is left on her is slight: she stops sweating; with the last tool in
// hand she is calm; but she shows no smile until the last thing has landed.
TEST_F(Portrait, TheCornerPortraitStopsSweatingOnceLittleIsLeft) {
  EnterLevel(7);  // six tools
  const Picture worried = kit::Portrait(1, kit::Mood::Worried);
  const Picture uneasy("general_hospital/portrait_1_uneasy");
  const Picture better("general_hospital/portrait_1_better");  // only the last tool to come
  for (int step = 1; step <= 5; ++step) {
    SCOPED_TRACE(step);
    const Picture expected = step < 3 ? worried : step < 5 ? uneasy : better;
    Manager().onStepDone.Raise();
    RunSeconds(1.4f);
    EXPECT_EQ(PictureOf("Portrait"), expected);
    Find<SoundController>()->PlierSound();
    RunSeconds(1.2f);
    EXPECT_EQ(PictureOf("Portrait"), expected);  // after a wince, too
  }
}

}  // namespace
}  // namespace general_hospital
