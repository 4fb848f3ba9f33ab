#include "shell/fade.h"

#include "shell/scenes/fixtures.h"
#include "shell/scenes/popups.h"
#include "shell_test.h"

namespace shell {
namespace {

class FadeTest : public ShellTest {
 protected:
  FadeTest() {
    BuildCanvas([](Node& canvas) {
      AddQuitPopup(canvas);
      AddExitPopup(canvas);
    });
    Build(AddHubFader);
    RunSeconds(3.1f);
  }
  static float Darkness() {
    const Image& cover = *Fade::_Fade->imgOfFade;
    return cover.IsEnabled() ? cover.ShownAlpha() : 0;
  }
};

TEST_F(FadeTest, InAndOutIsDarkForTheChangeOfViewAndClearsEvenWhenPaused) {
  Fade::_Fade->FadeInFadeOut();
  SetTimeScale(0);
  RunSeconds(0.75f);
  EXPECT_EQ(Darkness(), 1);
  RunSeconds(0.8f);
  EXPECT_FALSE(Fade::_Fade->imgOfFade->IsEnabled());
  EXPECT_TRUE(QuitBtn::Instance()->isLoading);
}

TEST_F(FadeTest, FadeInStaysDarkUntilTheNextSceneAndShutsOutTheBackKey) {
  Fade::_Fade->FadeIn();
  RunSeconds(3);
  PressKey(Key::Back);
  EXPECT_EQ(Darkness(), 1);
  EXPECT_FALSE(Shows("ExitPopup"));

  Open("Empty");
  // The curtain lifts late, so that the scene is seen half veiled only briefly.
  RunSeconds(1);
  EXPECT_GT(Darkness(), 0.9);
  RunSeconds(0.8f);
  EXPECT_LT(Darkness(), 0.5);
  RunSeconds(0.3f);
  EXPECT_FALSE(Fade::_Fade->imgOfFade->IsEnabled());
}

// The back key's popup stops the clock, so a fade to dark begun just after it opened would cover
// it for good wherever the way back to clear waits on the clock.
TEST_F(FadeTest, AFadeBegunUnderAnOpenExitPopupClosesItAndTheClockRunsOn) {
  PressKey(Key::Back);
  RunSeconds(0.3f);
  ASSERT_TRUE(Shows("ExitPopup"));
  ASSERT_EQ(TimeScale(), 0);
  Fade::_Fade->FadeIn();
  RunSeconds(0.5f);
  EXPECT_FALSE(Shows("ExitPopup"));
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(FadeTest, AFadeBegunDuringAnotherTakesOverFromIt) {
  Fade::_Fade->FadeOut();
  RunSeconds(0.5f);
  Fade::_Fade->FadeIn();  // the clearing would switch the image off under it
  RunSeconds(2);
  EXPECT_EQ(Darkness(), 1);

  Fade::_Fade->FadeInFadeOut();
  RunSeconds(0.5f);
  Fade::_Fade->FadeIn();  // and this one would clear the screen after 0.8 s
  RunSeconds(2);
  EXPECT_EQ(Darkness(), 1);
}

// A game leaves for the hub through the curtain: it darkens wholly before the new scene is there,
// and a second press while it darkens loads nothing more.
TEST_F(FadeTest, LeavingForASceneLoadsItOnceUnderTheCurtain) {
  int loads = 0;
  SceneLoaded().Add([&] { ++loads; });
  ASSERT_TRUE(Fade::LeaveFor("Empty"));
  RunSeconds(0.5f);
  EXPECT_TRUE(Fade::LeaveFor("Empty"));
  RunSeconds(0.45f);
  EXPECT_EQ(loads, 0);
  EXPECT_GT(Darkness(), 0.99);
  RunSeconds(0.1f);
  EXPECT_EQ(CurrentSceneName(), "Empty");
  EXPECT_GT(Darkness(), 0.9);
  RunSeconds(2);
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(Fade::_Fade->imgOfFade->IsEnabled());
}

}  // namespace
}  // namespace shell

namespace shell {
namespace {

TEST_F(FadeTest, TellsOnceEachTimeTheScreenIsWhollyDark) {
  std::vector<float> darknessWhenTold;
  Fade::_Fade->onCovered.Add([&] { darknessWhenTold.push_back(Darkness()); });
  Fade::_Fade->FadeInFadeOut();
  RunSeconds(2);
  Fade::_Fade->FadeIn();
  Fade::_Fade->FadeOut();  // clears before it was ever dark
  RunSeconds(2);
  Fade::_Fade->FadeIn();
  RunSeconds(2);
  EXPECT_THAT(darknessWhenTold, testing::ElementsAre(1, 1));
}

}  // namespace
}  // namespace shell

namespace shell {
namespace {

// A close-up within a level dims the room under a plain veil, without the curtain's badge that
// stands for loading; the next fade that leaves the scene is the curtain again.
TEST_F(FadeTest, TheDimmingVeilDimsTheRoomAndTheNextFadeIsTheCurtainAgain) {
  Node& badge = *Fade::_Fade->node().Descendant("Badge");
  std::vector<float> darknessWhenTold;
  Fade::_Fade->onCovered.Add([&] { darknessWhenTold.push_back(Darkness()); });
  Fade::_Fade->FadeInFadeOut(Fader::Veil::Dim);
  float darkest = 0;
  bool badgeShown = false;
  for (int frame = 0; frame < 100; ++frame) {
    RunSeconds(1.f / 60);
    darkest = std::max(darkest, Darkness());
    badgeShown = badgeShown || badge.image().IsEnabled();
  }
  EXPECT_NEAR(darkest, Fader::kDimmest, 0.01);
  EXPECT_FALSE(badgeShown);
  EXPECT_EQ(darknessWhenTold.size(), 1u);
  EXPECT_FALSE(Fade::_Fade->imgOfFade->IsEnabled());

  Fade::_Fade->FadeInFadeOut();
  RunSeconds(0.75f);
  EXPECT_EQ(Darkness(), 1);
  EXPECT_TRUE(badge.image().IsEnabled());
}

}  // namespace
}  // namespace shell
