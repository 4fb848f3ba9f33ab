#include "clinic_test.h"
#include "eye/start/carousel.h"
#include "eye/start/decorations.h"
#include "eye/start/menus.h"

namespace eye {
namespace {

using StartTest = ClinicTest;

TEST_F(StartTest, TheSplashSwitchesEffectsOnAlwaysAndMusicOnlyTheFirstTime) {
  for (const bool first : {true, false}) {
    MyUtils_Eye::SetBool(MyConstants_Eye::KEY_SOUND, false);
    MyUtils_Eye::SetBool(MyConstants_Eye::SFX_KEY_SOUND, false);
    Enter(kStartSplashScene);
    EXPECT_EQ(MyUtils_Eye::GetBool(MyConstants_Eye::KEY_SOUND), first);
    EXPECT_TRUE(MyUtils_Eye::GetBool(MyConstants_Eye::SFX_KEY_SOUND));
  }
}

TEST_F(StartTest, TheCarouselWrapsBothWaysAndShowsOneCard) {
  Enter(kCarouselScene);
  for (const auto& [arrow, patient] : {std::pair{"Left", 4}, {"Right", 1}, {"Right", 2}}) {
    Tap(Named(arrow));
    const auto cards = FindAll<CharacterSelect_Eye>();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->characterPrefKey, patient);
  }
}

TEST_F(StartTest, TheLensReadsAFullTurnAndTheLettersLandAgain) {
  Enter(kLensMenuScene);
  auto& menu = *Find<MainMenu>();
  StopTweens(menu.rotatingLense->Turned(-45));
  RunFrames(1);
  EXPECT_EQ(menu.lenseText->text, "3.15");
  StopTweens(menu.rotatingLense->Turned(59.08333f));
  RunFrames(1);
  EXPECT_EQ(menu.lenseText->text, "0.59") << "a reading, not the raw angle";

  Node& letter = *Find<LettersAnimation_Eye>()->letters[0];
  EXPECT_TRUE(RunUntil([&] { return letter.LocalPosition().y == 12; }, 3));
  RunSeconds(0.2f);
  EXPECT_EQ(letter.LocalPosition().y, 0);
  EXPECT_FALSE(letter.Get<Tweener>());
}

}  // namespace
}  // namespace eye
